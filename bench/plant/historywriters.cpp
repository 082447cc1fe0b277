/*
 * Holds one RowWriter per history table, each with its column list in the order HistoryPlant's
 * chained calls fill them. wip and goods route stock movements through post, which keeps each
 * product's running balance in memory for its ledger and writes a single row with that balance.
 */
#include "bench/plant/historywriters.h"

namespace {
// The two stock ledgers have the same columns.
const std::vector<const char*> kLedgerColumns = {
    "ipgo_no",  "ipgo_no_sub", "culgo_no",   "culgo_no_sub", "product_code",
    "ipgo_su",  "culgo_su",    "culgo_type", "lot_no",       "jego_su",
    "reg_date", "last_date",   "last_time",  "user_id"};
} // namespace

// The column lists fix the positional order. Changing one means changing the matching chain in
// HistoryPlant: for example, plan takes two texts and then 31 day values.
HistoryWriters::HistoryWriters(sqlite3* db)
    : orders(db, "B_JAKUPJISI_MASTER",
             {"prod_no",       "seq",          "sunbun",     "process_code", "equipment_code",
              "cproduct_code", "product_code", "pumbun",     "palette_code", "plan_qty",
              "order_qty",     "qty",          "bad_qty",    "end_yn",       "employee_su",
              "employee_no",   "bom_code",     "juya_gubun", "jisi_date",    "jisi_time",
              "real_jakup",    "last_date",    "last_time",  "user_id"}),
      runs(db, "P_SANGSAN_MASTER",
           {"prod_no",      "seq",     "op_seq",    "op_seq_sub", "process_code", "equipment_code",
            "product_code", "jisiqty", "qty",       "bad_qty",    "sdate",        "stime",
            "edate",        "etime",   "min",       "jisi_date",  "jakup_date",   "employee_su",
            "employee_no",  "lot_no",  "last_date", "last_time",  "user_id"}),
      defects(db, "P_BADQTY",
              {"prod_no", "seq", "op_seq", "op_seq_sub", "processbad_code", "bad_qty",
               "process_code", "equipment_code", "bigo", "product_code", "employee_no", "last_date",
               "last_time", "user_id"}),
      stops(db, "P_BIGADONG",
            {"prod_no", "seq", "op_seq", "op_seq_sub", "bigadong_code", "employee_su", "min",
             "equipment_code", "bigo", "biga_date", "last_date", "last_time", "user_id"}),
      shots(db, "B_METALLIC_COUNT",
            {"op_seq_sub", "mold_no", "product_code", "qty", "jakup_date", "last_date", "last_time",
             "user_id"}),
      sheets(db, "Q_CHOJUNGJONGTEST_RESULT",
             {"prod_no", "seq", "product_code", "process_test_num", "process_test_check",
              "process_test_result", "process_test_select", "process_test_su", "process_tester_id",
              "lot_no", "process_test_date", "process_pass_su", "process_bad_su", "process_num",
              "process_juya", "bigo", "last_date", "last_time", "user_id"}),
      sheetItems(db, "Q_CHOJUNGJONGTEST_RESULT_SUB",
                 {"seq", "process_test_num", "process_test_num_sub", "process_test_date",
                  "product_code", "process_num", "x1", "x2", "x3", "process_test_result_sub",
                  "process_juya", "last_date", "last_time", "user_id"}),
      receipts(db, "M_MATERIAL_IPHA",
               {"ipha_no", "ipha_date", "product_code", "lot_no", "ipha_su"}),
      genealogy(db, "S_LOT_HISTORY",
                {"ipgo_no_sub", "ipgo_product_code", "culgo_no_sub", "culgo_product_code", "lot_no",
                 "culgo_lot_no", "process_code", "equipment_code", "reg_date"}),
      goodsReceipts(db, "P_PRODUCT_IPGO",
                    {"ipgo_no", "ipgo_no_sub", "ipgo_date", "product_code", "lot_no",
                     "operation_no_sub", "ipgo_su", "palette_su", "ipgo_price", "ipgo_price_sum",
                     "bigo", "employee_no", "last_date", "last_time", "user_id"}),
      wipLedger(db, "S_PRODUCT_STORE", kLedgerColumns),
      goodsLedger(db, "P_PRODUCT_STORE", kLedgerColumns),
      plan(db, "S_PRODUCTIONPLAN_MONTH", {"product_code", "productionplan_month",
                                          "day_1",        "day_2",
                                          "day_3",        "day_4",
                                          "day_5",        "day_6",
                                          "day_7",        "day_8",
                                          "day_9",        "day_10",
                                          "day_11",       "day_12",
                                          "day_13",       "day_14",
                                          "day_15",       "day_16",
                                          "day_17",       "day_18",
                                          "day_19",       "day_20",
                                          "day_21",       "day_22",
                                          "day_23",       "day_24",
                                          "day_25",       "day_26",
                                          "day_27",       "day_28",
                                          "day_29",       "day_30",
                                          "day_31"}) {}

// Movements on S_PRODUCT_STORE, balanced separately from the goods ledger.
void HistoryWriters::wip(const QString& no, const QString& product, qint64 qty,
                         const QString& label, const QString& lot, const QString& date,
                         const QString& time, const QString& user) {
    post(wipLedger, m_wipBalance, no, product, qty, label, lot, date, time, user);
}

void HistoryWriters::goods(const QString& no, const QString& product, qint64 qty,
                           const QString& label, const QString& lot, const QString& date,
                           const QString& time, const QString& user) {
    // Movements on P_PRODUCT_STORE, with balances of their own, so a product's WIP and goods
    // balances never mix.
    post(goodsLedger, m_goodsBalance, no, product, qty, label, lot, date, time, user);
}

// A receipt fills the ipgo_ columns, an issue the culgo_ ones; the other pair stays NULL.
void HistoryWriters::post(RowWriter& ledger, QHash<QString, qint64>& balances, const QString& no,
                          const QString& product, qint64 qty, const QString& label,
                          const QString& lot, const QString& date, const QString& time,
                          const QString& user) {
    // operator[] inserts zero for a product seen for the first time. Balances therefore ignore
    // rows that were in the table beforehand, which HistoryPlant::rebalance corrects afterwards.
    qint64& balance = balances[product];
    // Updated before writing, so the row carries the balance after the movement: 0 then +294 gives
    // 294, and -294 brings it back to 0.
    balance += qty;
    const QString sub = no + QStringLiteral("001");
    // A zero quantity counts as a receipt and fills the ipgo_ columns.
    if (qty >= 0)
        ledger.text(no).text(sub).null().null();
    else
        ledger.null().null().text(no).text(sub);
    ledger.text(product);
    // Issues are stored as positive culgo_su, e.g. -294 is written as 294.
    if (qty >= 0)
        ledger.number(qty).null();
    else
        ledger.null().number(-qty);
    // The label goes to culgo_type, and the date fills both reg_date and last_date.
    ledger.text(label).text(lot).number(balance).text(date).text(date).text(time).text(user).row();
}
