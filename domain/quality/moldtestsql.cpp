/*
 * Builds the load, count, update and insert statements of the mould condition sheet, all keyed by
 * run and test date through where(). Every value goes through value(), which keeps only texts that
 * MoldTestValues::numberText accepts. A value that is not a number therefore behaves as empty: it
 * is skipped in the update and written as NULL in the insert.
 */
#include "domain/quality/moldtestsql.h"

#include "core/sqltext.h"
#include "domain/quality/moldtestvalues.h"

namespace MoldTestSql {

namespace {
QString value(const QHash<QString, QString>& values, const QString& column) {
    // A missing key and a rejected text both give empty text here.
    return MoldTestValues::numberText(values.value(column)).value_or(QString());
}

SqlText& where(SqlText& s, const QString& opSeqSub, const QString& testDate) {
    // Both keys sit on one line, the run first and the test date second.
    return s.line(SqlText::quote("WHERE op_seq_sub = '", opSeqSub, "' AND test_date = '") +
                  SqlText::quote("", testDate));
}

QStringList numbered(const char* prefix, int count) {
    QStringList l;
    // numbered("cv_ju", 3) gives cv_ju1, cv_ju2 and cv_ju3.
    for (int n = 1; n <= count; ++n)
        l << QLatin1String(prefix) + QString::number(n);
    return l;
}

// The update's order: times, then the stages, then the per-shift counts group by group.
QStringList updateColumns() {
    QStringList l = {QStringLiteral("time_s_ju"), QStringLiteral("time_s_ya"),
                     QStringLiteral("time_n_ju"), QStringLiteral("time_n_ya"),
                     QStringLiteral("time_h_ju"), QStringLiteral("time_h_ya")};
    // Stages go number by number: cylinder1, sacul1, speed1, mm1, then cylinder2 and so on up to
    // mm5. With the six times and eighteen counts this makes 44 columns.
    for (int n = 1; n <= 5; ++n)
        for (const char* p : {"cylinder", "sacul", "speed", "mm"})
            l << QLatin1String(p) + QString::number(n);
    for (const char* p : {"cv_ju", "shot_ju", "gadong_ju", "cv_ya", "shot_ya", "gadong_ya"})
        l << numbered(p, 3);
    return l;
}
} // namespace

QString load(const QString& opSeqSub, const QString& testDate) {
    const QStringList& columns = MoldTestValues::columns();
    SqlText s;
    // front() needs columns() to be non-empty; the first column follows SELECT, and each later one
    // starts with a comma.
    s.line(QStringLiteral("SELECT  ") + columns.front());
    for (qsizetype i = 1; i < columns.size(); ++i)
        s.line(QStringLiteral("        ,") + columns[i]);
    s.line("From Q_MOLDTEST_RESULT");
    return where(s, opSeqSub, testDate).joined();
}

QString count(const QString& opSeqSub, const QString& testDate) {
    SqlText s;
    s.line("SELECT COUNT(*) FROM Q_MOLDTEST_RESULT");
    return where(s, opSeqSub, testDate).joined();
}

QString update(const QString& opSeqSub, const QString& testDate,
               const QHash<QString, QString>& values) {
    SqlText s;
    // test_date is always set first, so every later column can start with a comma even when all
    // values are empty.
    s.lines({"UPDATE Q_MOLDTEST_RESULT", "SET"}).quoted("    test_date = '", testDate);
    for (const QString& column : updateColumns()) {
        const QString v = value(values, column);
        if (v.isEmpty())
            continue;
        // The cylinder lines carry a blank after the comma.
        const QString lead = column.startsWith(QLatin1String("cylinder")) ? QStringLiteral("    , ")
                                                                          : QStringLiteral("    ,");
        s.line(lead + column + QStringLiteral(" = ") + v);
    }
    return where(s, opSeqSub, testDate).joined();
}

QString insert(const QString& opSeqSub, const QString& productCode, const QString& testDate,
               const QHash<QString, QString>& values) {
    SqlText s;
    s.lines({"INSERT INTO Q_MOLDTEST_RESULT(", "    op_seq_sub", "    ,product_code",
             "    ,test_date"});
    for (const QString& column : MoldTestValues::columns())
        s.line(QStringLiteral("    ,") + column);
    s.line("    )VALUES(")
        .quoted("    '", opSeqSub)
        .quoted("    ,'", productCode)
        .quoted("    ,'", testDate);
    for (const QString& column : MoldTestValues::columns()) {
        const QString v = value(values, column);
        // Each column gets one value line, NULL when empty, so the value list stays as long as the
        // column list.
        s.line(QStringLiteral("    ,") + (v.isEmpty() ? QStringLiteral("NULL") : v));
    }
    return s.line(")").joined();
}

} // namespace MoldTestSql
