/*
 * A totals board that compares order quantities with production for the previous day, the current
 * day and the next day. texts() fills the TotalsBoard base with the titles, five column ids, their
 * headers, three group labels, the chart series and the axis range. statement() builds the query
 * for today's date.
 */
#include "boards/frm_s_imgshow_sangsan.h"

#include "core/platform/clock.h"
#include "domain/boards/boardsql.h"

frm_S_ImgSHow_Sangsan::frm_S_ImgSHow_Sangsan(QWidget* parent) : TotalsBoard(texts(), parent) {
    setObjectName(QStringLiteral("frm_S_ImgSHow_Sangsan"));
}

BoardTexts frm_S_ImgSHow_Sangsan::texts() {
    BoardTexts t;
    t.title = QStringLiteral("지시대비 생산현황");
    // The column ids pair with headerTexts by position. Each group label covers one
    // order/production pair, and the last group has only the order column.
    t.colIds = {QStringLiteral("전일지시"), QStringLiteral("전일생산"), QStringLiteral("당일지시"),
                QStringLiteral("당일생산"), QStringLiteral("명일지시")};
    t.headerTexts = {QStringLiteral("지시수량"), QStringLiteral("생산수량"),
                     QStringLiteral("지시수량"), QStringLiteral("생산수량"),
                     QStringLiteral("지시수량")};
    t.groupTexts = {QStringLiteral("전일"), QStringLiteral("당일"), QStringLiteral("명일")};
    t.pointLabels = t.groupTexts;
    t.series0 = QStringLiteral("지시량");
    t.series1 = QStringLiteral("생산량");
    t.chartTitle = QStringLiteral("생산현황");
    // An axis from 0 to 2000 in steps of 200 has ten intervals.
    t.axisMax = 2000;
    t.axisStep = 200;
    // 28500 / 15 = 1900 and 15600 / 15 = 1040.
    t.sizePx = QSize(28500 / 15, 15600 / 15); // 15 twips a pixel
    return t;
}

QString frm_S_ImgSHow_Sangsan::statement() const {
    return BoardSql::sangsan(Clock::today());
}
