/*
 * Prints a process-move ticket through the staging table S_DATAREPORT1. TicketValues::of turns a
 * history row and its lot into one ticket half. The statements are meant to run in order: clear,
 * insertLeft to create the row with idx 1, updateRight to fill that row's columns ending in 2,
 * then reportCommand to read the page back. runValue and palletQty read single values of the run
 * or product.
 */
#include "domain/production/ticketsql.h"

#include "core/sqltext.h"

#include <QDate>

namespace {
// "select  p_sm.<column>" of the run.
QString runValue(const char* select, const QString& opSeqSub) {
    // The given select line comes first, so one query reads one column of p_sangsan_master for the
    // run.
    return SqlText()
        .lines({select, "from p_sangsan_master p_sm"})
        .quoted("where p_sm.op_seq_sub = '", opSeqSub)
        .text();
}
} // namespace

// carName gets " - CAR" and carName3 keeps the plain name. The quantity and the pallet count both
// take the good quantity, and the barcode is the run number.
TicketValues TicketValues::of(const TicketRow& row, const QString& lot) {
    // The history grid has no remark column: the remark stays empty.
    return {.processName = row.processName,
            .carName = row.carName + QStringLiteral(" - CAR"),
            .carName3 = row.carName,
            .qty = row.goodQty,
            .paletteEa = row.goodQty,
            .jakupDate = TicketSql::ticketDate(row.endDate),
            .productCode = row.productCode,
            .pumbun = row.pumbun,
            .productName = row.productName,
            .lotNo = lot,
            .barcodeNumber = row.opSeqSub,
            .employeeName = row.workerName,
            .bigo = QString(),
            .opSeqSub = row.opSeqSub};
}

namespace TicketSql {

QString palletQty(const QString& productCode) {
    return SqlText()
        .lines({"SELECT B_PM.palette_ea", "FROM B_PRODUCT_MASTER B_PM"})
        .quoted("Where B_PM.product_code = '", productCode)
        .text();
}

QString runQty(const QString& opSeqSub) {
    return runValue("select  p_sm.Qty", opSeqSub);
}

QString runLot(const QString& opSeqSub) {
    return runValue("select  p_sm.lot_no", opSeqSub);
}

QString clear() {
    return SqlText().line("DELETE S_DATAREPORT1").text();
}

QString insertLeft(const TicketValues& v) {
    SqlText s;
    s.lines({"INSERT into S_DATAREPORT1",
             "(",
             "    idx",
             "    ,Process_name",
             "    ,Car_Name",
             "    ,Car_Name3",
             "    ,Qty",
             "    ,Palette_ea",
             "    ,Jakup_Date",
             "    ,Product_code",
             "    ,Pumbun",
             "    ,Product_name",
             "    ,Lot_no",
             "    ,BarCode",
             "    ,employee_name",
             "    ,Bigo",
             "    ,op_seq_sub",
             ")",
             "Values",
             "(",
             "    '1'"});
    // The pointer order must match the column list after idx. The barcode is quoted on its own
    // line because it is wrapped in asterisks, so the list is split around it.
    for (const QString* value : {&v.processName, &v.carName, &v.carName3, &v.qty, &v.paletteEa,
                                 &v.jakupDate, &v.productCode, &v.pumbun, &v.productName, &v.lotNo})
        s.quoted("    ,'", *value);
    // The value goes between "'*" and "*'", so the column holds "*" + run number + "*".
    s.quoted("    ,'*", v.barcodeNumber, "*'");
    for (const QString* value : {&v.employeeName, &v.bigo, &v.opSeqSub})
        s.quoted("    ,'", *value);
    return s.line(" )").text();
}

// Only the columns ending in 2 are set, and carName3 has none, so the right half never writes it.
// It targets idx '1', so it only changes something after insertLeft has made that row.
QString updateRight(const TicketValues& v) {
    SqlText s;
    s.lines({"UPDATE S_DATAREPORT1", "SET"}).quoted("    Process_name2 = '", v.processName);
    const std::pair<const char*, const QString*> columns[] = {
        {"    ,Car_Name2 = '", &v.carName},         {"    ,Qty2 = '", &v.qty},
        {"    ,Palette_ea2 = '", &v.paletteEa},     {"    ,Jakup_Date2 = '", &v.jakupDate},
        {"    ,Product_code2 = '", &v.productCode}, {"    ,Pumbun2 = '", &v.pumbun},
        {"    ,Product_name2 = '", &v.productName}, {"    ,Lot_no2 = '", &v.lotNo}};
    for (const auto& [prefix, value] : columns)
        s.quoted(prefix, *value);
    return s.quoted("    ,BarCode2 = '*", v.barcodeNumber, "*'")
        .quoted("    ,employee_name2 = '", v.employeeName)
        .quoted("    ,Bigo2 = '", v.bigo)
        .quoted("    ,op_seq_sub2 = '", v.opSeqSub)
        .line("    where idx = '1'")
        .text();
}

// joined() is used instead of text() so that the report gets the whole SELECT as one line.
QString reportCommand() {
    return SqlText()
        .line(
            "SELECT Process_Name AS 공정명, Product_Name AS 품명, Car_Name AS 차종명, Car_Name3 AS "
            "차종명3, Pumbun AS 품번, Qty AS [LOT 수량], Palette_ea AS 용기수량, employee_name AS "
            "작업자, Jakup_Date AS 작업일자, Lot_no AS LOT_NO, BarCode AS 바코드, Bigo AS 비고, "
            "Process_Name2 AS 공정명2, Product_Name2 AS 품명2, Car_Name2 AS 차종명2, Pumbun2 AS "
            "품번2, Qty2 AS [LOT 수량2], Palette_ea2 AS 용기수량2, employee_name2 AS 작업자2, "
            "Jakup_Date2 AS 작업일자2, Lot_no2 AS LOT_NO2, BarCode2 AS 바코드2, Bigo2 AS 비고2, "
            "op_seq_sub AS 세부전표번호, op_seq_sub2 AS 세부전표번호2 FROM S_DATAREPORT1")
        .joined();
}

// Only the first ten characters after trimming are read, so "2013-05-10 17:30" still works. Month
// and day stay zero-padded, and the trailing space is kept.
QString ticketDate(const QString& endDate) {
    const QDate d = QDate::fromString(endDate.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return QString();
    return d.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") +
           d.toString(QStringLiteral("MM")) + QStringLiteral("월 ") +
           d.toString(QStringLiteral("dd")) + QStringLiteral("일 ");
}

} // namespace TicketSql
