// The middle end and the end built from the job as a value: whether they go ahead, the
// refusals for quantities that are no numbers, and the batch with the job's values in it.
#include "domain/production/ending.h"
#include "domain/production/endingsql.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {
// The fixed clock for every batch. It gives today 2024-03-05, now 10:30, nowHms 103015, and the
// date 20240305 in the lot number.
const QDateTime kNow(QDate(2024, 3, 5), QTime(10, 30, 15));

// A semi-finished product's run: 100 good (40 saved before), 2 defective, two workers.
RunningJob job() {
    // Every field is distinct, so each derived value can be traced. opSeqSub differs from seq,
    // which shows which one feeds the run number. The night shift gives lot suffix B. The mould
    // count of 999 stays under its check of 1000 until a case raises it.
    RunningJob j;
    j.seq = QStringLiteral("20240305001001");
    j.orderNumber = QStringLiteral("20240305001001");
    j.opSeqSub = QStringLiteral("20240305001003");
    j.wcCode = QStringLiteral("P10");
    j.machine = QStringLiteral("E1");
    j.equipmentCode = QStringLiteral("E9");
    j.productCode = QStringLiteral("P'1");
    j.productName = QStringLiteral("브라켓");
    j.productGubun = QStringLiteral("반제품");
    j.workDate = QStringLiteral("2024-03-04");
    j.juya = QStringLiteral("야간");
    j.startTime = QStringLiteral("22:00");
    // The minutes text carries a suffix; the batch writes only the digits, 150.
    j.minutes = QStringLiteral("150분");
    j.productionQty = QStringLiteral("102");
    j.goodQty = QStringLiteral("100");
    // An earlier middle end saved 40 good pieces, so this end's stock movement is 100 - 40 = 60.
    j.goodQty2 = QStringLiteral("40");
    j.badQty = QStringLiteral("2");
    j.crewSize = QStringLiteral("2");
    j.employeeNo = QStringLiteral("W1");
    j.mouldNo = QStringLiteral("MD1");
    j.mouldCheck = QStringLiteral("1000");
    j.mouldCount = QStringLiteral("999");
    return j;
}

// Builds the end's inputs with a fixed user and the fixed clock; only the middle flag and the
// material cells vary.
Ending::Inputs inputs(bool middle, QList<Ending::MaterialCells> materials = {}) {
    return {.middle = middle,
            .materials = std::move(materials),
            .user = QStringLiteral("U1"),
            .now = kNow};
}
} // namespace

// An empty job does nothing and shows no message. A finished product may end but may not
// middle-end. A production quantity of 0 or empty refuses both kinds. A mould past its check warns
// only on a full end and only with a mould number, and the end still goes ahead.
TEST(Ending, WhetherAnEndGoesAhead) {
    const QString due = QStringLiteral("금형점검이 필요합니다.\n 금형타수를 확인하세요.");
    const struct {
        const char* name;
        std::function<void(RunningJob&)> change;
        bool middle;
        bool goes;
        QString message;
    } cases[] = {
        {"a job", [](RunningJob&) {}, false, true, QString()},
        {"no job: nothing happens", [](RunningJob& j) { j = RunningJob(); }, false, false,
         QString()},
        {"a finished product has no middle end",
         [](RunningJob& j) { j.productGubun = QStringLiteral("완제품"); }, true, false,
         QStringLiteral("완제품 중간저장불가.")},
        {"a finished product ends",
         [](RunningJob& j) { j.productGubun = QStringLiteral("완제품"); }, false, true, QString()},
        {"nothing made", [](RunningJob& j) { j.productionQty = QStringLiteral("0"); }, false, false,
         QStringLiteral("생산수량이 0입니다.")},
        {"no production quantity", [](RunningJob& j) { j.productionQty.clear(); }, true, false,
         QStringLiteral("생산수량이 0입니다.")},
        {"a mould past its check warns and ends",
         [](RunningJob& j) { j.mouldCount = QStringLiteral("1001"); }, false, true, due},
        {"a middle end does not warn", [](RunningJob& j) { j.mouldCount = QStringLiteral("1001"); },
         true, true, QString()},
        {"without a mould no warning",
         [](RunningJob& j) {
             j.mouldNo.clear();
             j.mouldCount = QStringLiteral("1001");
         },
         false, true, QString()},
    };
    // Every case starts from a fresh job, so one case's change never carries into the next.
    // SCOPED_TRACE names the case in any failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunningJob j = job();
        c.change(j);
        const Ending::Check check = Ending::check(j, c.middle);
        EXPECT_EQ(check.goes, c.goes);
        EXPECT_EQ(check.message, c.message);
    }
}

