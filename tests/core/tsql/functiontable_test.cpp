// The function table of the emitter: a name is found in any case, a call of the wrong shape
// (arity, DISTINCT or * where the function takes none) is the server's syntax error at the
// name, and a name outside the table is refused. Keywords match in any case too.
#include "tests/core/tsql/tsqldb.h"

#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

struct Call {
    const char* query;
    const char* expected; // rows as TsqlDb::run gives them
};

class TsqlFunctionTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = std::make_unique<TsqlDb>(m_dir.filePath(QStringLiteral("f.sqlite")));
        ASSERT_EQ(m_db->exec(QStringLiteral("CREATE TABLE T (n int NULL, s varchar(10) NULL)\n"
                                            "INSERT INTO T VALUES (1, 'a')\n"
                                            "INSERT INTO T VALUES (2, 'A')\n"
                                            "INSERT INTO T VALUES (NULL, 'b')")),
                  QString());
    }
    QTemporaryDir m_dir;
    std::unique_ptr<TsqlDb> m_db;
};

TEST_F(TsqlFunctionTable, NamesAndKeywordsInAnyCaseWithTheirArgumentRanges) {
    const Call calls[] = {
        {"select count(*), Count(DISTINCT s), COUNT(n), sUm(n) FrOm T", "3|2|2|3"},
        {"SELECT len('ab  '), CharIndex('b', 'abcb'), charindex('b', 'abcb', 3)", "2|2|4"},
        {"SELECT Coalesce(NULL, NULL, 3), isnull(NULL, 'x'), Str(1.5, 5, 1), str(7)",
         "3|x|  1.5|         7"},
        {"SELECT eomonth('2024-02-10'), EOMONTH('2024-02-10', 1), Space(2) + 'x'",
         "2024-02-29|2024-03-31|  x"},
        {"Select Top 1 Max(s) As m From T Where n Is Not Null Group By n Order By n DESC", "A"},
    };
    for (const Call& c : calls)
        EXPECT_EQ(m_db->run(QString::fromUtf8(c.query)).toStdString(), c.expected) << c.query;
}

TEST_F(TsqlFunctionTable, CallsOfTheWrongShapeAreSyntaxErrorsAtTheName) {
    const Call calls[] = {
        {"SELECT LEN('a', 1)", "ERROR: Incorrect syntax near 'LEN' at line 1, column 8."},
        {"SELECT getdate(1)", "ERROR: Incorrect syntax near 'GETDATE' at line 1, column 8."},
        {"SELECT COALESCE(1)", "ERROR: Incorrect syntax near 'COALESCE' at line 1, column 8."},
        {"SELECT STUFF('a', 1, 1)", "ERROR: Incorrect syntax near 'STUFF' at line 1, column 8."},
        {"SELECT UPPER(DISTINCT s) FROM T",
         "ERROR: Incorrect syntax near 'UPPER' at line 1, column 8."},
        {"SELECT SUM(*) FROM T", "ERROR: Incorrect syntax near 'SUM' at line 1, column 8."},
        {"SELECT MAX(n, 1) FROM T", "ERROR: Incorrect syntax near 'MAX' at line 1, column 8."},
        // DISTINCT is refused before the name is looked up, as the server parses it.
        {"SELECT NOSUCH(DISTINCT n) FROM T",
         "ERROR: Incorrect syntax near 'NOSUCH' at line 1, column 8."},
        {"SELECT NoSuch(n) FROM T",
         "ERROR: unsupported T-SQL: function NOSUCH at line 1, column 8"},
    };
    for (const Call& c : calls)
        EXPECT_EQ(m_db->run(QString::fromUtf8(c.query)).toStdString(), c.expected) << c.query;
}

} // namespace
