#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One line of the commissioning check: ok, warn or FAIL, what was checked, and why.
struct CheckLine {
    enum class Level { Ok, Warn, Fail };
    Level level = Level::Ok;
    QString what;
    QString why;

    static CheckLine ok(const QString& what, const QString& why = QString());
    static CheckLine warn(const QString& what, const QString& why);
    static CheckLine fail(const QString& what, const QString& why);
    // A statement sent to be compiled: ok, or its fault. A fault that names a global
    // temporary table (##X) is not the statement's: another program makes that table.
    static CheckLine statement(const char* builder, const QString& fault);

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
