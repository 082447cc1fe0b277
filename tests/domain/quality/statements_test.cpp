// The statements of the check sheet and the mould condition sheet, the sheet's counts and
// the values the mould sheet may store.
#include "domain/quality/jajutestsheet.h"
#include "domain/quality/jajutestsql.h"
#include "domain/quality/moldtestsql.h"
#include "domain/quality/moldtestvalues.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {
// Joins the expected lines with line feeds; these statements have no leading line feed, unlike the
// production ones.
QString joined(std::initializer_list<const char*> l) {
    QStringList lines;
    for (const char* line : l)
        lines << QString::fromUtf8(line);
    return lines.join(QLatin1Char('\n'));
}

// A header and an item of values with quotes; the shift is no valid code.
JajuTestSql::Header header() {
    // Quotes in product code, seq and user id show that each is doubled; the shift text is not a
    // shift code, so the statements write 0 in its place.
    JajuTestSql::Header h;
    h.productCode = QStringLiteral("P'1");
    h.seq = QStringLiteral("S'1");
    h.testNum = QStringLiteral("T1");
    h.juya = QStringLiteral("1' OR '1");
    h.check = QStringLiteral("1");
    h.processNum = QStringLiteral("20240305001");
    h.testDate = QDate(2024, 3, 5);
    h.userId = QStringLiteral("E'1");
    h.now = QDateTime(QDate(2024, 3, 6), QTime(7, 8, 9));
    // Fails the sheet with 12 tested, filling result and counts the way the counts test below
    // checks.
    JajuTestSheet::setResult(h, false, 12);
    return h;
}

JajuTestSql::Item item() {
    JajuTestSql::Item i;
    i.sub = QStringLiteral("S1-1");
    // Only two readings are set; x3 to x9 are written as empty strings.
    i.x = {QStringLiteral("1.5"), QStringLiteral("N'G")};
    i.check = QStringLiteral("1");
    i.result = QStringLiteral("불합격");
    i.remark = QStringLiteral("it's");
    return i;
}
} // namespace

// Every text value is quoted with its quotes doubled, last_time is now as 070809 and time stays
// empty. The shift is the one value not taken from its own text, becoming '0' here.
TEST(JajuTestSql, ItemUpdateQuotesEveryValueAndSplicesOnlyAShiftCode) {
    EXPECT_EQ(JajuTestSql::itemUpdate(header(), item()),
              joined({"UPDATE Q_CHOJUNGJONGTEST_RESULT_SUB",
                      "SET ",
                      "       x1 = '1.5',",
                      "       x2 = 'N''G',",
                      "       x3 = '',",
                      "       x4 = '',",
                      "       x5 = '',",
                      "       x6 = '',",
                      "       x7 = '',",
                      "       x8 = '',",
                      "       x9 = '',",
                      "       process_check = '1',",
                      "       process_test_result_sub = '불합격',",
                      "       contents_sub = 'it''s',",
                      "       last_date = '2024-03-06',",
                      "       last_time = '070809',",
                      "       time = '',",
                      "       user_id = 'E''1'",
                      "WHERE  product_code = 'P''1'",
                      "and process_juya = '0'",
                      "AND process_test_num_sub = 'S1-1'",
                      "AND seq = 'S''1'"}));
    const QStringList insert = JajuTestSql::headerInsert(header()).split(QLatin1Char('\n'));
    // The unquoted shift value of the insert and its neighbours.
    const qsizetype at = insert.indexOf(QStringLiteral("    '20240305001',"));
    // ASSERT stops the test when the line is missing, so mid() never runs from index -1.
    ASSERT_GT(at, 0);
    // The line after the process number is the shift, written bare as 0 in place of the invalid
    // text.
    EXPECT_EQ(insert.mid(at, 3),
              (QStringList{QStringLiteral("    '20240305001',"), QStringLiteral("    0,"),
                           QStringLiteral("    '',")}));
    EXPECT_EQ(insert.front(), QStringLiteral("Insert into Q_CHOJUNGJONGTEST_RESULT("));
    EXPECT_EQ(insert.last(), QStringLiteral(")"));
    EXPECT_TRUE(insert.contains(QStringLiteral("    'P''1',")));
    EXPECT_TRUE(insert.contains(QStringLiteral("    'E''1'")));
}

// sheetSave chooses by its flag: true gives the header update followed by one update per item,
// false the header insert followed by one insert per item.
TEST(JajuTestSql, SaveAndDeleteBatches) {
    const JajuTestSql::Header h = header();
    const JajuTestSql::Item i = item();
    EXPECT_EQ(JajuTestSql::sheetSave(h, {i, i}, true),
              (QStringList{JajuTestSql::headerUpdate(h), JajuTestSql::itemUpdate(h, i),
                           JajuTestSql::itemUpdate(h, i)}));
    EXPECT_EQ(JajuTestSql::sheetSave(h, {i}, false),
              (QStringList{JajuTestSql::headerInsert(h), JajuTestSql::itemInsert(h, i)}));
    // A sheet without items writes no header either.
    EXPECT_EQ(JajuTestSql::sheetSave(h, {}, false), QStringList());
    // sheetDelete returns the header delete and then the item delete, writing the valid shift code
    // 1 without quotes.
    const QStringList deletes =
        JajuTestSql::sheetDelete(QStringLiteral("T1"), h.productCode, QStringLiteral("1"), h.seq);
    ASSERT_EQ(deletes.size(), 2);
    EXPECT_TRUE(deletes[0].startsWith(QStringLiteral("DELETE Q_CHOJUNGJONGTEST_RESULT\n")));
    EXPECT_TRUE(deletes[1].startsWith(QStringLiteral("DELETE Q_CHOJUNGJONGTEST_RESULT_sub\n")));
    EXPECT_TRUE(deletes[1].contains(QStringLiteral("\nAND process_juya = 1\n")));
}

