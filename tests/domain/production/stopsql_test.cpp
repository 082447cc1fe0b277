// The statement texts of downtime recording and defect entry, line by line, and the rule that
// decides each entry row's statement.
#include "domain/production/defectsql.h"
#include "domain/production/downtimesql.h"
#include "domain/production/entrysave.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// The statement as its lines (each statement starts with a line feed).
QStringList lines(const QString& sql) {
    // EXPECT_TRUE rather than ASSERT: a statement without the leading line feed is reported but
    // still split, and its first line then loses one character.
    EXPECT_TRUE(sql.startsWith(QLatin1Char('\n')));
    return sql.mid(1).split(QLatin1Char('\n'));
}
// Converts UTF-8 literals because several column aliases in the expected text are Korean.
QStringList expected(std::initializer_list<const char*> text) {
    QStringList out;
    for (const char* l : text)
        out << QString::fromUtf8(l);
    return out;
}
// Seven seconds past the minute show which columns drop seconds (Stime and etime '23:50') and
// which keep them (Last_Time '235007').
const QDateTime kNow(QDate(2024, 3, 5), QTime(23, 50, 7));
// A 13-character run number; the statements write its first 11 characters, 20240305001, as Op_seq
// and the whole number as Op_seq_sub.
const QString kRun = QStringLiteral("2024030500101");
} // namespace

// stopInsert opens a stop row with no reason code yet. Prod_No, Seq, Bigadong_Code, Employee_su
// and Bigo are empty. Biga_Date is the order date, while Sdate and Last_Date take the current
// date. The equipment code E'Q is written as 'E''Q'.
TEST(DowntimeStatements, TimedStopAndRestart) {
    const DowntimeSql::Stop s{.runNo = kRun,
                              .equipmentCode = QStringLiteral("E'Q"),
                              .orderDate = QStringLiteral("2024-03-04"),
                              .userId = QStringLiteral("E07"),
                              .now = kNow};
    EXPECT_EQ(lines(DowntimeSql::stopInsert(s)), expected({"  INSERT INTO P_BIGADONG",
                                                           "  (",
                                                           "    Prod_No,",
                                                           "    Seq,",
                                                           "    Op_seq,",
                                                           "    Op_seq_sub,",
                                                           "    EquipMent_Code,",
                                                           "    Bigadong_Code,",
                                                           "    Biga_Date,",
                                                           "    Sdate,",
                                                           "    Stime,",
                                                           "    Employee_su,",
                                                           "    Bigo,",
                                                           "    Last_Date,",
                                                           "    Last_Time,",
                                                           "    User_Id",
                                                           "  )",
                                                           "Values",
                                                           "(",
                                                           "    '',",
                                                           "    '',",
                                                           "    '20240305001',",
                                                           "    '2024030500101',",
                                                           "    'E''Q',",
                                                           "    '',",
                                                           "    '2024-03-04',",
                                                           "    '2024-03-05',",
                                                           "    '23:50',",
                                                           "    '',",
                                                           "    '',",
                                                           "    '2024-03-05',",
                                                           "    '235007',",
                                                           "    'E07')"}));
    // restartUpdate closes only the open stop row of that equipment and run (Etime IS NULL) and
    // writes its end time from now. The minutes come from the server's datediff between Sdate plus
    // Stime and getdate().
    EXPECT_EQ(lines(DowntimeSql::restartUpdate(QStringLiteral("E'Q"), kRun, kNow)),
              expected({"UPDATE P_BIGADONG", "SET edate = '2024-03-05'", "    ,etime = '23:50'",
                        "    ,min = datediff(minute,SDATE + ' ' + Stime , getdate())",
                        "From P_BIGADONG", "WHERE equipment_code = 'E''Q'",
                        "AND OP_SEQ_SUB = '2024030500101'", "AND Etime IS NULL"}));
    // realTimeUpdate sets the stop flag as the text TRUE or FALSE and stamps work_time with the
    // server clock.
    for (bool stopped : {true, false})
        EXPECT_EQ(lines(DowntimeSql::realTimeUpdate(QStringLiteral("EQ1"), stopped)),
                  (QStringList{QStringLiteral("UPDATE REAL_TIME"),
                               stopped ? QStringLiteral("SET bigadong = 'TRUE',")
                                       : QStringLiteral("SET bigadong = 'FALSE',"),
                               QStringLiteral("    work_time = getdate()"),
                               QStringLiteral("WHERE equipment_code = 'EQ1'")}));
}

