#pragma once

#include "app/check/checkreport.h"
#include "domain/samples/samplestatements.h"

#include <QList>

class SqliteConnection;

// The embedded backend, read through its own handle: the file's catalogue, every statement's
// translation prepared and never stepped, and a write lock taken and given back.
class EmbeddedChecks {
public:
    EmbeddedChecks(SqliteConnection* con, QList<CheckLine>* lines) : m_con(con), m_lines(lines) {}

    void schema();
    void statements(const QList<SampleStatement>& samples);
    void rights();

private:
    // Prepares every statement of the text, steps none; the first failure's message.
    QString prepareEach(const QString& sqlite);

    SqliteConnection* m_con;
    QList<CheckLine>* m_lines;
};
