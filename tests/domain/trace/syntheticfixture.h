#pragma once

#include "bench/trace/syntheticplant.h"
#include "tests/support/odbcsqlite.h"
#include "tests/support/testenv.h"

#include <memory>

// A small synthetic plant written into the test's own database.
class SyntheticFixture : public TestEnv {
protected:
    void SetUp() override;
    // Writes the plant into a new plant database; the connection of the backend on it.
    std::unique_ptr<Connection> writePlant(const SyntheticPlant& plant,
                                           Backend backend = Backend::Embedded);

    // SQLite text on the database, with the dialect's collation (faults, checks).
    void native(const QString& sql);

    static SyntheticPlant::Options smallPlant(quint64 seed);
};