// entryQuery lists every downtime code from B_BIGADONG, left-joining the recorded minutes of run
// R'1 so codes without a row show 0; run and product repeat in each row as quoted constants.
TEST(DowntimeStatements, EntryLoadAndSave) {
    EXPECT_EQ(lines(DowntimeSql::entryQuery(QStringLiteral("R'1"), QStringLiteral("A-100"))),
              expected({"select p_bi.idx As [idx],", "   'R''1' as [생산실적순번],",
                        "    'A-100' As [제품코드],", "    b_bi1.bigadong_code As [비가동코드],",
                        "    b_bi.bigadong_name As [비가동명],",
                        "    ISNULL(p_bi.min,0) As[비가동시간]", "from B_BIGADONG b_bi1",
                        "left join B_BIGADONG b_bi on b_bi.bigadong_code = b_bi1.bigadong_code",
                        "left join P_BIGADONG p_bi on p_bi.Bigadong_Code = b_bi.bigadong_code AND "
                        "p_bi.op_seq_sub= 'R''1'",
                        "order by  b_bi1.bigadong_code"}));
    // A reason entry for code B'1 with 15 minutes, a crew of two and an empty remark; its code and
    // run reappear as the key of the update and delete.
    DowntimeSql::Reason r{.runNo = kRun,
                          .code = QStringLiteral("B'1"),
                          .minutes = 15,
                          .crewSize = 2,
                          .crewText = QStringLiteral("2"),
                          .equipmentCode = QStringLiteral("EQ1"),
                          .remark = QString(),
                          .userId = QStringLiteral("E07"),
                          .now = kNow};
    // reasonInsert quotes every value, Min included, and takes Biga_date from the current date
    // rather than the order date the stop insert uses.
    EXPECT_EQ(lines(DowntimeSql::reasonInsert(r)), expected({"INSERT INTO P_BIGADONG",
                                                             "(",
                                                             "    Prod_No,",
                                                             "    Seq,",
                                                             "    Op_seq,",
                                                             "    Op_seq_sub,",
                                                             "    bigadong_code,",
                                                             "    employee_su,",
                                                             "    Min,",
                                                             "    EquipMent_Code,",
                                                             "    Bigo,",
                                                             "    Biga_date,",
                                                             "    Last_Date,",
                                                             "    Last_Time,",
                                                             "    User_Id",
                                                             ")",
                                                             "Values",
                                                             "(",
                                                             "    '',",
                                                             "    '',",
                                                             "    '20240305001',",
                                                             "    '2024030500101',",
                                                             "    'B''1',",
                                                             "    '2',",
                                                             "    '15',",
                                                             "    'EQ1',",
                                                             "    '',",
                                                             "    '2024-03-05',",
                                                             "    '2024-03-05',",
                                                             "    '235007',",
                                                             "    'E07')"}));
    // reasonUpdate writes min unquoted as 15 and finds the row by run and code. The comparison is
    // exact, so even the trailing space after the biga_date line must stay.
    EXPECT_EQ(
        lines(DowntimeSql::reasonUpdate(r)),
        expected({"    UPDATE  P_BIGADONG", "    SET", "        min = 15,", "        BIGO = '',",
                  "        employee_su = '2',", "        biga_date = '2024-03-05', ",
                  "        User_id = 'E07',", "        last_date = '2024-03-05',",
                  "        last_time = '235007'", "    WHERE op_seq_sub = '2024030500101'",
                  "    and bigadong_code = 'B''1'"}));
    // reasonDelete keys on the same run and code as the update, with the code's quote doubled.
    EXPECT_EQ(lines(DowntimeSql::reasonDelete(kRun, r.code)),
              expected({"    DELETE  P_BIGADONG", "    WHERE op_seq_sub = '2024030500101'",
                        "    and bigadong_code = 'B''1'"}));
}

