/*
 * Writes a synthetic production history into a SQLite plant database that already has its schema
 * and master data. write reads the existing lines, adds machines up to the configured count, then
 * walks every date: it writes month plans on the first date and on each 1st, a day of jobs on
 * every day but Sunday, and a commit at each month's end. Each job's quantities, codes and minutes
 * come from vary() of its day and number, so every run writes the same rows. All rows go through
 * the prepared writers in m_w. At the end, earlier products' ledger balances are recomputed in SQL
 * and ANALYZE runs.
 */
#include "bench/plant/historyplant.h"

#include "bench/plant/historywriters.h"

#include <QMap>

#include <sqlite3.h>

#include <stdexcept>

namespace {
// Runs one or more statements. On failure it frees SQLite's message and throws it as a
// runtime_error, or throws "?" when there is no message. Taking several statements is what lets
// write pass "COMMIT; BEGIN" in one call.
void exec(sqlite3* db, const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

// The rows of a query, each a list of texts.
QList<QStringList> rows(sqlite3* db, const QString& sql) {
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    QList<QStringList> out;
    // A NULL column comes back from sqlite3_column_text as a null pointer and reads as an empty
    // string, so callers test for NULL with isEmpty().
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
        out << row;
    }
    sqlite3_finalize(s);
    return out;
}

// Makes an SQL string literal by doubling inner quotes, e.g. O'K becomes 'O''K'.
QString quoted(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// Zero-pads to at least three digits, e.g. 7 gives "007".
QString three(int n) {
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Turns a minute of the day into HHMM, e.g. 545 gives "0905".
QString hhmm(int minute) {
    return QStringLiteral("%1%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// A fixed spread of the numbers of a run, so every generation writes the same plant.
quint32 vary(quint32 n) {
    // An xor-shift and multiply mix: equal inputs give equal outputs, and neighbouring inputs give
    // unrelated bits.
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    return n ^ (n >> 16);
}

// The processes of the own lines in turn: code and name. Injection and assembly carry the
// codes the monthly report reads them by.
constexpr std::pair<const char*, const char*> kProcesses[] = {
    {"P10", "프레스"}, {"0001", "사출"}, {"0002", "조립"}};
} // namespace

// Only stores the options; no database work happens until write.
HistoryPlant::HistoryPlant(const Options& o) : m_o(o) {}

HistoryPlant::~HistoryPlant() = default;

// Everything after BEGIN runs inside a transaction. readLines must come before addOwnLines,
// because the new lines are numbered after the lines already read. m_w is created only after both,
// so counts stays empty if setup throws.
bool HistoryPlant::write(sqlite3* db, QString* error) {
    try {
        exec(db, QStringLiteral("BEGIN"));
        readLines(db);
        addOwnLines(db);
        m_w = std::make_unique<HistoryWriters>(db);
        // The range is inclusive; if first is after last, no days are written.
        for (QDate d = m_o.first; d <= m_o.last; d = d.addDays(1)) {
            // A history starting mid-month still gets a plan for its first month.
            if (d == m_o.first || d.day() == 1)
                writePlans(d);
            if (d.dayOfWeek() != Qt::Sunday)
                writeDay(d);
            // Commits on the last day of each month and opens the next transaction. A later
            // failure then rolls back only the open month.
            if (d.day() == d.daysInMonth())
                exec(db, QStringLiteral("COMMIT; BEGIN"));
        }
        // The writers' balances start from zero per product and do not see rows already in the
        // ledgers, so products that had such rows get their balances recomputed here.
        rebalance(db, "S_PRODUCT_STORE", m_earlierStock);
        rebalance(db, "P_PRODUCT_STORE", m_earlierGoods);
        exec(db, QStringLiteral("COMMIT"));
        // The planner's statistics a plant in use has, made as the program makes them.
        exec(db, QStringLiteral("ANALYZE"));
        return true;
    } catch (const std::exception& e) {
        // The rollback's result is ignored; it undoes only the transaction that is still open.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

// Empty until write has created the writers.
QList<std::pair<QString, qint64>> HistoryPlant::counts() const {
    if (!m_w)
        return {};
    const HistoryWriters& w = *m_w;
    return {{QStringLiteral("B_JAKUPJISI_MASTER"), w.orders.rows()},
            {QStringLiteral("P_SANGSAN_MASTER"), w.runs.rows()},
            {QStringLiteral("P_BADQTY"), w.defects.rows()},
            {QStringLiteral("P_BIGADONG"), w.stops.rows()},
            {QStringLiteral("B_METALLIC_COUNT"), w.shots.rows()},
            {QStringLiteral("Q_CHOJUNGJONGTEST_RESULT"), w.sheets.rows()},
            {QStringLiteral("Q_CHOJUNGJONGTEST_RESULT_SUB"), w.sheetItems.rows()},
            {QStringLiteral("M_MATERIAL_IPHA"), w.receipts.rows()},
            {QStringLiteral("S_PRODUCT_STORE"), w.wipLedger.rows()},
            {QStringLiteral("S_LOT_HISTORY"), w.genealogy.rows()},
            {QStringLiteral("P_PRODUCT_IPGO"), w.goodsReceipts.rows()},
            {QStringLiteral("P_PRODUCT_STORE"), w.goodsLedger.rows()},
            {QStringLiteral("S_PRODUCTIONPLAN_MONTH"), w.plan.rows()}};
}

// The plant's own lines: each machine with its product, the product's components and the
// process's defect codes.
void HistoryPlant::readLines(sqlite3* db) {
    // Grouping by machine and product makes a machine with two products two lines. The mould is ''
    // when the product has no B_METALLIC row, and writeLosses then writes no shots for that line.
    for (const QStringList& r :
         rows(db, QStringLiteral("SELECT T.equipment_code, T.process_code, T.product_code, "
                                 "IFNULL(M.mold_no, '') FROM B_EQUIPMENT_TIME T LEFT JOIN "
                                 "B_METALLIC M ON M.product_code = T.product_code "
                                 "GROUP BY T.equipment_code, T.product_code"))) {
        Line l{r[0], r[1], r[2], r[3], {}, {}};
        // The components are the BOM rows whose high_bom_code is the product row's bom_code. A
        // usage of 0 or NULL (read as "" and then 0) becomes 1.
        for (const QStringList& b :
             rows(db, QStringLiteral("SELECT C.product_code, CAST(C.usage AS INTEGER) FROM B_BOM "
                                     "P JOIN B_BOM C ON C.high_bom_code = P.bom_code WHERE "
                                     "P.product_code = %1")
                          .arg(quoted(l.product))))
            l.bom.append({b[0], qMax(1, b[1].toInt())});
        m_lines << l;
    }
    // MIN over an empty table is NULL, which reads as "" and falls back to "1001".
    const auto first = rows(db, QStringLiteral("SELECT MIN(employee_no) FROM B_EMPLOYEE"));
    m_worker = first.isEmpty() || first[0][0].isEmpty() ? QStringLiteral("1001") : first[0][0];
    for (const QStringList& r : rows(db, QStringLiteral("SELECT bigadong_code FROM B_BIGADONG")))
        m_stops << r[0];
    // Records which products already have ledger rows, for rebalance at the end.
    for (const QStringList& r :
         rows(db, QStringLiteral("SELECT DISTINCT product_code FROM S_PRODUCT_STORE")))
        m_earlierStock << r[0];
    for (const QStringList& r :
         rows(db, QStringLiteral("SELECT DISTINCT product_code FROM P_PRODUCT_STORE")))
        m_earlierGoods << r[0];
}

// Machines, products, materials, moulds and bills of materials of the lines added, and the
// defect codes of every line's process.
void HistoryPlant::addOwnLines(sqlite3* db) {
    // Numbering continues after the lines already read. For example, with 5 read and lines = 28, n
    // runs from 6 to 28. If at least `lines` lines exist already, nothing is added.
    for (int n = int(m_lines.size()) + 1; n <= m_o.lines; ++n) {
        // Cycles the processes by n: n = 6 gives index 0 ("P10"), 7 gives "0001", 8 gives "0002".
        const auto& [code, processName] = kProcesses[n % 3];
        // For n = 6 this gives machine H06, product HA06, mould MD-HA06, and materials HM06A and
        // HM06B.
        const QString machine = QStringLiteral("H%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString process = QString::fromUtf8(code);
        const QString product = QStringLiteral("HA") + machine.mid(1);
        const QString mould = QStringLiteral("MD-") + product;
        Line l{machine, process, product, mould, {}, {}};
        // The process may already exist or be shared with other lines, hence OR IGNORE. The other
        // inserts are plain INSERTs, so any constraint error in them aborts write.
        exec(db, QStringLiteral("INSERT OR IGNORE INTO B_PROCESS (process_code, process_name) "
                                "VALUES (%1, %2)")
                     .arg(quoted(process), quoted(QString::fromUtf8(processName))));
        // The last address byte is the line count before this line is appended, which is n - 1.
        exec(db,
             QStringLiteral("INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, "
                            "process_code, ipaddress) VALUES (%1, %2, %3, '10.99.0.%4')")
                 .arg(quoted(machine), quoted(QStringLiteral("설비 ") + machine), quoted(process))
                 .arg(m_lines.size()));
        exec(db, QStringLiteral("INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, "
                                "product_code) VALUES (%1, %2, %3)")
                     .arg(quoted(machine), quoted(process), quoted(product)));
        exec(db, QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, "
                                "product_name, type, palette_ea) VALUES (%1, %2, %3, '완제품', 20)")
                     .arg(quoted(product), quoted(QStringLiteral("PN-") + product),
                          quoted(QStringLiteral("부품 ") + product)));
        // The product's own BOM row has no parent; the material rows below point to it, giving the
        // shape that readLines' join reads.
        exec(db, QStringLiteral("INSERT INTO B_BOM (bom_code, product_code, usage) VALUES (%1, "
                                "%2, 1)")
                     .arg(quoted(QStringLiteral("B") + product), quoted(product)));
        exec(db, QStringLiteral("INSERT INTO B_METALLIC (mold_no, product_code) VALUES (%1, %2)")
                     .arg(quoted(mould), quoted(product)));
        for (const char* part : {"A", "B"}) {
            const QString material = QStringLiteral("HM") + machine.mid(1) + QLatin1String(part);
            exec(db, QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, "
                                    "product_name, type, unit_code) VALUES (%1, %2, '자재', "
                                    "'원자재', 'EA')")
                         .arg(quoted(material), quoted(QStringLiteral("PN-") + material)));
            exec(db, QStringLiteral("INSERT INTO B_BOM (bom_code, high_bom_code, product_code, "
                                    "usage) VALUES (%1, %2, %3, 1)")
                         .arg(quoted(QStringLiteral("B") + material),
                              quoted(QStringLiteral("B") + product), quoted(material)));
            // The BOM is filled here directly because readLines has already run.
            l.bom.append({material, 1});
        }
        m_lines << l;
    }
    // Defect codes are loaded for both read and added lines. The process's own codes from
    // B_PROCESSBAD1 are used first, otherwise every code in B_PROCESSBAD. If both are empty, the
    // line writes no defect rows.
    for (Line& l : m_lines) {
        for (const QStringList& r :
             rows(db, QStringLiteral("SELECT processbad_code FROM B_PROCESSBAD1 WHERE "
                                     "process_code = %1")
                          .arg(quoted(l.process))))
            l.defects << r[0];
        if (l.defects.isEmpty())
            for (const QStringList& r :
                 rows(db, QStringLiteral("SELECT processbad_code FROM B_PROCESSBAD")))
                l.defects << r[0];
    }
}

// The month's plan of every product: a line's jobs of a day at 300 pieces each, Sundays off.
void HistoryPlant::writePlans(const QDate& anyDay) {
    // Writes one row per line, so lines sharing a product write repeated rows for it. perDay
    // example: 140 / 28 = 5 jobs, times 300 = 1500.
    const QDate first(anyDay.year(), anyDay.month(), 1);
    const qint64 perDay = qMax(1, m_o.runsPerDay / int(m_lines.size())) * 300;
    for (const Line& l : m_lines) {
        RowWriter& plan = m_w->plan;
        plan.text(l.product).text(first.toString(QStringLiteral("yyyy-MM")));
        for (int d = 1; d <= 31; ++d) {
            const QDate day = first.addDays(d - 1);
            // All 31 day columns are always filled; days past the month's end are NULL, e.g.
            // day_29 to day_31 in a 28-day February.
            if (d > first.daysInMonth())
                plan.null();
            else
                plan.number(day.dayOfWeek() == Qt::Sunday ? 0 : perDay);
        }
        plan.row();
    }
}

// Every job of a day: the material lots received in the morning for the day's need, then
// each job's rows and postings in the order it ended.
void HistoryPlant::writeDay(const QDate& day) {
    // Jobs interleave the lines: slot k of every line comes before slot k+1. With perLine 5, the
    // starts are minute 0, 266, 532, 798 and 1064. Good output is 280 to 294 pieces and bad output
    // 0 to 5.
    HistoryWriters& w = *m_w;
    const QString date = day.toString(Qt::ISODate);
    const QString compact = day.toString(QStringLiteral("yyyyMMdd"));
    const int perLine = qMax(1, m_o.runsPerDay / int(m_lines.size()));
    QList<Job> jobs;
    QMap<QString, qint64> need;
    for (int k = 0; k < perLine; ++k)
        for (const Line& l : m_lines) {
            const int number = int(jobs.size()) + 1;
            // The hash key depends only on the day and the job number, so the same job gets the
            // same facts in every generation.
            const quint32 h = vary(quint32(day.toJulianDay()) * 1000U + quint32(number));
            Job j{&l, number, k * 1330 / perLine, 280 + int(h % 15), int(h / 7 % 6), h};
            for (const auto& [material, usage] : l.bom)
                need[material] += qint64(usage) * (j.good + j.bad);
            jobs << j;
        }
    // QMap iterates in key order, so receipts are written sorted by material.
    for (auto it = need.cbegin(); it != need.cend(); ++it) {
        const QString no = QStringLiteral("MI") + compact + QLatin1Char('-') + it.key();
        // postJob builds the same material-yyyyMMdd string when issuing, so every issue draws from
        // this receipt's lot.
        const QString lot = it.key() + QLatin1Char('-') + compact;
        w.receipts.text(no).text(date).text(it.key()).text(lot).number(it.value()).row();
        // Booked at 06:00, before any job of the day.
        w.wip(no, it.key(), it.value(), QStringLiteral("자재입고"), lot, date,
              QStringLiteral("060000"), m_worker);
    }
    Shipments shipped;
    for (const Job& j : jobs)
        writeJob(j, day, shipped);
    // The day's finished goods leave the same evening.
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
        w.goods(QStringLiteral("SH") + compact + QLatin1Char('-') + it.key().first, it.key().first,
                -it.value(), QStringLiteral("제품출하"), it.key().second, date,
                QStringLiteral("235900"), m_worker);
}

// The numbers, times and lot of a job, as every row of it writes them.
HistoryPlant::Facts HistoryPlant::factsOf(const Job& j, const QDate& day) {
    // Uses no member state. Example: 2024-01-05 and job 7 give prodNo "20240105007" and seq
    // "20240105007001". The end is start plus 40 to 59 minutes. A start before 08:00 or from 20:00
    // is night, with shift "0" and lot ".../B". With perLine 5, starts 0 and 266 are night and
    // 532, 798 and 1064 are day.
    Facts f;
    f.date = day.toString(Qt::ISODate);
    f.compact = day.toString(QStringLiteral("yyyyMMdd"));
    f.prodNo = f.compact + three(j.number);
    f.seq = f.prodNo + QStringLiteral("001");
    f.end = j.start + 40 + int(j.h / 5 % 20);
    f.night = j.start < 8 * 60 || j.start >= 20 * 60;
    f.shift = f.night ? QStringLiteral("0") : QStringLiteral("1");
    f.lot = f.compact + (f.night ? QStringLiteral("/B") : QStringLiteral("/A"));
    f.time = hhmm(f.end) + QStringLiteral("00");
    return f;
}

// The order, its run, defects, downtime, mould shots, inspection sheet and postings.
void HistoryPlant::writeJob(const Job& j, const QDate& day, Shipments& shipped) {
    // The facts are computed once, so every row of the job shares its numbers, lot and times.
    const Facts f = factsOf(j, day);
    writeOrder(j, f);
    writeLosses(j, f);
    writeSheet(j, f);
    postJob(j, f, shipped);
}

// The chain is positional and must follow the column list of orders in HistoryWriters: the product
// fills cproduct_code and product_code, 300 fills plan_qty and order_qty, and end_yn is "3".
void HistoryPlant::writeOrder(const Job& j, const Facts& f) {
    HistoryWriters& w = *m_w;
    const Line& l = *j.line;
    w.orders.text(f.prodNo)
        .text(f.seq)
        .number(1)
        .text(l.process)
        .text(l.machine)
        .text(l.product)
        .text(l.product)
        .text(QStringLiteral("PN-") + l.product)
        .text(QString())
        .number(300)
        .number(300)
        .number(j.good)
        .number(j.bad)
        .text(QStringLiteral("3"))
        .number(1)
        .text(m_worker)
        .text(QStringLiteral("BOM-") + l.product)
        .text(f.shift)
        .text(f.date)
        .text(hhmm(j.start))
        .text(QStringLiteral("0"))
        .text(f.date)
        .text(QStringLiteral("063000"))
        .text(m_worker)
        .row();
    // Positional to the runs columns: prodNo and seq fill op_seq and op_seq_sub again, and min is
    // end - start.
    w.runs.text(f.prodNo)
        .text(f.seq)
        .text(f.prodNo)
        .text(f.seq)
        .text(l.process)
        .text(l.machine)
        .text(l.product)
        .number(300)
        .number(j.good)
        .number(j.bad)
        .text(f.date)
        .text(hhmm(j.start))
        .text(f.date)
        .text(hhmm(f.end))
        .number(f.end - j.start)
        .text(f.date)
        .text(f.date)
        .number(1)
        .text(m_worker)
        .text(f.lot)
        .text(f.date)
        .text(f.time)
        .text(m_worker)
        .row();
}

// Defects, downtime and mould shots.
void HistoryPlant::writeLosses(const Job& j, const Facts& f) {
    HistoryWriters& w = *m_w;
    const Line& l = *j.line;
    // Splits the bad pieces into two rows, the first taking the odd one: 5 gives 3 and 2, 1 gives
    // only 1, and 0 gives no row. The two codes are neighbours in the list, or the same code when
    // the list has one.
    for (int i = 0; i < 2 && !l.defects.isEmpty(); ++i) {
        const qint64 qty = i == 0 ? (j.bad + 1) / 2 : j.bad / 2;
        if (qty > 0)
            w.defects.text(QString())
                .text(QString())
                .text(f.prodNo)
                .text(f.seq)
                .text(l.defects[int((j.h / 11 + quint32(i)) % quint32(l.defects.size()))])
                .number(qty)
                .text(l.process)
                .text(l.machine)
                .text(QString())
                .text(l.product)
                .text(m_worker)
                .text(f.date)
                .text(f.time)
                .text(m_worker)
                .row();
    }
    // Writes one or two stops depending on h / 13 % 2, lasting 10 to 40 minutes, with 5 more for
    // the second. Nothing is written when there are no stop codes.
    for (int i = 0; i < 1 + int(j.h / 13 % 2) && !m_stops.isEmpty(); ++i)
        w.stops.text(QString())
            .text(QString())
            .text(f.prodNo)
            .text(f.seq)
            .text(m_stops[int((j.h / 17 + quint32(i) * 3) % quint32(m_stops.size()))])
            .number(1)
            .number(10 + int(j.h / 19 % 31) + i * 5)
            .text(l.machine)
            .text(QString())
            .text(f.date)
            .text(f.date)
            .text(f.time)
            .text(m_worker)
            .row();
    // Counts good plus bad pieces as shots.
    if (!l.mould.isEmpty())
        w.shots.text(f.seq)
            .text(l.mould)
            .text(l.product)
            .number(j.good + j.bad)
            .text(f.date)
            .text(f.date)
            .text(f.time)
            .text(m_worker)
            .row();
}

// The inspection sheet: first, middle and last article of three items.
void HistoryPlant::writeSheet(const Job& j, const Facts& f) {
    // Writes one header row and three item rows numbered QS-<product>-01 to -03. process_juya is 1
    // for a day job and 0 for a night one.
    HistoryWriters& w = *m_w;
    const Line& l = *j.line;
    const QString standard = QStringLiteral("QS-") + l.product;
    w.sheets.text(QString())
        .text(f.seq)
        .text(l.product)
        .text(standard)
        .text(QStringLiteral("1"))
        .text(QStringLiteral("1"))
        .text(QStringLiteral("0"))
        .number(3)
        .text(m_worker)
        .text(QString())
        .text(f.date)
        .number(3)
        .number(0)
        .text(f.prodNo)
        .number(f.night ? 0 : 1)
        .text(QString())
        .text(f.date)
        .text(f.time)
        .text(m_worker)
        .row();
    for (int i = 1; i <= 3; ++i)
        w.sheetItems.text(f.seq)
            .text(standard)
            .text(standard + QStringLiteral("-0") + QString::number(i))
            .text(f.date)
            .text(l.product)
            .text(f.prodNo)
            .text(QStringLiteral("12.1"))
            .text(QStringLiteral("12.0"))
            .text(QStringLiteral("11.9"))
            .text(QStringLiteral("합격"))
            .number(f.night ? 0 : 1)
            .text(f.date)
            .text(f.time)
            .text(m_worker)
            .row();
}

// What the end of a job posts: the output received, each material issued from the day's
// lot with its genealogy row, and the finished product moved into stock.
void HistoryPlant::postJob(const Job& j, const Facts& f, Shipments& shipped) {
    // WIP postings run in this order: output received (+good), each material issued, then the
    // output issued to the product (-good). The product's WIP balance therefore nets to zero, and
    // the goods ledger receives the good pieces.
    HistoryWriters& w = *m_w;
    const Line& l = *j.line;
    const QString& runNo = f.prodNo;
    w.wip(runNo, l.product, j.good, QStringLiteral("재공품추가"), f.lot, f.date, f.time, m_worker);
    for (const auto& [material, usage] : l.bom) {
        // Must equal the lot string writeDay received under, or the issue would draw from a lot
        // that was never received.
        const QString materialLot = material + QLatin1Char('-') + f.compact;
        w.wip(runNo, material, -qint64(usage) * (j.good + j.bad), QStringLiteral("재공품소모"),
              materialLot, f.date, f.time, m_worker);
        w.genealogy.text(f.seq)
            .text(l.product)
            .text(QString())
            .text(material)
            .text(f.lot)
            .text(materialLot)
            .text(l.process)
            .text(l.machine)
            .text(f.date)
            .row();
    }
    w.wip(runNo, l.product, -j.good, QStringLiteral("제품투입"), f.lot, f.date, f.time, m_worker);
    w.goodsReceipts.text(runNo)
        .text(f.seq)
        .text(f.date)
        .text(l.product)
        .text(f.lot)
        .text(f.seq)
        .number(j.good)
        .number(0)
        .number(0)
        .number(0)
        .text(QString())
        .text(m_worker)
        .text(f.date)
        .text(f.time)
        .text(m_worker)
        .row();
    w.goods(runNo, l.product, j.good, QStringLiteral("제품입고"), f.lot, f.date, f.time, m_worker);
    shipped[{l.product, f.lot}] += j.good;
}

// Running balances of the products that had rows before the history: every row's balance
// again as the sum of the product's movements up to it, in date order.
void HistoryPlant::rebalance(sqlite3* db, const char* table, const QStringList& products) {
    // With no products there is nothing to update, and the IN list would be empty.
    QStringList list;
    for (const QString& p : products)
        list << quoted(p);
    if (list.isEmpty())
        return;
    // A window sum per product, ordered by reg_date and then idx, over earlier rows and ours
    // alike. For example, +10 then -4 gives balances 10 and 6.
    exec(db, QStringLiteral("UPDATE %1 AS T SET jego_su = R.balance FROM (SELECT idx, "
                            "SUM(IFNULL(ipgo_su, 0) - IFNULL(culgo_su, 0)) OVER (PARTITION BY "
                            "product_code ORDER BY reg_date, idx) AS balance FROM %1 WHERE "
                            "product_code IN (%2)) AS R WHERE T.idx = R.idx")
                 .arg(QString::fromLatin1(table), list.join(QLatin1Char(','))));
}
