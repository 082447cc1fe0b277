// The forms the dialect adds so that SQLite reads by index what it would otherwise scan: the
// groups of a joined grouped derived table limited to those the outer WHERE can keep, and
// LIKE with a fixed head read as a range. The rows must stay those of the plain statement,
// and the index must be used.
#include "core/data/dberror.h"
#include "core/tsql/tsqldialect.h"
#include "tests/core/tsql/tsqldb.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const char* const kPlant =
    "CREATE TABLE M (p varchar(10) NOT NULL PRIMARY KEY, u int)\n"
    "CREATE TABLE L (idx int, p varchar(10), lot varchar(10), q int)\n"
    "CREATE INDEX IX_L_p ON L (p, lot)\n"
    "CREATE INDEX IX_L_lot ON L (lot)\n"
    "INSERT INTO M VALUES ('a', 1), ('b', 1), ('c', 0), ('d', 1)\n"
    "INSERT INTO L VALUES (1, 'a', 'AB1', 5), (2, 'A', 'ab', 7), (3, 'b', 'ab  ', 1), "
    "(4, 'c', 'ac', 100), (5, 'a ', 'a', 3), (6, 'b', 'abx', 2), (7, 'c', 'Z1', 4), "
    "(8, 'c', '[x', 1), (9, 'c', '{', 1), (10, 'c', '20240305001', 1), (11, 'c', '20240306001', "
    "1), "
    "(12, 'c', N'가나', 1), (13, 'c', 'a_c', 1), (14, 'c', 'aXc', 1)\n";

const char* const kGroups = "(SELECT p, SUM(q) AS n FROM L GROUP BY p) G";

struct Case {
    const char* name;
    QString query;
    const char* expected;
};

QString groups(const char* before, const char* after) {
    return QString::fromUtf8(before) + QString::fromUtf8(kGroups) + QString::fromUtf8(after);
}

// Case-insensitive keys and trailing spaces group together ('a', 'A', 'a '), as on the server.
const Case kCases[] = {
    {"earlier_table_filtered",
     groups("SELECT M.p, G.n FROM M LEFT JOIN ", " ON G.p = M.p "
                                                 "WHERE M.u = 1 ORDER BY M.p"),
     "a|15\nb|3\nd|NULL"},
    {"unqualified_column_of_the_earlier_table",
     groups("SELECT M.p, G.n FROM M JOIN ", " ON G.p = M.p WHERE u = 0"), "c|111"},
    {"term_over_two_sources_left_to_the_where",
     groups("SELECT M.p, G.n FROM M JOIN ", " ON G.p = M.p WHERE M.u = 1 AND (M.p = 'b' OR "
                                            "G.n > 10) ORDER BY M.p"),
     "a|15\nb|3"},
    {"key_fixed_by_the_where",
     groups("SELECT M.p, G.n FROM M JOIN ", " ON G.p = M.p WHERE "
                                            "G.p = 'A'"),
     "a|15"},
    {"key_fixed_on_a_left_join",
     groups("SELECT M.p, G.n FROM M LEFT JOIN ", " ON G.p = M.p WHERE G.p = 'b '"), "b|3"},
    {"key_fixed_and_no_group",
     groups("SELECT COUNT(*) FROM M LEFT JOIN ", " ON G.p = M.p "
                                                 "WHERE G.p = 'x'"),
     "0"},
    {"like_head_any_case_and_trailing_spaces",
     QStringLiteral("SELECT idx FROM L WHERE lot LIKE 'ab%' ORDER BY idx"), "1\n2\n3\n6"},
    {"like_head_ending_in_a_letter_beyond_z",
     QStringLiteral("SELECT idx FROM L WHERE lot LIKE 'z%' ORDER BY idx"), "7"},
    {"like_head_stops_at_one_character",
     QStringLiteral("SELECT idx FROM L WHERE lot LIKE 'a_c' ORDER BY idx"), "13\n14"},
    {"like_head_of_a_day", QStringLiteral("SELECT MAX(lot) FROM L WHERE lot LIKE '20240305%'"),
     "20240305001"},
    {"like_without_wildcard", QStringLiteral("SELECT idx FROM L WHERE lot LIKE 'AB'"), "2"},
    {"not_like", QStringLiteral("SELECT COUNT(*) FROM L WHERE lot NOT LIKE 'ab%'"), "10"},
    {"like_korean_head", QStringLiteral("SELECT idx FROM L WHERE lot LIKE N'가%'"), "12"},
};

class IndexReadsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = std::make_unique<TsqlDb>(m_dir.filePath(QStringLiteral("t.sqlite")));
        ASSERT_EQ(m_db->exec(QString::fromUtf8(kPlant)).toStdString(), "");
    }

    // SQLite's plan of the statement as the dialect translates it, one step a line.
    QString plan(const QString& text) {
        QString sql;
        DbError e;
        if (!m_db->dialect().translate(m_db->handle(), text, &sql, &e))
            return QStringLiteral("ERROR: ") + e.description;
        const QByteArray explain = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sql.toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db->handle(), explain.constData(), -1, &st, nullptr) != SQLITE_OK)
            return QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(m_db->handle()));
        QStringList steps;
        while (sqlite3_step(st) == SQLITE_ROW)
            steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        return steps.join(QLatin1Char('\n'));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TsqlDb> m_db;
};

} // namespace

TEST_P(IndexReadsTest, RowsStayThoseOfThePlainStatement) {
    EXPECT_EQ(m_db->run(GetParam().query).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IndexReadsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The grouped derived table reads only the keys it needs, by the index on its key.
TEST_F(IndexReadsTest, GroupsAreReadByTheirKey) {
    for (const QString& text :
         {groups("SELECT M.p, G.n FROM M LEFT JOIN ", " ON G.p = M.p WHERE M.p = 'a'"),
          groups("SELECT M.p, G.n FROM M JOIN ", " ON G.p = M.p WHERE G.p = 'a'")}) {
        const QString steps = plan(text);
        EXPECT_TRUE(steps.contains(QStringLiteral("USING COVERING INDEX IX_L_p (p=?)")) ||
                    steps.contains(QStringLiteral("USING INDEX IX_L_p (p=?)")))
            << text.toStdString() << "\n"
            << steps.toStdString();
    }
}

TEST_F(IndexReadsTest, LikeWithAHeadIsReadAsARange) {
    const QString steps = plan(QStringLiteral("SELECT idx FROM L WHERE lot LIKE '2024%'"));
    EXPECT_TRUE(steps.contains(QStringLiteral("(lot>? AND lot<?)"))) << steps.toStdString();
    const QString scan = plan(QStringLiteral("SELECT idx FROM L WHERE lot LIKE '%24%'"));
    EXPECT_TRUE(scan.startsWith(QStringLiteral("SCAN L"))) << scan.toStdString();
}

// One shape with other patterns: a head of another length, no head, a head again. Each gets
// its own rows, whether its translation is made in full or filled into the shape's.
TEST_F(IndexReadsTest, EveryPatternOfAShapeGetsItsOwnRange) {
    const std::pair<const char*, const char*> runs[] = {
        {"2024%", "10\n11"},   {"20240306%", "11"}, {"%1", "1\n7\n10\n11"},
        {"ab%", "1\n2\n3\n6"}, {"z%", "7"},         {"a_c", "13\n14"}};
    for (int round = 0; round < 2; ++round)
        for (const auto& [pattern, rows] : runs)
            EXPECT_EQ(m_db->run(QStringLiteral("SELECT idx FROM L WHERE lot LIKE '%1' ORDER BY idx")
                                    .arg(QString::fromUtf8(pattern)))
                          .toStdString(),
                      rows)
                << pattern;
}
