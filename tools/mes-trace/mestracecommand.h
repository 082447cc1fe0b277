#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// The mes-trace command: traces a lot backward to its materials and forward to where it
// went, as an indented tree or JSON, on an embedded database file (--db) or on the database
// a program folder's conf.ini names (--program: the plant's SQL Server through ODBC, or the
// embedded backend); --check judges the whole plant instead. Returns 0, 1 on an error, 2 on
// a wrong command line, 3 when --check found flags.
class MesTraceCommand {
public:
    int run(const QStringList& args, FILE* out, FILE* err);
};
