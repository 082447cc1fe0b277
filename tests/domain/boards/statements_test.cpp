// The statements of the boards and the history screens, the monthly report's month, and
// the picture board's file names.
#include "domain/boards/boardsql.h"
#include "domain/boards/historysql.h"
#include "domain/boards/monthlyreportsql.h"
#include "domain/boards/picturefiles.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

// monthRange gives the first and last day of the month shift months from today's, crossing year
// ends; from 2024-03-31 one back is 2024-02-01 to 2024-02-29, and from 2023-03-01 it ends on the
// 28th.
TEST(BoardSqlTest, MonthRangesCrossYearEnds) {
    struct Case {
        QDate today;
        int shift;
        QString first, last;
    };
    const Case cases[] = {
        {QDate(2024, 1, 15), -1, QStringLiteral("2023-12-01"), QStringLiteral("2023-12-31")},
        {QDate(2024, 12, 10), 1, QStringLiteral("2025-01-01"), QStringLiteral("2025-01-31")},
        {QDate(2024, 3, 31), -1, QStringLiteral("2024-02-01"), QStringLiteral("2024-02-29")},
        {QDate(2023, 3, 1), -1, QStringLiteral("2023-02-01"), QStringLiteral("2023-02-28")},
        {QDate(2024, 1, 31), 1, QStringLiteral("2024-02-01"), QStringLiteral("2024-02-29")},
    };
    // Both ends are checked, each failure labelled with the day it started from.
    for (const Case& c : cases) {
        const auto r = BoardSql::monthRange(c.today, c.shift);
        EXPECT_EQ(r.first, c.first) << c.today.toString().toStdString();
        EXPECT_EQ(r.second, c.last) << c.today.toString().toStdString();
    }
}

// For 2024-03-01 the five branches alternate planned quantity (B_JAKUPJISI_MASTER by jisi_date)
// and produced quantity (P_SangSan_Master by Jakup_Date) for 2024-02-29, 2024-03-01 and the plan
// of 2024-03-02; the text is compared whole, spacing included.
TEST(BoardSqlTest, ProductionStatementText) {
    EXPECT_EQ(
        BoardSql::sangsan(QDate(2024, 3, 1)),
        QStringLiteral("\nSELECT\n    Total.order_qty1\nFROM("
                       "\n    SELECT\n        ISNULL(Sum(ISNULL(order_qty, 0)), 0) As order_qty1\n "
                       "   FROM B_JAKUPJISI_MASTER P_PSJ\n    WHERE P_PSJ.jisi_date = '2024-02-29'"
                       "\n    Union All"
                       "\n    SELECT\n        ISNULL(Sum(ISNULL(Qty, 0)), 0) As Qty1\n    FROM "
                       "P_SangSan_Master P_PC\n    WHERE P_PC.Jakup_Date = '2024-02-29'"
                       "\n    Union All"
                       "\n    SELECT\n        ISNULL(Sum(ISNULL(order_qty, 0)), 0) As order_qty2\n "
                       "   FROM B_JAKUPJISI_MASTER P_PSJ\n    WHERE P_PSJ.jisi_date = '2024-03-01'"
                       "\n    Union All"
                       "\n    SELECT\n        ISNULL(Sum(ISNULL(Qty, 0)), 0) As Qty2\n    FROM "
                       "P_SangSan_Master P_PC\n    WHERE P_PC.Jakup_Date = '2024-03-01'"
                       "\n    Union All"
                       "\n    SELECT\n        ISNULL(Sum(ISNULL(order_qty, 0)), 0) As order_qty3\n "
                       "   FROM B_JAKUPJISI_MASTER P_PSJ\n    WHERE P_PSJ.jisi_date = '2024-03-02'"
                       "\n)TOTAL"));
    // From 2024-12-10 the three ranges are November 2024, December 2024 and January 2025; only the
    // head, one middle branch and the tail are checked.
    const QString suju = BoardSql::suju(QDate(2024, 12, 10));
    EXPECT_TRUE(suju.startsWith(QStringLiteral(
        "\nSELECT\n    Total.Suju_Su1\nFROM(\n    SELECT\n        ISNULL(Sum(ISNULL(Balju_su, 0)), "
        "0) As Suju_Su1\n    FROM P_PRODUCT_SUJU_TALVEN P_PSJ\n    WHERE P_PSJ.Chulha_date between "
        "'2024-11-01' AND '2024-11-30'\n    Union All\n")));
    EXPECT_TRUE(suju.contains(QStringLiteral(
        "\n        ISNULL(Sum(ISNULL(culha_su, 0)), 0) As chulha_Su2\n    FROM P_PRODUCT_CULHA "
        "P_PC\n    WHERE P_PC.Culha_date between '2024-12-01' AND '2024-12-31'\n")));
    EXPECT_TRUE(suju.endsWith(
        QStringLiteral("As Suju_Su3\n    FROM P_PRODUCT_SUJU_TALVEN P_PSJ\n    WHERE "
                       "P_PSJ.Chulha_date between '2025-01-01' AND '2025-01-31'\n)TOTAL")));
}

