/*
 * Builds the SQL text of the first, middle and last article check sheet. This covers look-ups of
 * the standard, the stored sheet and its result, the grid query, the next sheet number, and the
 * save and delete batches of header and item rows. A Header carries the values shared by the
 * header row and every item row, so sheetSave and the item statements all read the same product,
 * line, shift, sheet number and time. Shift codes always pass through shift(). Column marks the
 * one value spliced unquoted, so the insert builders put the shift code in bare.
 */
#include "domain/quality/jajutestsql.h"

#include "core/sqltext.h"

namespace JajuTestSql {

namespace {
// Shift codes are spliced unquoted in some statements: only "1" or "0" ever goes in.
QString shift(const QString& juya) {
    // Anything but exactly "1", including empty text or "주간", becomes "0", the night shift.
    return juya == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

QString day(const QDate& d) {
    // Dashed day text for the date columns; sheetNumber builds its compact form separately.
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

struct Column {
    const char* name;
    QString value;
    // True puts the value through SqlText::quote; false splices it bare, which only the shift code
    // does.
    bool quoted = true;
};

// "SET " then one line per column: seven blanks, column = 'value', commas between.
SqlText& setColumns(SqlText& s, const QList<Column>& columns) {
    // With columns a and b this gives "SET ", then a line "a = '…'," and a line "b = '…'", so
    // there is no comma after the last column.
    s.line("SET ");
    for (qsizetype i = 0; i < columns.size(); ++i)
        s.line(QStringLiteral("       ") + QLatin1String(columns[i].name) +
               SqlText::quote(" = '", columns[i].value, i + 1 < columns.size() ? "'," : "'"));
    return s;
}

// "Insert into table(", the column lines, ") VALUES (", the value lines, ")"; every line of
// a list but the last ends with a comma.
QString insertInto(const char* table, const QList<Column>& columns) {
    SqlText s;
    // The column list and the value list are built from the same columns in the same order, so
    // each value lands in its column by position.
    s.line(QStringLiteral("Insert into ") + QLatin1String(table) + QLatin1Char('('));
    for (qsizetype i = 0; i < columns.size(); ++i)
        s.line(QStringLiteral("    ") + QLatin1String(columns[i].name) +
               (i + 1 < columns.size() ? QStringLiteral(",") : QString()));
    s.line(") VALUES (");
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const char* comma = i + 1 < columns.size() ? "," : "";
        const Column& c = columns[i];
        // An unquoted value gets its comma appended here, while a quoted one gets it inside the
        // closing text passed to quote.
        s.line(c.quoted ? SqlText::quote("    '", c.value, i + 1 < columns.size() ? "'," : "'")
                        : QStringLiteral("    ") + c.value + QLatin1String(comma));
    }
    return s.line(")").joined();
}

QList<Column> readings(const Item& item) {
    // Item::x holds nine readings, matching the nine names, so names[i] stays in range.
    static const char* const names[] = {"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9"};
    QList<Column> l;
    for (std::size_t i = 0; i < item.x.size(); ++i)
        l.append({names[i], item.x[i]});
    return l;
}

// The sheet of another shift is not this shift's: its number or result never shows here.
QString lineSheet(const char* column, const QString& productCode, const QString& seq,
                  const QString& juya) {
    // Both look-ups share the product, line and shift conditions; only the selected column
    // differs.
    return SqlText()
        .line(QStringLiteral("select ") + QLatin1String(column) +
              QStringLiteral(" from Q_CHOJUNGJONGTEST_RESULT"))
        .quoted("where product_code = '", productCode)
        .quoted("AND SEQ = '", seq, "' ")
        .quoted("AND process_juya = '", shift(juya))
        .joined();
}

// The WHERE lines that pick the line's sheet of the shift and the number or item.
SqlText& sheetWhere(SqlText& s, const char* shiftLine, const QString& juya, const char* numberLine,
                    const QString& number, const QString& productCode, const QString& seq) {
    // The caller passes the shift and number lines with their own leading text, because the header
    // and item statements spell and key them differently.
    return s.quoted("WHERE  product_code = '", productCode)
        .quoted(shiftLine, shift(juya))
        .quoted(numberLine, number)
        .quoted("AND seq = '", seq);
}
} // namespace

QString standardNumber(const QString& productCode) {
    // Only the registered standard, reg_yn '1', counts.
    return SqlText()
        .line("select process_test_num from Q_CHOJUNGJONGTEST_STD")
        .quoted("where product_code = '", productCode)
        .line("and reg_yn = '1'")
        .joined();
}

QString existingSheet(const QString& productCode, const QString& seq, const QString& juya) {
    return lineSheet("process_num", productCode, seq, juya);
}

QString sheetResult(const QString& productCode, const QString& seq, const QString& juya) {
    return lineSheet("process_test_result", productCode, seq, juya);
}

QString sheetQuery(const QString& productCode, const QString& seq, const QString& juya,
                   const QDate& testDate) {
    SqlText s;
    // The standard's item columns come first, then x1 to x9, then the stored check, judgement,
    // remark and tester.
    s.lines({"SELECT Q_SSS.process_test_num_sub As [세부출하검사번호]",
             ", B_TLT.testlist_type_name As [유형명]", ", B_TL.testlist_code As [검사항목코드]",
             ", B_TL.testlist_name As [항목명]", ", Q_SSS.spec_std As [기준]",
             ", Q_SSS.spec_min As [MIN]", ", Q_SSS.spec_max As [MAX]",
             ", Q_SSS.spec_unit As [단위]", ", Q_SSS.process_test_gu As [검사구]",
             ", Q_SSS.process_siryo_su As [시료수]"});
    for (int i = 1; i <= 9; ++i)
        s.line(QStringLiteral(", ISNULL(Q_SRS.x%1,'') As [x%1]").arg(i));
    // The "--" silences only the rest of its own line, date included, so the next line's shift and
    // seq conditions still belong to the LEFT JOIN's ON. Stored readings join through the found
    // sheet's process_num, and the checker's name falls back to the work order's employee when no
    // tester is stored.
    return s
        .lines({", ISNULL(Q_SRS.process_check,'') As [검사확인]",
                ", ISNULL(Q_SRS.process_test_result_sub,'') As [판정]",
                ", ISNULL(Q_SRS.contents_sub,'') As [비고]",
                ", ISNULL(Q_SR.process_tester_id,'') As [검사자사번]",
                ", CONVERT(varchar,ISNULL(process_test_check,'0')) As [등록완료유무]",
                ", ISNULL(B_EM.employee_name,B_EM2.employee_name) As [검사자]",
                "From B_PRODUCT_MASTER B_PM", "join B_CAR B_C On B_PM.car_code = B_C.car_code",
                "JOIN Q_CHOJUNGJONGTEST_STD Q_SS On B_PM.product_code = Q_SS.product_code",
                "JOIN Q_CHOJUNGJONGTEST_STD_SUB Q_SSS On Q_SS.process_test_num = "
                "Q_SSS.process_test_num "})
        // The date condition is commented out: a sheet is found whatever its date.
        .quoted("LEFT JOIN Q_CHOJUNGJONGTEST_RESULT Q_SR On b_pm.product_code = "
                "Q_SR.product_code --AND Q_SR.process_test_date = '",
                day(testDate))
        .line(SqlText::quote("AND Q_SR.process_juya = '", shift(juya), "' AND Q_SR.seq = '") +
              SqlText::quote("", seq))
        .line("JOIN B_JAKUPJISI_MASTER B_JM On B_JM.product_code = B_PM.product_code")
        .quoted("AND B_JM.seq = '", seq)
        .line("LEFT JOIN Q_CHOJUNGJONGTEST_RESULT_SUB Q_SRS On Q_SSS.process_test_num_sub "
              "= Q_SRS.process_test_num_sub")
        .quoted("and Q_SR.process_num = Q_SRS.process_num AND q_srs.seq = '", seq)
        .lines({"JOIN B_TESTLIST B_TL On Q_SSS.testlist_code = B_TL.testlist_code",
                "JOIN B_TESTLIST_TYPE B_TLT On B_TL.testlist_type_code = "
                "B_TLT.testlist_type_code",
                "LEFT JOIN B_EMPLOYEE B_EM ON B_EM.employee_no = Q_SR.process_tester_id",
                "LEFT JOIN B_EMPLOYEE B_EM2 ON B_EM2.employee_no = B_JM.employee_no", "where 1=1"})
        .quoted("AND Q_SS.product_code = '", productCode)
        .lines({"and q_ss.reg_yn = '1'", "Order By Q_SSS.sortby"})
        .joined();
}

QString picturePath(const QString& testNum) {
    // The path comes from the standard row, not from the sheet, and a NULL path reads as empty
    // text.
    return SqlText()
        .lines({"Select", "    ISNULL(path,'')", "From", "    Q_CHOJUNGJONGTEST_STD", "Where"})
        .quoted("    process_test_num = '", testNum)
        .joined();
}

QString sheetNumber(const QDate& testDate, DailyNumber::Lock lock) {
    // Only the date's own numbers: a header of the date stored under another day's number
    // must not set the date's next number.
    const QString compact = testDate.toString(QStringLiteral("yyyyMMdd"));
    // With no number for the date yet, the result is yyyymmdd followed by 001. Otherwise the first
    // eight characters of the highest number are kept and its last three go up by one, padded to
    // three digits: …041 becomes …042.
    return SqlText()
        .lines({" SELECT", "     Case When max(M_MAI.process_num) is null"})
        .quoted("    Then '", compact, "' + '001'")
        .line("    else left(max(M_MAI.process_num),8) + Right('000' + "
              "Cast(right(Max(process_num),3) + 1 as varchar),3) End            AS 전표번호")
        .line(QStringLiteral("FROM Q_CHOJUNGJONGTEST_RESULT M_MAI") + DailyNumber::lockHint(lock))
        .quoted("Where  process_test_date= '", day(testDate))
        .quoted("  AND process_num like '", compact, "%'")
        .joined();
}

QString sheetCount(const QString& productCode, const QString& juya, const QString& seq) {
    // The shift code goes in unquoted, which shift() keeps to "1" or "0".
    return SqlText()
        .line("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT")
        .quoted("WHERE product_code = '", productCode)
        .line(QStringLiteral("AND process_juya = ") + shift(juya))
        .quoted("and seq = '", seq)
        .joined();
}

QString headerUpdate(const Header& h) {
    SqlText s;
    s.line("UPDATE Q_CHOJUNGJONGTEST_RESULT");
    // Every save writes process_test_select as "0" and empties lot_no and bigo; last_time is h.now
    // as HHmmss.
    setColumns(s, {{"process_test_check", h.check},
                   {"process_test_result", h.result},
                   {"process_test_select", QStringLiteral("0")},
                   {"process_test_su", h.testSu},
                   {"process_tester_id", h.testerId},
                   {"lot_no", QString()},
                   {"bigo", QString()},
                   {"process_pass_su", h.passSu},
                   {"process_bad_su", h.badSu},
                   {"last_date", day(h.now.date())},
                   {"last_time", h.now.toString(QStringLiteral("HHmmss"))},
                   {"user_id", h.userId}});
    // The header row is found by product, shift, sheet number and line, not by process_num.
    return sheetWhere(s, "AND process_juya = '", h.juya, "AND process_test_num = '", h.testNum,
                      h.productCode, h.seq)
        .joined();
}

QString headerInsert(const Header& h) {
    // prod_no, lot_no and bigo start empty; process_test_date is the sheet's date, while last_date
    // is the day of the save.
    return insertInto("Q_CHOJUNGJONGTEST_RESULT",
                      {{"prod_no", QString()},
                       {"seq", h.seq},
                       {"product_code", h.productCode},
                       {"process_test_num", h.testNum},
                       {"process_test_check", h.check},
                       {"process_test_result", h.result},
                       {"process_test_select", QStringLiteral("0")},
                       {"process_test_su", h.testSu},
                       {"process_tester_id", h.testerId},
                       {"lot_no", QString()},
                       {"process_test_date", day(h.testDate)},
                       {"process_pass_su", h.passSu},
                       {"process_bad_su", h.badSu},
                       {"process_num", h.processNum},
                       {"process_juya", shift(h.juya), false},
                       {"bigo", QString()},
                       {"last_date", day(h.now.date())},
                       {"last_time", h.now.toString(QStringLiteral("HHmmss"))},
                       {"user_id", h.userId}});
}

QString itemUpdate(const Header& h, const Item& item) {
    // The nine readings come first, then the check, judgement, remark, the stamps and an emptied
    // time column.
    QList<Column> columns = readings(item);
    columns.append({{"process_check", item.check},
                    {"process_test_result_sub", item.result},
                    {"contents_sub", item.remark},
                    {"last_date", day(h.now.date())},
                    {"last_time", h.now.toString(QStringLiteral("HHmmss"))},
                    {"time", QString()},
                    {"user_id", h.userId}});
    SqlText s;
    s.line("UPDATE Q_CHOJUNGJONGTEST_RESULT_SUB");
    setColumns(s, columns);
    // Item rows are keyed by the item's sub number together with the header's product, shift and
    // line.
    return sheetWhere(s, "and process_juya = '", h.juya, "AND process_test_num_sub = '", item.sub,
                      h.productCode, h.seq)
        .joined();
}

QString itemInsert(const Header& h, const Item& item) {
    // The keys and the header's sheet and process numbers come first, so the item row carries its
    // header's identity.
    QList<Column> columns = {{"seq", h.seq},
                             {"process_test_num", h.testNum},
                             {"process_test_num_sub", item.sub},
                             {"process_test_date", day(h.testDate)},
                             {"product_code", h.productCode},
                             {"process_num", h.processNum}};
    columns.append(readings(item));
    columns.append({{"process_check", item.check},
                    {"process_test_result_sub", item.result},
                    {"process_juya", shift(h.juya), false},
                    {"contents_sub", item.remark},
                    {"last_date", day(h.now.date())},
                    {"last_time", h.now.toString(QStringLiteral("HHmmss"))},
                    {"user_id", h.userId}});
    return insertInto("Q_CHOJUNGJONGTEST_RESULT_SUB", columns);
}

QStringList sheetSave(const Header& h, const QList<Item>& items, bool update) {
    QStringList batch;
    // No items means no header statement either, so an empty grid writes nothing.
    if (items.isEmpty())
        return batch;
    // The header statement leads the batch, and the items follow in the order of the list.
    batch << (update ? headerUpdate(h) : headerInsert(h));
    for (const Item& item : items)
        batch << (update ? itemUpdate(h, item) : itemInsert(h, item));
    return batch;
}

QString headerDelete(const QString& testNum, const QString& productCode, const QString& juya,
                     const QString& seq) {
    // The shift is quoted here but spliced bare in itemsDelete; both receive only "1" or "0" from
    // shift().
    return SqlText()
        .line("DELETE Q_CHOJUNGJONGTEST_RESULT")
        .quoted("WHERE process_test_num = '", testNum)
        .quoted("AND product_code = '", productCode)
        .quoted("AND process_juya =  '", shift(juya))
        .quoted("AND seq = '", seq)
        .joined();
}

QString itemsDelete(const QString& testNum, const QString& productCode, const QString& juya,
                    const QString& seq) {
    return SqlText()
        .line("DELETE Q_CHOJUNGJONGTEST_RESULT_sub")
        .quoted("WHERE process_test_num = '", testNum)
        .quoted("AND product_code = '", productCode)
        .line(QStringLiteral("AND process_juya = ") + shift(juya))
        .quoted("AND seq = '", seq)
        .joined();
}

QStringList sheetDelete(const QString& testNum, const QString& productCode, const QString& juya,
                        const QString& seq) {
    // Header before items; both match the same four keys, so together they remove the sheet and
    // its item rows.
    return {headerDelete(testNum, productCode, juya, seq),
            itemsDelete(testNum, productCode, juya, seq)};
}

QString employees() {
    // Every employee, with no filter, sorted by name.
    return SqlText()
        .lines({"SELECT B_EMP.idx,employee_no, employee_Name", "From B_EMPLOYEE B_EMP",
                "ORDER BY employee_Name"})
        .joined();
}

QString juyaCode(const QString& juyaText) {
    // Only the exact text "주간" gives "1"; empty text or any other text gives "0".
    return juyaText == QStringLiteral("주간") ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace JajuTestSql
