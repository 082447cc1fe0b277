/*
 * Tests LotTrace against the synthetic plant's own records. expectedEdges rebuilds, with a
 * breadth-first walk over the generator's history rows, the edge set a trace of a given depth must
 * return. The parameterized test compares that set with traces of random lots on both backends,
 * and also checks per-lot received and issued totals from the ledger. The fixture tests use the
 * embedded backend and cover input parsing, where each direction's tree ends, the output kinds and
 * JSON shape, and how depth bounds the walk.
 */
#include "domain/trace/lottrace.h"
#include "domain/trace/traceoutput.h"
#include "tests/domain/trace/syntheticfixture.h"

#include <QJsonArray>
#include <QQueue>
#include <QSet>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// The edges a walk of `depth` levels finds, from the generator's own genealogy records.
QList<TraceEdge> expectedEdges(const SyntheticPlant& plant, const LotKey& root, bool backward,
                               int depth) {
    // Indexes history rows by the lot a step leaves from. A backward step goes from the made lot
    // to what it consumed; a forward step goes from the consumed lot to what it made.
    QHash<LotKey, QList<HistoryRow>> next;
    for (const HistoryRow& h : plant.history())
        next[backward ? h.made : h.consumed].append(h);
    // level holds each lot's distance from the root and also serves as the visited set. A lot
    // reached twice is queued once and keeps its first, shortest distance.
    QHash<LotKey, int> level{{root, 0}};
    QQueue<LotKey> queue{{root}};
    QSet<TraceEdge> edges;
    while (!queue.isEmpty()) {
        const LotKey k = queue.dequeue();
        // A lot at the limit adds no edges. With depth 0 even the root is skipped and the result
        // is empty; with depth 1 only the root's own history rows count.
        if (level[k] >= depth)
            continue;
        for (const HistoryRow& h : next.value(k)) {
            // The edge is kept even when its far lot was already seen, so converging branches
            // still contribute every edge; the set drops exact duplicates.
            edges.insert({h.made, h.consumed, h.run});
            const LotKey n = backward ? h.consumed : h.made;
            if (!level.contains(n)) {
                level.insert(n, level[k] + 1);
                queue.enqueue(n);
            }
        }
    }
    QList<TraceEdge> out = edges.values();
    // Sorted because the results are compared with EXPECT_EQ, so the trace must return its edges
    // in this same order.
    std::sort(out.begin(), out.end());
    return out;
}

class TraceMatchesGraph : public SyntheticFixture, public ::testing::WithParamInterface<Backend> {};

// The trace over the database equals the walk over the generator's records, edge for edge,
// and every lot's quantities equal the sums of the movements the generator posted.
TEST_P(TraceMatchesGraph, RandomLotsInBothDirections) {
    const SyntheticPlant plant(smallPlant(7));
    const auto con = writePlant(plant, GetParam());
    // Totals per lot over every ledger row. A node's figures must equal these, so the trace must
    // count all of a lot's movements, not only those on the walked branches.
    QHash<LotKey, std::pair<double, double>> sums;
    for (const LedgerRow& r : plant.ledger()) {
        sums[{r.product, r.lot}].first += r.received;
        sums[{r.product, r.lot}].second += r.issued;
    }
    const QList<LotKey> lots = plant.lots();
    ASSERT_GT(lots.size(), 200);
    std::mt19937 random(11);
    // The seed is fixed, so the 40 ODBC roots are the first 40 of the 500 embedded ones.
    const int count = GetParam() == Backend::Embedded ? 500 : 40;
    int deep = 0;
    for (int i = 0; i < count; ++i) {
        // Maps the 32-bit draw onto an index; the same root may be picked more than once.
        const LotKey root = lots[int(random() % quint32(lots.size()))];
        TraceResult result;
        QString error;
        ASSERT_TRUE(
            LotTrace(*con).run({root.lot, root.product, TraceDirection::Both, 4}, &result, &error))
            << error.toStdString();
        ASSERT_EQ(result.roots, QList<LotKey>{root});
        EXPECT_EQ(result.backward, expectedEdges(plant, root, true, 4)) << root.lot.toStdString();
        EXPECT_EQ(result.forward, expectedEdges(plant, root, false, 4)) << root.lot.toStdString();
        // On a clean plant no root may produce any flag.
        EXPECT_TRUE(result.flags.isEmpty()) << result.flags.value(0).text.toStdString();
        for (const TraceNode& n : std::as_const(result.nodes)) {
            EXPECT_DOUBLE_EQ(n.received, sums.value(n.key).first);
            EXPECT_DOUBLE_EQ(n.issued, sums.value(n.key).second);
        }
        // Counts roots with more than three edges on each side, so the test fails if the sample
        // never exercised a branching walk.
        deep += result.backward.size() > 3 && result.forward.size() > 3;
    }
    EXPECT_GT(deep, 0) << "no lot had a branch in both directions";
}

INSTANTIATE_TEST_SUITE_P(Backends, TraceMatchesGraph,
                         ::testing::Values(Backend::Embedded, Backend::Odbc));

// Writes a seed-3 plant on the embedded backend before each test and keeps the connection open for
// the test's traces.
class LotTraceTest : public SyntheticFixture {
protected:
    void SetUp() override {
        SyntheticFixture::SetUp();
        con = writePlant(plant);
    }
    const SyntheticPlant plant{smallPlant(3)};
    std::unique_ptr<Connection> con;
};

