#pragma once

#include "app/check/checkreport.h"
#include "domain/samples/samplestatements.h"

#include <QList>

class Connection;

// The plant's server through ODBC, asked only what writes nothing: its version, its
// INFORMATION_SCHEMA, every statement compiled under SET NOEXEC ON, and HAS_PERMS_BY_NAME
// for the tables the statements read and change.
class ServerChecks {
public:
    ServerChecks(Connection* con, QList<CheckLine>* lines) : m_con(con), m_lines(lines) {}

    void server();
    void schema();
    void statements(const QList<SampleStatement>& samples);
    void rights(const QList<SampleStatement>& samples);

private:
    void compileAll(const QList<SampleStatement>& samples);

    Connection* m_con;
    QList<CheckLine>* m_lines;
};
