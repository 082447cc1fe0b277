/*
 * Simulates a plant in memory from a seeded generator and writes what it simulated into SQLite
 * tables. The constructor builds products on four levels with random bills of materials, then
 * produces finished runs; each post() of a run draws components oldest piece first from
 * per-product stock, recursively producing or receiving whatever is short, and records ledger
 * movements, lot genealogy, material receipts and goods. Callers can read these member lists
 * without the database; write() then inserts master data, runs, ledger, history, receipts and
 * shipments in one transaction.
 */
#include "bench/trace/syntheticplant.h"

#include <QSet>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Movement types written to culgo_type: a run's output, a component consumed by a run, a finished
// lot moved to goods, and a material receipt.
const QString kReceipt = QStringLiteral("재공품추가");
const QString kIssue = QStringLiteral("재공품소모");
const QString kToGoods = QStringLiteral("제품투입");
const QString kMaterialIn = QStringLiteral("자재입고");
// Indexed by product level; produce() and write() read only levels 1 to 3, since level 0 products
// are received, never produced.
const char* const kProcesses[] = {"", "1000", "0001", "0002"};

// One prepared INSERT, run once per row of values.
class Insert {
public:
    Insert(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Insert() { sqlite3_finalize(m_stmt); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    // Binds values in order to parameters 1, 2, …: a QVariant with no value as NULL, Int or
    // LongLong as integer, Double as real, anything else as its UTF-8 string. False when preparing
    // failed or the step does not end with SQLITE_DONE.
    bool operator()(std::initializer_list<QVariant> values) {
        if (!m_stmt)
            return false;
        // The previous call left the statement stepped, so it must be reset before rebinding;
        // bindings are not cleared, so each call must pass every parameter.
        sqlite3_reset(m_stmt);
        int i = 0;
        for (const QVariant& v : values) {
            ++i;
            if (v.isNull()) {
                sqlite3_bind_null(m_stmt, i);
            } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
                sqlite3_bind_int64(m_stmt, i, v.toLongLong());
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(m_stmt, i, v.toDouble());
            } else {
                const QByteArray utf8 = v.toString().toUtf8();
                // SQLITE_TRANSIENT because utf8 dies at the end of this iteration.
                sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
        }
        return sqlite3_step(m_stmt) == SQLITE_DONE;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Zero becomes NULL so a ledger row shows only its received or its issued side; other quantities
// are stored as whole numbers, dropping any fraction.
QVariant orNull(double v) {
    return v == 0 ? QVariant() : QVariant(qint64(v));
}

} // namespace

// Twenty finished runs share a day, so run i falls on day i / 20: 100 runs cover days 0 to 4. Each
// run takes 50 to 199 pieces of a random finished product; about half also get a shipment of half
// that quantity dated the next day.
SyntheticPlant::SyntheticPlant(const Options& o) : m_o(o), m_random(o.seed) {
    makeProducts();
    // One stock queue per product, indexed like m_products; it must exist before produce() draws
    // from it.
    m_stock.resize(m_products.size());
    const int perDay = 20;
    // Finished products follow materials and both semi levels in m_products, so this is the first
    // finished index.
    const int firstFinished = m_o.materials + m_o.semis1 + m_o.semis2;
    for (int i = 0; i < m_o.finishedRuns; ++i) {
        const int d = i / perDay;
        const int product = firstFinished + pick(m_o.finished);
        const qint64 qty = 50 + pick(150);
        produce(product, qty, d);
        if (pick(2) == 0)
            m_shipments.append(
                {QStringLiteral("SH%1").arg(m_shipments.size() + 1, 7, 10, QLatin1Char('0')),
                 m_products[size_t(product)].code, day(d + 1), qty / 2});
    }
}

void SyntheticPlant::makeProducts() {
    // Codes are the prefix and a three-digit index, e.g. the third level 1 product is S002; adding
    // levels in order keeps each level one contiguous index range.
    const auto add = [this](const char* prefix, int count, int level) {
        for (int i = 0; i < count; ++i)
            m_products.push_back(
                {QString::fromLatin1(prefix) + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                 level,
                 {}});
    };
    add("M", m_o.materials, 0);
    add("S", m_o.semis1, 1);
    add("T", m_o.semis2, 2);
    add("F", m_o.finished, 3);
    // Start index and size of each level's range, so pick() can draw a random product of a given
    // level.
    const int firstOf[] = {0, m_o.materials, m_o.materials + m_o.semis1,
                           m_o.materials + m_o.semis1 + m_o.semis2};
    const int countOf[] = {m_o.materials, m_o.semis1, m_o.semis2, m_o.finished};
    // Each non-material gets one or two draws from the level below, on levels 2 and 3 half the
    // time a material, and on level 3 a third of the time a level 1 part. Components always come
    // from lower levels, so bills have no cycles and the recursion through ensureStock ends.
    for (Product& p : m_products) {
        if (p.level == 0)
            continue;
        QSet<int> used;
        // A product drawn twice is skipped, not merged, so there may be fewer components than
        // draws; each kept one needs 1 or 2 units per piece.
        const auto component = [&](int level) {
            const int c = firstOf[level] + pick(countOf[level]);
            if (!used.contains(c)) {
                used.insert(c);
                p.bom.append({c, 1 + pick(2)});
            }
        };
        const int direct = 1 + pick(2);
        for (int i = 0; i < direct; ++i)
            component(p.level - 1);
        if (p.level >= 2 && pick(2) == 0)
            component(0); // bolts and springs straight into an upper level
        if (p.level == 3 && pick(3) == 0)
            component(1);
    }
}

QString SyntheticPlant::day(int d) const {
    return m_o.firstDay.addDays(d).toString(QStringLiteral("yyyy-MM-dd"));
}

// Run numbers are the day as yyyyMMdd followed by a six-digit count within that day, so the third
// run of a day ends in 000003; the list of counts grows on demand.
QString SyntheticPlant::nextRun(int d) {
    while (m_runsPerDay.size() <= d)
        m_runsPerDay.append(0);
    const int n = ++m_runsPerDay[d];
    return m_o.firstDay.addDays(d).toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// The lot name combines the day, product code and a running receipt count, and the lot is split
// into palletsPerLot rows: 1000 over 3 pallets gives 333, 333 and the remaining 334. Below the
// pallet count each row takes 1 and the loop stops when nothing is left, e.g. 2 over 3 gives two
// rows. Stock gets one piece of the whole quantity.
void SyntheticPlant::receiveMaterial(int product, qint64 qty, int d) {
    const Product& p = m_products[size_t(product)];
    const QString lot = QStringLiteral("L%1-%2-%3")
                            .arg(m_o.firstDay.addDays(d).toString(QStringLiteral("yyMMdd")), p.code)
                            .arg(++m_lotsReceived);
    const QString no = QStringLiteral("MI%1").arg(m_lotsReceived, 8, 10, QLatin1Char('0'));
    qint64 left = qty;
    for (int i = 0; i < m_o.palletsPerLot && left > 0; ++i) {
        const qint64 part =
            i + 1 == m_o.palletsPerLot ? left : std::max<qint64>(1, qty / m_o.palletsPerLot);
        left -= part;
        m_ledger.append(LedgerRow{m_ledger.size() + 1, p.code, lot,
                                  no + QStringLiteral("-%1").arg(i + 1), QString(), double(part), 0,
                                  kMaterialIn});
        m_ledgerDates.append(day(d));
        m_materialReceipts.append(Receipt{no, day(d), LotKey{p.code, lot}, part});
    }
    m_stock[size_t(product)].push_back(Piece{lot, qty});
}

// Acts only when the pieces held sum below qty. Materials are received as the larger of the
// shortfall and 500 to 1999; other levels are produced for the shortfall plus up to half again,
// e.g. missing 10 gives 10 to 15, leaving stock for later runs.
void SyntheticPlant::ensureStock(int product, qint64 qty, int d) {
    qint64 have = 0;
    for (const Piece& piece : m_stock[size_t(product)])
        have += piece.qty;
    if (have >= qty)
        return;
    const qint64 missing = qty - have;
    if (m_products[size_t(product)].level == 0)
        receiveMaterial(product, std::max<qint64>(missing, 500 + pick(1500)), d);
    else
        produce(product, missing + pick(int(missing / 2) + 1), d);
}

// The made lot is keyed by day, shift letter and product, so runs of one product on one day and
// shift share a lot. Machine and worker codes come from the same ranges write() inserts as master
// data.
void SyntheticPlant::produce(int product, qint64 qty, int d) {
    const Product& p = m_products[size_t(product)];
    Run r;
    r.run = nextRun(d);
    r.shift = pick(2) == 0 ? QStringLiteral("1") : QStringLiteral("0");
    r.made = LotKey{p.code, m_o.firstDay.addDays(d).toString(QStringLiteral("yyyyMMdd")) +
                                (r.shift == QLatin1String("1") ? QStringLiteral("/A-")
                                                               : QStringLiteral("/B-")) +
                                p.code};
    r.date = day(d);
    r.process = QString::fromLatin1(kProcesses[p.level]);
    r.machine = QStringLiteral("MC%1%2").arg(p.level).arg(pick(5));
    r.worker = QStringLiteral("W%1").arg(pick(20), 2, 10, QLatin1Char('0'));
    r.qty = qty;
    // A middle end for part of the run, then the end for the rest.
    const qint64 middle = qty >= 4 && pick(2) == 0 ? qty / 3 : 0;
    if (middle > 0)
        post(r, product, middle);
    post(r, product, qty - middle);
    // Appended after posting, so runs made for components of this run come earlier in m_runs.
    m_runs.append(r);
}

void SyntheticPlant::post(const Run& r, int product, qint64 qty) {
    const Product& p = m_products[size_t(product)];
    // The day offset is recovered from the run's date text so shortages are filled on the run's
    // own day.
    const int d = int(m_o.firstDay.daysTo(QDate::fromString(r.date, QStringLiteral("yyyy-MM-dd"))));
    // Each component's need is qty times units per piece; ensureStock runs first so the loop
    // always finds a front piece. Pieces are consumed oldest first, each one touched giving an
    // issue row and a history row linking the made lot to it: need 5 against pieces of 3 and 4
    // issues 3, then 2.
    for (const auto& [component, units] : p.bom) {
        qint64 need = qty * units;
        ensureStock(component, need, d);
        std::deque<Piece>& stock = m_stock[size_t(component)];
        const QString& code = m_products[size_t(component)].code;
        while (need > 0) {
            Piece& front = stock.front();
            const qint64 take = std::min(front.qty, need);
            m_ledger.append(LedgerRow{m_ledger.size() + 1, code, front.lot, QString(), r.run, 0,
                                      double(take), kIssue});
            m_ledgerDates.append(r.date);
            m_history.append(HistoryRow{r.run, r.made, LotKey{code, front.lot}});
            need -= take;
            front.qty -= take;
            if (front.qty == 0)
                stock.pop_front();
        }
    }
    // The output is booked as a receipt; finished lots are also booked out as goods at once and
    // never enter stock, so later runs only draw lower levels.
    m_ledger.append(LedgerRow{m_ledger.size() + 1, p.code, r.made.lot, r.run, QString(),
                              double(qty), 0, kReceipt});
    m_ledgerDates.append(r.date);
    if (p.level == 3) {
        m_ledger.append(LedgerRow{m_ledger.size() + 1, p.code, r.made.lot, QString(), r.run, 0,
                                  double(qty), kToGoods});
        m_ledgerDates.append(r.date);
        m_goods.append(Receipt{r.run, r.date, r.made, qty});
        return;
    }
    // A second post of this run, or another run with the same lot key, adds to that piece rather
    // than queuing a new one.
    std::deque<Piece>& own = m_stock[size_t(product)];
    const auto same = std::find_if(own.begin(), own.end(),
                                   [&](const Piece& piece) { return piece.lot == r.made.lot; });
    if (same != own.end())
        same->qty += qty;
    else
        own.push_back(Piece{r.made.lot, qty});
}

// Lots in the order of their first receipt, each once; issue rows have received 0 and are skipped.
QList<LotKey> SyntheticPlant::lots() const {
    QList<LotKey> out;
    QSet<LotKey> seen;
    for (const LedgerRow& row : m_ledger) {
        const LotKey k{row.product, row.lot};
        if (row.received > 0 && !seen.contains(k)) {
            seen.insert(k);
            out.append(k);
        }
    }
    return out;
}

// Every insert runs inside one transaction; a failure stores the table name with SQLite's message
// and rolls back. Each block scopes its statements, finalising them when it ends.
bool SyntheticPlant::write(sqlite3* db, QString* error) const {
    const auto fail = [&](const char* what) {
        *error = QString::fromLatin1(what) + QStringLiteral(": ") +
                 QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    {
        Insert product(db,
                       "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, type) "
                       "VALUES (?, ?, ?, ?)");
        for (const Product& p : m_products)
            if (!product({p.code, QStringLiteral("P-") + p.code, QStringLiteral("부품 ") + p.code,
                          p.level == 3 ? QStringLiteral("완제품") : QStringLiteral("반제품")}))
                return fail("B_PRODUCT_MASTER");
        Insert process(db, "INSERT INTO B_PROCESS (process_code, process_name) VALUES (?, ?)");
        Insert machine(db, "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code) "
                           "VALUES (?, ?, ?)");
        // Three processes, one per produced level, with five machines each, MC<level>0 to
        // MC<level>4, matching produce()'s draws.
        for (int level = 1; level <= 3; ++level) {
            const QString code = QString::fromLatin1(kProcesses[level]);
            if (!process({code, QStringLiteral("공정 ") + code}))
                return fail("B_PROCESS");
            for (int m = 0; m < 5; ++m)
                if (!machine({QStringLiteral("MC%1%2").arg(level).arg(m),
                              QStringLiteral("설비 %1-%2").arg(level).arg(m), code}))
                    return fail("B_EQUIPMENT");
        }
        Insert worker(db, "INSERT INTO B_EMPLOYEE (employee_no, employee_name) VALUES (?, ?)");
        for (int w = 0; w < 20; ++w)
            if (!worker({QStringLiteral("W%1").arg(w, 2, 10, QLatin1Char('0')),
                         QStringLiteral("작업자%1").arg(w)}))
                return fail("B_EMPLOYEE");
    }
    {
        Insert order(db, "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, product_code, "
                         "equipment_code, juya_gubun) VALUES (?, ?, ?, ?, ?)");
        Insert run(db, "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, "
                       "process_code, equipment_code, product_code, qty, jakup_date, edate, "
                       "employee_no, lot_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const Run& r : m_runs) {
            // The first 11 characters of the run number fill prod_no and op_seq, the whole number
            // seq and op_seq_sub.
            const QString prodNo = r.run.left(11);
            if (!order({prodNo, r.run, r.made.product, r.machine, r.shift}))
                return fail("B_JAKUPJISI_MASTER");
            if (!run({prodNo, r.run, prodNo, r.run, r.process, r.machine, r.made.product, r.qty,
                      r.date, r.date, r.worker, r.made.lot}))
                return fail("P_SANGSAN_MASTER");
        }
    }
    {
        Insert ledger(db, "INSERT INTO S_PRODUCT_STORE (ipgo_no, ipgo_no_sub, culgo_no, "
                          "culgo_no_sub, product_code, ipgo_su, culgo_su, culgo_type, lot_no, "
                          "jego_su, reg_date, last_date, last_time, user_id) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '080000', 'BENCH')");
        // A running balance per product in ledger order becomes jego_su: a receipt of 300 then an
        // issue of 120 give 300 and 180. Rows carry their receipt number or consuming run, each
        // with its 11-character prefix; empty ones become NULL.
        QHash<QString, qint64> balance;
        for (qsizetype i = 0; i < m_ledger.size(); ++i) {
            const LedgerRow& r = m_ledger[i];
            const qint64 b = balance[r.product] += qint64(r.received) - qint64(r.issued);
            const QVariant in =
                r.receiptRun.isEmpty() ? QVariant() : QVariant(r.receiptRun.left(11));
            const QVariant out = r.issueRun.isEmpty() ? QVariant() : QVariant(r.issueRun.left(11));
            if (!ledger({in, r.receiptRun.isEmpty() ? QVariant() : QVariant(r.receiptRun), out,
                         r.issueRun.isEmpty() ? QVariant() : QVariant(r.issueRun), r.product,
                         orNull(r.received), orNull(r.issued), r.type, r.lot, b, m_ledgerDates[i],
                         m_ledgerDates[i]}))
                return fail("S_PRODUCT_STORE");
        }
        Insert history(db, "INSERT INTO S_LOT_HISTORY (ipgo_no_sub, ipgo_product_code, "
                           "culgo_no_sub, culgo_product_code, lot_no, culgo_lot_no, process_code, "
                           "equipment_code, reg_date) VALUES (?, ?, '', ?, ?, ?, ?, ?, ?)");
        // Run numbers are unique per day and count, so each history row finds the run that
        // consumed its piece, adding process, machine and date.
        QHash<QString, const Run*> runs;
        for (const Run& r : m_runs)
            runs.insert(r.run, &r);
        for (const HistoryRow& h : m_history) {
            const Run* r = runs.value(h.run);
            if (!history({h.run, h.made.product, h.consumed.product, h.made.lot, h.consumed.lot,
                          r->process, r->machine, r->date}))
                return fail("S_LOT_HISTORY");
        }
    }
    {
        Insert receipt(db, "INSERT INTO M_MATERIAL_IPHA (ipha_no, ipha_date, product_code, lot_no, "
                           "ipha_su) VALUES (?, ?, ?, ?, ?)");
        for (const Receipt& r : m_materialReceipts)
            if (!receipt({r.no, r.date, r.lot.product, r.lot.lot, r.qty}))
                return fail("M_MATERIAL_IPHA");
        Insert goods(db, "INSERT INTO P_PRODUCT_IPGO (ipgo_no, ipgo_no_sub, ipgo_date, "
                         "product_code, lot_no, operation_no_sub, ipgo_su) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?)");
        Insert store(db, "INSERT INTO P_PRODUCT_STORE (ipgo_no, ipgo_no_sub, product_code, "
                         "ipgo_su, culgo_type, lot_no, jego_su, reg_date, last_date, last_time, "
                         "user_id) VALUES (?, ?, ?, ?, '제품입고', ?, ?, ?, ?, '080000', 'BENCH')");
        QHash<QString, qint64> balance;
        // Each goods receipt goes to both P_PRODUCT_IPGO and P_PRODUCT_STORE with a running
        // balance per product; a failure in either is reported as P_PRODUCT_IPGO.
        for (const Receipt& r : m_goods) {
            const qint64 b = balance[r.lot.product] += r.qty;
            if (!goods({r.no.left(11), r.no, r.date, r.lot.product, r.lot.lot, r.no, r.qty}) ||
                !store({r.no.left(11), r.no, r.lot.product, r.qty, r.lot.lot, b, r.date, r.date}))
                return fail("P_PRODUCT_IPGO");
        }
        Insert ship(db,
                    "INSERT INTO P_PRODUCT_CULHA (culha_no, product_code, culha_date, culha_su) "
                    "VALUES (?, ?, ?, ?)");
        for (const Shipment& s : m_shipments)
            if (!ship({s.no, s.product, s.date, s.qty}))
                return fail("P_PRODUCT_CULHA");
    }
    // ANALYZE runs only if COMMIT succeeds, refreshing the planner's statistics for the filled
    // tables.
    if (sqlite3_exec(db, "COMMIT; ANALYZE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("COMMIT");
    return true;
}
