#pragma once

#include "app/check/checkreport.h"
#include "domain/samples/samplestatements.h"

#include <QList>
#include <QString>

// The commissioning check on the configuration in force (the global state and the local
// settings, as start-up leaves them): connection, schema, every sample statement compiled and
// not run, rights, and the terminal's surroundings. Reads only: nothing is written to the
// database or anywhere else.
CheckReport runCommissioningCheck(const QList<SampleStatement>& samples = allSamples());

// --check [--json FILE]: reads conf.ini as start-up does (without rewriting it), checks,
// prints one line per check on standard output and, with a file, the same as JSON. Returns
// the exit status.
int commissioningCheckMain(const QString& jsonFile);