// quantity adds the order, good and bad counts: 100 + 20 + 3 = 123. Spaces are trimmed and a blank
// or non-numeric field adds nothing, so ' 7 ' with '' and 'x' gives 7.
TEST(JajuTestSheet, QuantityAndResultCounts) {
    const struct {
        const char* order;
        const char* good;
        const char* bad;
        qint64 quantity;
    } quantities[] = {{"100", "20", "3", 123}, {" 7 ", "", "x", 7}, {"1.5", "2", "-1", 1}};
    for (const auto& c : quantities)
        EXPECT_EQ(JajuTestSheet::quantity(QString::fromUtf8(c.order), QString::fromUtf8(c.good),
                                          QString::fromUtf8(c.bad)),
                  c.quantity)
            << c.order << " " << c.good << " " << c.bad;

    const struct {
        bool pass;
        const char *result, *passSu, *badSu;
    } results[] = {{true, "1", "40", "0"}, {false, "0", "0", "40"}};
    // setResult writes the tested count to testSu in both cases and puts it into passSu or badSu
    // by the verdict, with result 1 for pass and 0 for fail.
    for (const auto& c : results) {
        JajuTestSql::Header h;
        JajuTestSheet::setResult(h, c.pass, 40);
        EXPECT_EQ(h.testSu, QStringLiteral("40"));
        EXPECT_EQ(h.result, QString::fromUtf8(c.result));
        EXPECT_EQ(h.passSu, QString::fromUtf8(c.passSu));
        EXPECT_EQ(h.badSu, QString::fromUtf8(c.badSu));
    }
}

// numberText trims the value and accepts an optional minus with digits on either side of a dot,
// even '7.' or '.5'. It rejects a lone dot, an exponent, trailing text and empty input.
TEST(MoldTestValues, OnlyPlainNumbersAreSpliced) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"},   {" 12.5 ", "12.5"}, {"-3", "-3"},     {"7.", "7."},        {".5", ".5"},
        {".", nullptr}, {"OK", nullptr},    {"1e5", nullptr}, {"1;DROP", nullptr}, {"", nullptr}};
    for (const auto& [in, out] : cases) {
        const std::optional<QString> t = MoldTestValues::numberText(QString::fromUtf8(in));
        EXPECT_EQ(t.has_value(), out != nullptr) << in;
        if (t && out) {
            EXPECT_EQ(*t, QString::fromUtf8(out)) << in;
        }
    }
}

// update sets only values that numberText accepts, dropping sacul1's OK and trimming mm1 to 3. The
// fixed SET order cannot come from the QHash, whose order Qt leaves unspecified. The exact text
// includes the spacing of ', cylinder1'.
TEST(MoldTestSql, UpdateSetsOnlyNumbersAndInsertNullsTheRest) {
    const QHash<QString, QString> values = {{QStringLiteral("cylinder1"), QStringLiteral("12.5")},
                                            {QStringLiteral("sacul1"), QStringLiteral("OK")},
                                            {QStringLiteral("mm1"), QStringLiteral(" 3 ")},
                                            {QStringLiteral("time_s_ju"), QStringLiteral("2")}};
    EXPECT_EQ(MoldTestSql::update(QStringLiteral("J'1"), QStringLiteral("2024-03-05"), values),
              joined({"UPDATE Q_MOLDTEST_RESULT", "SET", "    test_date = '2024-03-05'",
                      "    ,time_s_ju = 2", "    , cylinder1 = 12.5", "    ,mm1 = 3",
                      "WHERE op_seq_sub = 'J''1' AND test_date = '2024-03-05'"}));
    const QStringList insert = MoldTestSql::insert(QStringLiteral("J'1"), QStringLiteral("P1"),
                                                   QStringLiteral("2024-03-05"), values)
                                   .split(QLatin1Char('\n'));
    const qsizetype values0 = insert.indexOf(QStringLiteral("    )VALUES("));
    ASSERT_GT(values0, 0);
    // After op_seq_sub, product and date, the column values follow, with NULL wherever no accepted
    // number is given.
    EXPECT_EQ(insert.mid(values0 + 1, 7),
              (QStringList{QStringLiteral("    'J''1'"), QStringLiteral("    ,'P1'"),
                           QStringLiteral("    ,'2024-03-05'"), QStringLiteral("    ,12.5"),
                           QStringLiteral("    ,NULL"), QStringLiteral("    ,NULL"),
                           QStringLiteral("    ,3")}));
    // Three values are numbers, so every other column of MoldTestValues::columns() is NULL, sacul1
    // included.
    EXPECT_EQ(insert.count(QStringLiteral("    ,NULL")), MoldTestValues::columns().size() - 3);
    // firstNonNumber names the key whose value was refused, here sacul1 with OK.
    EXPECT_EQ(MoldTestValues::firstNonNumber(values), std::optional<QString>(u"sacul1"_qs));
}