// The expected list comes from calling the two generators directly with what the batch should
// derive from the job: deltaGood 60 from good 100 minus saved 40, processCode from wcCode, lineNo
// from seq, runNo from opSeqSub, endState 2 for a middle end, and minutes without the suffix.
// Stock statements come first, then result statements. The material cells 12.7, -3.2 and empty
// become 12, 4 and 0, the values inputQuantity gives.
TEST(Ending, TheBatchCarriesTheJobsValues) {
    const Ending::Batch b = Ending::batch(
        job(), inputs(true, {{QStringLiteral("M1"), QStringLiteral("12.7"), QStringLiteral("L1")},
                             {QStringLiteral("M2"), QStringLiteral("-3.2"), QString()},
                             {QStringLiteral("M3"), QString(), QStringLiteral("0")}}));
    EXPECT_EQ(b.refusal, QString());
    EXPECT_EQ(b.lot, QStringLiteral("20240305/B"));
    QStringList expected;
    EndingSql::lsStockSave({.product = QStringLiteral("P'1"),
                            .lineNo = QStringLiteral("20240305001001"),
                            .runNo = QStringLiteral("20240305001003"),
                            .deltaGood = 60,
                            .processCode = QStringLiteral("P10"),
                            .machine = QStringLiteral("E1"),
                            .today = QStringLiteral("2024-03-05"),
                            .productClass = QStringLiteral("반제품"),
                            .shift = QStringLiteral("야간"),
                            .user = QStringLiteral("U1"),
                            .nowHms = QStringLiteral("103015")},
                           {{QStringLiteral("M1"), 12, QStringLiteral("L1")},
                            {QStringLiteral("M2"), 4, QString()},
                            {QStringLiteral("M3"), 0, QStringLiteral("0")}},
                           &expected);
    EndingSql::lsResultSave({.lineNo = QStringLiteral("20240305001001"),
                             .runNo = QStringLiteral("20240305001003"),
                             .product = QStringLiteral("P'1"),
                             .good = 100,
                             .bad = 2,
                             .today = QStringLiteral("2024-03-05"),
                             .now = QStringLiteral("10:30"),
                             .nowHms = QStringLiteral("103015"),
                             .minutes = QStringLiteral("150"),
                             .crewSize = 2,
                             .worker = QStringLiteral("W1"),
                             .endState = QStringLiteral("2"),
                             .orderDate = QStringLiteral("2024-03-04"),
                             .startTime = QStringLiteral("22:00"),
                             .mould = QStringLiteral("MD1"),
                             .user = QStringLiteral("U1")},
                            &expected);
    EXPECT_EQ(b.statements, expected);
    // The end writes state 3 where the middle end writes 2.
    const QStringList end = Ending::batch(job(), inputs(false)).statements;
    EXPECT_TRUE(std::any_of(end.begin(), end.end(), [](const QString& s) {
        return s.contains(QStringLiteral("\n    end_yn = '3'\n"));
    }));
}

// Any quantity that is not a usable number refuses the whole batch. The message names the field
// and its text, and no statement is returned at all.
TEST(Ending, AQuantityThatIsNoNumberRefusesTheBatch) {
    const auto refusal = [](const char* what, const QString& text) {
        return QString::fromUtf8(what) + QStringLiteral(" '") + text +
               QStringLiteral("'은(는) 숫자가 아닙니다.\n저장하지 않았습니다.");
    };
    const struct {
        std::function<void(RunningJob&)> change;
        QString material;
        QString message;
    } cases[] = {
        {[](RunningJob& j) { j.goodQty = QStringLiteral("1O0"); }, QString(),
         refusal("양품수량", QStringLiteral("1O0"))},
        {[](RunningJob& j) { j.badQty = QStringLiteral("2.5"); }, QString(),
         refusal("불량수량", QStringLiteral("2.5"))},
        {[](RunningJob& j) { j.goodQty2.clear(); }, QString(),
         refusal("저장된 양품수량", QString())},
        {[](RunningJob& j) { j.crewSize = QStringLiteral("두명"); }, QString(),
         refusal("작업인원", QStringLiteral("두명"))},
        {[](RunningJob& j) { j.crewSize = QStringLiteral("40000"); }, QString(),
         refusal("작업인원", QStringLiteral("40000"))},
        // The good pieces since the last save must fit the 32-bit movement quantity.
        {[](RunningJob& j) {
             // 2147483647 minus -1 is 2147483648, one past the largest 32-bit value. The
             // difference is refused, and the message names the good quantity.
             j.goodQty = QStringLiteral("2147483647");
             j.goodQty2 = QStringLiteral("-1");
         },
         QString(), refusal("양품수량", QStringLiteral("2147483647"))},
        {[](RunningJob&) {}, QStringLiteral("3O"), refusal("투입수량", QStringLiteral("3O"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        RunningJob j = job();
        c.change(j);
        QList<Ending::MaterialCells> materials;
        // A material cell is added only when the case gives one, so the other cases run with no
        // materials.
        if (!c.material.isEmpty())
            materials.append({QStringLiteral("M1"), c.material, QStringLiteral("L1")});
        const Ending::Batch b = Ending::batch(j, inputs(false, materials));
        EXPECT_EQ(b.refusal, c.message);
        EXPECT_TRUE(b.statements.isEmpty());
    }
}

// Empty or blank cells count as 0. Decimals are cut toward zero, and exponent form is read, so 1e3
// gives 1000. Text that is not a number gives no value, as do inf and 3000000000, which is above
// 2147483647.
TEST(Ending, InputQuantityOfAMaterialCell) {
    const struct {
        const char* cell;
        std::optional<qint64> quantity;
    } cases[] = {{"", 0},       {"  ", 0},  {"12", 12},  {"12.9", 12},      {"-3.2", 4},
                 {"1e3", 1000}, {"3O", {}}, {"inf", {}}, {"3000000000", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(Ending::inputQuantity(QString::fromLatin1(c.cell)), c.quantity) << c.cell;
}