TEST(HistorySqlTest, DatesAreIsoAndQuotedValuesEscaped) {
    // The default locale is fixed, and the dates must still come out as ISO text; it is set back
    // to the system's before the filter checks.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate day(2024, 3, 5);
    // The single quote in the address must appear doubled in every statement.
    const QString ip = QStringLiteral("10.0.0.'5");
    for (const QString& sql : {HistorySql::processButtons(HistorySql::List::Defects, ip, day),
                               HistorySql::defects(day, ip, {}), HistorySql::downtime(day, ip, {}),
                               HistorySql::results(day, ip, {})}) {
        EXPECT_TRUE(sql.contains(QStringLiteral("'2024-03-05'"))) << sql.toStdString();
        EXPECT_TRUE(sql.contains(QStringLiteral("'10.0.0.''5'"))) << sql.toStdString();
        EXPECT_TRUE(sql.startsWith(QLatin1Char('\n')));
    }
    QLocale::setDefault(QLocale::system());
    // Each list filters on the process code through its own alias, with the code's quote doubled.
    const struct {
        HistorySql::List list;
        const char* line;
    } filters[] = {{HistorySql::List::Defects, "\nAND B_PRO.process_code = 'P''1'"},
                   {HistorySql::List::Downtime, "\nAND P_SM.process_code = 'P''1'"},
                   {HistorySql::List::Results, "\nAND A.process_code = 'P''1'"}};
    for (const auto& f : filters)
        EXPECT_EQ(HistorySql::processFilter(f.list, QStringLiteral("P'1")),
                  QString::fromUtf8(f.line));
}

// monthOf gives the month's first and last day, its day count and its yyyy-MM key; day(n) gives
// the date text of day n, so day(days) is the last day.
TEST(MonthlyReportSqlTest, MonthValues) {
    struct Case {
        QDate day;
        const char* first;
        const char* last;
        int days;
        const char* key;
    };
    const Case cases[] = {
        {QDate(2024, 2, 17), "2024-02-01", "2024-02-29", 29, "2024-02"},
        {QDate(2023, 2, 28), "2023-02-01", "2023-02-28", 28, "2023-02"},
        {QDate(2024, 4, 30), "2024-04-01", "2024-04-30", 30, "2024-04"},
        {QDate(2024, 12, 1), "2024-12-01", "2024-12-31", 31, "2024-12"},
    };
    for (const Case& c : cases) {
        const MonthlyReportSql::Month m = MonthlyReportSql::monthOf(c.day);
        EXPECT_EQ(m.first, QString::fromLatin1(c.first));
        EXPECT_EQ(m.last, QString::fromLatin1(c.last));
        EXPECT_EQ(m.days, c.days);
        EXPECT_EQ(m.key, QString::fromLatin1(c.key));
        EXPECT_EQ(m.day(m.days), m.last);
    }
    // The two process names map to the codes 0001 and 0002.
    EXPECT_EQ(MonthlyReportSql::processCode(QStringLiteral("사출")), QStringLiteral("0001"));
    EXPECT_EQ(MonthlyReportSql::processCode(QStringLiteral("조립")), QStringLiteral("0002"));
}

TEST(MonthlyReportSqlTest, PivotListsCoverEveryDayBetweenTheTwoDummies) {
    const QString sql = MonthlyReportSql::statement(QDate(2024, 2, 10), QStringLiteral("0001"));
    EXPECT_TRUE(sql.startsWith(QStringLiteral("\nSELECT\n    '1' as [순번]\n   ,'생산계획량'")));
    // Eight rows joined by seven Union All.
    EXPECT_EQ(sql.count(QStringLiteral("\nUnion All\n")), 7);
    QString days;
    // The 29 column names [2024-02-01] to [2024-02-29], each on its own line with a trailing
    // comma, so the full IN list runs [1], the days, [2].
    for (int d = 1; d <= 29; ++d)
        days += QStringLiteral("\n[2024-02-%1],").arg(d, 2, 10, QLatin1Char('0'));
    // Row 2 with PIVOT, rows 3 to 8 with Pivot, each list from [1] to [2].
    EXPECT_EQ(
        sql.count(QStringLiteral("FOR jakup_date IN([1],") + days + QStringLiteral("\n[2]))")), 7);
    // The spelling differs between row 2 and the rest, so each is counted as written.
    EXPECT_EQ(sql.count(QStringLiteral("\nPIVOT\n")), 1);
    EXPECT_EQ(sql.count(QStringLiteral("\nPivot\n")), 6);
    EXPECT_EQ(sql.count(QStringLiteral("\n    GROUP BY P_SM.Jakup_Date\n")), 3);
    // February 2024 has 29 days, so no column for a 30th day may appear.
    EXPECT_FALSE(sql.contains(QStringLiteral("day_30")));
    EXPECT_TRUE(sql.contains(
        QStringLiteral("\n    FROM P_SangSan_Master P_SM\n    LEFT JOIN (\n            SELECT\n")));
    // The price read covers the whole month, from its first to its last day.
    EXPECT_TRUE(sql.contains(
        QStringLiteral("            WHERE Biga_Date between '2024-02-01' and '2024-02-29'\n")));
}

// A part number names a .jpg in the folder, joined with the native separator; an empty name, a
// parent reference or a backslash gives an empty text, so no file outside the folder is named.
TEST(PictureFileTest, PartNumbersNameFilesInTheFolderOnly) {
    const QString folder = QStringLiteral("/pics");
    const QString sep = QDir::separator();
    EXPECT_EQ(PictureFiles::file(folder, QStringLiteral("86510-2S000")),
              folder + sep + QStringLiteral("86510-2S000.jpg"));
    for (const char* bad : {"", "../conf", "a\\b", ".."})
        EXPECT_TRUE(PictureFiles::file(folder, QString::fromLatin1(bad)).isEmpty()) << bad;
}