// entryQuery lists the defect codes linked to process P'10 through B_PROCESSBAD1. It left-joins
// this run's quantities, so unrecorded codes show 0 and an empty remark.
TEST(DefectStatements, EntryLoadAndSave) {
    EXPECT_EQ(lines(DefectSql::entryQuery(kRun, QStringLiteral("P'10"), QStringLiteral("A-100"))),
              expected({"   Select", "    PBAD.idx as [IDX],",
                        "    '2024030500101' as [생산실적순번],", "    'P''10' As [공정코드],",
                        "    'A-100' As [제품코드],", "    BPRO.ProcessBad_code as [공정불량코드],",
                        "    BPRO.PROCESSBAD_NAME As [공정불량명],",
                        "    ISNULL(Bad_Qty,0) As[불량수량],", "    isnull(PBAD.bigo,'') as [비고]",
                        "  From B_PROCESSBAD BPRO",
                        "  LEFT JOIN P_BADQTY PBAD ON BPRO.ProcessBad_code = PBAD.ProcessBad_code "
                        "AND PBAD.op_seq_sub= '2024030500101'",
                        "LEFT JOIN",
                        "    B_PROCESSBAD1 B_PR1 ON BPRO.processbad_code = B_PR1.processbad_code",
                        "where B_PR1.process_code = 'P''10'", "ORDER BY BPRO.processbad_name"}));
    // The remark puts quotes around Korean text to show they are doubled inside the quoted value.
    DefectSql::Defect d{.runNo = kRun,
                        .processCode = QStringLiteral("P10"),
                        .productCode = QStringLiteral("A-100"),
                        .equipmentCode = QStringLiteral("EQ1"),
                        .code = QStringLiteral("D01"),
                        .quantity = 3,
                        .remark = QStringLiteral("버 '과다'"),
                        .userId = QStringLiteral("E07"),
                        .now = kNow};
    // defectInsert writes Bad_Qty as a bare number while the other values are quoted, and fills
    // both Employee_no and User_Id from the user id.
    EXPECT_EQ(lines(DefectSql::defectInsert(d)), expected({"INSERT INTO P_BADQTY",
                                                           "(",
                                                           "    Prod_No,",
                                                           "    Seq,",
                                                           "    Op_seq,",
                                                           "    Op_seq_sub,",
                                                           "    ProcessBad_code,",
                                                           "    Bad_Qty,",
                                                           "    Process_Code,",
                                                           "    EquipMent_Code,",
                                                           "    Bigo,",
                                                           "    Product_code,",
                                                           "    Employee_no,",
                                                           "    Last_Date,",
                                                           "    Last_Time,",
                                                           "    User_Id",
                                                           ")",
                                                           "Values",
                                                           "(",
                                                           "    '',",
                                                           "    '',",
                                                           "    '20240305001',",
                                                           "    '2024030500101',",
                                                           "    'D01',",
                                                           "     3,",
                                                           "    'P10',",
                                                           "    'EQ1',",
                                                           "    '버 ''과다''',",
                                                           "    'A-100',",
                                                           "    'E07',",
                                                           "    '2024-03-05',",
                                                           "    '235007',",
                                                           "    'E07')"}));
    // defectUpdate changes quantity, remark, employee and time stamps on the row of this run and
    // defect code.
    EXPECT_EQ(lines(DefectSql::defectUpdate(d)),
              expected({"    UPDATE  P_BADQTY", "    SET", "        BAD_QTY = 3,",
                        "        BIGO = '버 ''과다''',", "        Employee_no = 'E07',",
                        "        User_id = 'E07',", "        last_date = '2024-03-05',",
                        "        last_time = '235007'", "    WHERE op_seq_sub = '2024030500101'",
                        "    and processbad_code = 'D01'"}));
    EXPECT_EQ(lines(DefectSql::defectDelete(kRun, QStringLiteral("D'1"))),
              expected({"    DELETE  P_BADQTY", "    WHERE op_seq_sub = '2024030500101'",
                        "    and processbad_code = 'D''1'"}));
    // 3000000000 is above the 32-bit maximum 2147483647 and appears unchanged, so the run total
    // travels as a 64-bit number.
    EXPECT_EQ(
        lines(DefectSql::runTotalUpdate(kRun, 3000000000LL)),
        expected({"UPDATE P_SM", "SET", "    Bad_Qty = 3000000000", "FROM P_SANGSAN_MASTER P_SM",
                  "WHERE", "    P_SM.Op_seq_sub='2024030500101'"}));
}

// entrySaveAction picks each row's statement from the stored idx (empty for no stored row), the
// parsed value and the cell text. No idx with 15 inserts, and a value of 0 deletes whether or not
// an idx exists. A nonzero value with an idx updates, even when the cell shows 1,500 with a
// separator. An empty cell without an idx does nothing.
TEST(EntrySave, EachRowsStatementFollowsItsRecordAndCell) {
    // idx is the stored row key, value the number read from the cell, cell its shown text and
    // action the expected statement kind.
    struct Case {
        const char* idx;
        qint64 value;
        const char* cell;
        EntrySave action;
    };
    const Case cases[] = {
        {"", 15, "15", EntrySave::Insert},       {"", 0, "0", EntrySave::Delete},
        {"7", 0, "0", EntrySave::Delete},        {"7", 12, "12", EntrySave::Update},
        {"7", 1500, "1,500", EntrySave::Update}, {"", 0, "", EntrySave::None},
    };
    // The streamed text names a failing case by its idx and cell.
    for (const Case& c : cases)
        EXPECT_EQ(entrySaveAction(QString::fromUtf8(c.idx), c.value, QString::fromUtf8(c.cell)),
                  c.action)
            << c.idx << "/" << c.cell;
}

TEST(EntrySave, CellValuesAreWholeNumbersThatFitThe32BitColumns) {
    struct Case {
        QVariant value;
        std::optional<qint32> number;
    };
    const Case cases[] = {
        {QStringLiteral(""), 0},
        {QStringLiteral("15"), 15},
        {QStringLiteral("15.0"), 15},
        {QStringLiteral("2147483647"), 2147483647},
        {QStringLiteral("2147483648"), std::nullopt},
        {QStringLiteral("99999999999999999999"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("1.5"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entryNumber(c.value), c.number) << c.value.toString().toStdString();
    // fieldNumber also reads an empty field as 0 and trims spaces, but rejects a number followed
    // by other text.
    EXPECT_EQ(fieldNumber(QStringLiteral("")), 0);
    EXPECT_EQ(fieldNumber(QStringLiteral(" 3 ")), 3);
    EXPECT_EQ(fieldNumber(QStringLiteral("3명")), std::nullopt);
}