TEST_F(LotTraceTest, ScanTextAndPartNumberFindTheLot) {
    const LotKey lot = plant.runs().first().made;
    // Each input must resolve to the first run's lot: the starred scan text with the bare product
    // or with "P-" before it, the bare lot number, and the lot number with trailing blanks.
    const struct {
        QString input;
        QString product;
    } cases[] = {
        {QStringLiteral("*%1/%2*").arg(lot.lot, lot.product), QString()},
        {QStringLiteral("*%1/P-%2*").arg(lot.lot, lot.product), QString()},
        {lot.lot, QString()},
        {lot.lot + QStringLiteral("  "), lot.product},
    };
    for (const auto& c : cases) {
        LotTrace::Request r = LotTrace::fromInput(c.input);
        // The product is set after parsing, so the last case checks that trailing blanks in the
        // lot text still find the lot once the product is given.
        if (!c.product.isEmpty())
            r.product = c.product;
        TraceResult result;
        QString error;
        ASSERT_TRUE(LotTrace(*con).run(r, &result, &error)) << error.toStdString();
        EXPECT_EQ(result.roots, QList<LotKey>{lot}) << c.input.toStdString();
    }
    TraceResult result;
    QString error;
    // An unknown lot fails with an error that names it; a real lot number under a product it does
    // not belong to (M000) also fails.
    EXPECT_FALSE(LotTrace(*con).run({QStringLiteral("NO-SUCH-LOT"), QString()}, &result, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("NO-SUCH-LOT")));
    EXPECT_FALSE(LotTrace(*con).run({lot.lot, QStringLiteral("M000")}, &result, &error));
}

// Backward from a finished lot down to material receipts; forward from a material lot up to
// finished-goods receipts and the shipments that may hold them, never marked certain.
TEST_F(LotTraceTest, TreeEndsAtReceiptsAndPossibleShipments) {
    const LotKey finished = plant.goodsReceipts().first().lot;
    TraceResult back;
    QString error;
    ASSERT_TRUE(LotTrace(*con).run({finished.lot, finished.product, TraceDirection::Backward, 4},
                                   &back, &error));
    const QList<TraceOutput::Row> rows = TraceOutput(back).rows();
    const auto count = [&](TraceOutput::Kind k) {
        return std::count_if(rows.begin(), rows.end(),
                             [&](const TraceOutput::Row& r) { return r.kind == k; });
    };
    EXPECT_GT(count(TraceOutput::Kind::MaterialReceipt), 0);
    EXPECT_EQ(count(TraceOutput::Kind::Shipment), 0);
    EXPECT_GT(count(TraceOutput::Kind::Run), 0);
    // The finished lot's first producing run, looked up through its node's madeBy list, must carry
    // machine, worker and shift names.
    const RunInfo run = back.runs.value(back.nodes.value(finished).madeBy.value(0));
    EXPECT_FALSE(run.machineName.isEmpty());
    EXPECT_FALSE(run.workerName.isEmpty());
    EXPECT_FALSE(run.shift.isEmpty());

    const LotKey material = plant.materialReceipts().first().lot;
    TraceResult fwd;
    ASSERT_TRUE(LotTrace(*con).run({material.lot, material.product, TraceDirection::Forward, 4},
                                   &fwd, &error));
    const QJsonObject json = TraceOutput(fwd).json();
    const QJsonObject root = json[u"trees"].toArray().first()[u"root"].toObject();
    EXPECT_EQ(root[u"product"][u"code"].toString(), material.product);
    EXPECT_FALSE(root[u"usedIn"].toArray().isEmpty());
    int shipments = 0;
    // Walks the usedIn children recursively. Every shipment's certain field must be false; it
    // defaults to true when absent, so a missing field fails. A node that lists shipments must
    // also list goods receipts.
    std::function<void(const QJsonObject&)> visit = [&](const QJsonObject& node) {
        for (const QJsonValue s : node[u"shipments"].toArray()) {
            EXPECT_FALSE(s[u"certain"].toBool(true));
            ++shipments;
        }
        if (!node[u"shipments"].toArray().isEmpty()) {
            EXPECT_FALSE(node[u"goodsReceipts"].toArray().isEmpty());
        }
        for (const QJsonValue c : node[u"usedIn"].toArray())
            visit(c.toObject());
    };
    visit(root);
    EXPECT_GT(shipments, 0);
    EXPECT_TRUE(TraceOutput(fwd).text().contains(QStringLiteral("possible shipment")));
    // On a clean plant the text form ends with an empty notes line.
    EXPECT_TRUE(TraceOutput(fwd).text().endsWith(QStringLiteral("notes: none\n")));
}

// Depth 0 is the lot alone; each level adds the lots one run further away.
TEST_F(LotTraceTest, DepthLimitsTheWalk) {
    const LotKey finished = plant.goodsReceipts().first().lot;
    // Starting at -1 lets the depth-0 trace pass with any node count, including the root alone.
    int previous = -1;
    for (int depth = 0; depth <= 3; ++depth) {
        TraceResult r;
        QString error;
        ASSERT_TRUE(LotTrace(*con).run(
            {finished.lot, finished.product, TraceDirection::Backward, depth}, &r, &error));
        EXPECT_EQ(r.backward, expectedEdges(plant, finished, true, depth));
        // The node count must grow strictly with depth, so the chosen finished lot must reach new
        // lots at each of the first three levels.
        EXPECT_GT(int(r.nodes.size()), previous);
        previous = int(r.nodes.size());
    }
}

} // namespace
