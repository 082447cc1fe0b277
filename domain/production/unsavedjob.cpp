/*
 * Turns the report screen's unsaved job state into compact JSON and back, compares two such
 * states, and tells whether a kept state still fits the job as loaded. The kFields table of member
 * pointers drives toJson, fromJson and differs alike. A field added there is therefore written,
 * read back and compared with no further code. autoInput and lotRows are handled by hand in all
 * three.
 */
#include "domain/production/unsavedjob.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The unsaved text fields and their keys in the journal.
struct Field {
    const char* key;
    QString RunningJob::*member;
};
const Field kFields[] = {
    {"opSeqSub", &RunningJob::opSeqSub},
    {"goodQty", &RunningJob::goodQty},
    {"productionQty", &RunningJob::productionQty},
    {"crewSize", &RunningJob::crewSize},
    {"employeeNo", &RunningJob::employeeNo},
    {"employeeName", &RunningJob::employeeName},
    {"startTime", &RunningJob::startTime},
    {"endTime", &RunningJob::endTime},
    // The good count the tables held when the worker began: a save since then makes the
    // kept state stale.
    {"goodQty2", &RunningJob::goodQty2},
};

} // namespace

namespace UnsavedJob {

QByteArray toJson(const RunningJob& job) {
    QJsonObject o;
    for (const Field& f : kFields)
        o.insert(QLatin1String(f.key), job.*f.member);
    o.insert(QStringLiteral("autoInput"), job.autoInput);
    QJsonArray rows;
    // Each lot row becomes an inner array of its cells: a row {"A","3"} is written as ["A","3"]
    // inside lotRows.
    for (const QStringList& row : job.lotRows)
        rows.append(QJsonArray::fromStringList(row));
    o.insert(QStringLiteral("lotRows"), rows);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<RunningJob> fromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Broken JSON or a top-level array gives nothing, so a damaged journal never yields a
    // half-filled job.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    RunningJob job;
    for (const Field& f : kFields) {
        const QJsonValue v = o.value(QLatin1String(f.key));
        // A missing key reads as undefined and fails this test too, so every field of the table
        // must be present as a string.
        if (!v.isString())
            return std::nullopt;
        job.*f.member = v.toString();
    }
    if (!o.value(QStringLiteral("autoInput")).isBool() ||
        !o.value(QStringLiteral("lotRows")).isArray())
        return std::nullopt;
    job.autoInput = o.value(QStringLiteral("autoInput")).toBool();
    for (const QJsonValue& row : o.value(QStringLiteral("lotRows")).toArray()) {
        QStringList cells;
        // A row that is not an array reads as an empty one, and a cell that is not a string reads
        // as empty text, so odd rows still count in the grid.
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        job.lotRows << cells;
    }
    return job;
}

bool differs(const RunningJob& a, const RunningJob& b) {
    for (const Field& f : kFields)
        if (a.*f.member != b.*f.member)
            return true;
    return a.autoInput != b.autoInput || a.lotRows != b.lotRows;
}

bool stillApplies(const RunningJob& kept, const RunningJob& loaded) {
    // Only the run and the good count seen at the start are compared, since the other fields are
    // the unsaved edits themselves and may differ.
    return kept.opSeqSub == loaded.opSeqSub && kept.goodQty2 == loaded.goodQty2;
}

QString describe(const RunningJob& job) {
    QStringList lines;
    // Four lines in fixed order: the good count, the worker with the crew size, the start and end
    // time, and the number of lot rows but not their contents.
    lines << QStringLiteral("양품수량: %1").arg(job.goodQty)
          << QStringLiteral("작업자: %1 / 작업인원: %2").arg(job.employeeName, job.crewSize)
          << QStringLiteral("시작시간: %1 / 종료시간: %2").arg(job.startTime, job.endTime)
          << QStringLiteral("투입 LOT: %1행").arg(job.lotRows.size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace UnsavedJob
