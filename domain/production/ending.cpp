/*
 * Turns a running job's screen values into the go-ahead check and the SQL batch of a middle end or
 * an end; nothing here touches the database. check decides only whether to proceed and what to
 * show. batch then parses the job's quantity fields, refusing on the first that does not read. It
 * hands a Stock and a Result to EndingSql, which append the stock statements and then the result
 * statements to one list for the caller to run in order.
 */
#include "domain/production/ending.h"

#include "domain/production/dayreportrules.h"
#include "domain/production/endingsql.h"

#include <cmath>
#include <limits>

namespace Ending {

namespace {
// Compared with productGubun in check; EndingSql tests the same literal to add the finished-goods
// postings.
const QString kFinished = QStringLiteral("완제품");

// A whole 32-bit number after trimming. "12.0", an empty field or an overflowing value all give
// none, so an empty good or bad quantity refuses the end.
std::optional<qint32> int32Of(const QString& text) {
    bool ok = false;
    const qint32 v = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

QString notANumber(const QString& what, const QString& text) {
    return what + QStringLiteral(" '") + text + QStringLiteral("'은(는) 숫자가 아닙니다.\n") +
           QStringLiteral("저장하지 않았습니다.");
}

// A refusal carries no lot and no statements, so the caller has nothing to run.
Batch refused(const QString& what, const QString& text) {
    return {.refusal = notANumber(what, text), .lot = QString(), .statements = {}};
}
} // namespace

// A job with all four identifying fields empty gets a default Check, which does not go and has no
// message. The finished-product refusal is tested before the zero quantity. The mould warning is
// reached only on a full end with a mould number, after both refusals.
Check check(const RunningJob& job, bool middle) {
    if (job.workDate.isEmpty() && job.juya.isEmpty() && job.opSeqSub.isEmpty() &&
        job.productName.isEmpty())
        return {};
    if (middle && job.productGubun == kFinished)
        return {.goes = false, .message = QStringLiteral("완제품 중간저장불가.")};
    // A production quantity that does not read counts as 0 and refuses too.
    if (DayReportRules::number(job.productionQty).value_or(0) == 0)
        return {.goes = false, .message = QStringLiteral("생산수량이 0입니다.")};
    if (!middle && !job.mouldNo.isEmpty() &&
        DayReportRules::mouldDue(job.mouldCheck, job.mouldCount))
        return {.goes = true,
                .message = QStringLiteral("금형점검이 필요합니다.\n 금형타수를 확인하세요.")};
    return {.goes = true, .message = QString()};
}

// Example: " 12.7" gives 12; "-3.2" floors to -4 and is made 4. "abc", infinity, or anything
// beyond the 32-bit maximum gives none.
std::optional<qint64> inputQuantity(const QString& cell) {
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint64(std::fabs(std::floor(v)));
}

Batch batch(const RunningJob& job, const Inputs& in) {
    const auto good = int32Of(job.goodQty);
    const auto bad = int32Of(job.badQty);
    const auto goodSaved = int32Of(job.goodQty2);
    bool crewOk = false;
    // Unlike the three quantities, the crew size must fit 16 bits: "40000" does not read and
    // refuses the end.
    const qint16 crew = job.crewSize.trimmed().toShort(&crewOk);
    // The fields an end reads as numbers, in the order they are checked.
    const struct {
        const char* what;
        const QString& text;
        bool reads;
    } numbers[] = {
        {.what = "양품수량", .text = job.goodQty, .reads = bool(good)},
        {.what = "불량수량", .text = job.badQty, .reads = bool(bad)},
        {.what = "저장된 양품수량", .text = job.goodQty2, .reads = bool(goodSaved)},
        {.what = "작업인원", .text = job.crewSize, .reads = crewOk},
    };
    // Checked in the table's order, so the message names the first field that fails.
    for (const auto& n : numbers)
        if (!n.reads)
            return refused(QString::fromUtf8(n.what), n.text);
    // Only the good quantity added since the last save is posted to stock: goodQty 120 with
    // goodQty2 100 gives 20, and a lower count gives a negative delta. The difference is taken in
    // 64 bits because two 32-bit values can differ by more than 32 bits hold; such a delta refuses
    // under the good quantity's name.
    const qint64 delta = qint64(*good) - *goodSaved;
    if (delta < std::numeric_limits<qint32>::min() || delta > std::numeric_limits<qint32>::max())
        return refused(QStringLiteral("양품수량"), job.goodQty);
    // One unreadable material cell refuses the whole end, whatever the rows before it held.
    QList<EndingSql::Material> materials;
    for (const MaterialCells& row : in.materials) {
        const auto qty = inputQuantity(row.quantity);
        if (!qty)
            return refused(QStringLiteral("투입수량"), row.quantity);
        materials.append({row.code, *qty, row.lot});
    }
    const QString today = in.now.toString(QStringLiteral("yyyy-MM-dd"));
    const QString nowHms = in.now.toString(QStringLiteral("HHmmss"));
    const EndingSql::Stock stock{.product = job.productCode,
                                 .lineNo = job.orderNumber,
                                 .runNo = job.opSeqSub,
                                 .deltaGood = qint32(delta),
                                 .processCode = job.wcCode,
                                 .machine = job.machine,
                                 .today = today,
                                 .productClass = job.productGubun,
                                 .shift = job.juya,
                                 .user = in.user,
                                 .nowHms = nowHms};
    // minutes keeps the text before the first "분", so "35분" gives "35". good and bad are the
    // cumulative counts, not the delta.
    const EndingSql::Result result{.lineNo = job.orderNumber,
                                   .runNo = job.opSeqSub,
                                   .product = job.productCode,
                                   .good = *good,
                                   .bad = *bad,
                                   .today = today,
                                   .now = in.now.toString(QStringLiteral("HH:mm")),
                                   .nowHms = nowHms,
                                   .minutes = job.minutes.section(QStringLiteral("분"), 0, 0),
                                   .crewSize = crew,
                                   .worker = job.employeeNo,
                                   .endState =
                                       in.middle ? QStringLiteral("2") : QStringLiteral("3"),
                                   .orderDate = job.workDate,
                                   .startTime = job.startTime,
                                   .mould = job.mouldNo,
                                   .user = in.user};
    // The lot is built here for the caller and again inside lsStockSave from the same line number
    // and shift, so both agree.
    Batch out{.refusal = QString(),
              .lot = EndingSql::lotNumber(stock.lineNo, stock.shift),
              .statements = {}};
    EndingSql::lsStockSave(stock, materials, &out.statements);
    EndingSql::lsResultSave(result, &out.statements);
    return out;
}

} // namespace Ending
