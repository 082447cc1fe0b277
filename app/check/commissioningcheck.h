#pragma once

#include "domain/samples/samplestatements.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One line of the commissioning check: ok, warn or FAIL, what was checked, and why.
struct CheckLine {
    enum class Level { Ok, Warn, Fail };
    Level level = Level::Ok;
    QString what;
    QString why;

    QString text() const;
};

// What the check found. Exit status: 0 when everything holds, 1 when something does not, 2
// when the database cannot be reached (or the configuration cannot be read).
struct CheckReport {
    QList<CheckLine> lines;
    bool unreachable = false;

    int exitCode() const;
    QString text() const;
    QByteArray json() const;
    // The lines of one level whose "what" starts with the prefix.
    QList<CheckLine> find(CheckLine::Level level, const QString& whatPrefix = QString()) const;
};

// The commissioning check on the configuration in force (the global state and the local
// settings, as start-up leaves them): connection, schema, every sample statement compiled and
// not run, rights, and the terminal's surroundings. Reads only: nothing is written to the
// database or anywhere else.
CheckReport runCommissioningCheck(const QList<SampleStatement>& samples = allSamples());

// --check [--json FILE]: reads conf.ini as start-up does (without rewriting it), checks,
// prints one line per check on standard output and, with a file, the same as JSON. Returns
// the exit status.
int commissioningCheckMain(const QString& jsonFile);
