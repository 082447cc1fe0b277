/*
 * Builds the fixed list of mould condition sheet value columns, maps each column to a sheet field
 * group and slot, turns that into the caption a worker sees, and decides which value texts count
 * as numbers. columns() is built once and fixes the column order that firstNonNumber walks.
 * caption relies on fieldOf: its group picks a title and slot label, and the count columns fall
 * through to a second table. numberText is the single numeric test, reused by firstNonNumber.
 */
#include "domain/quality/moldtestvalues.h"

#include <QRegularExpression>

namespace MoldTestValues {

const QStringList& columns() {
    // The immediately invoked lambda runs once, on the first call, and every later call returns
    // the same list. It holds 20 staged columns, then 6 time columns, then 18 count columns, 44 in
    // all.
    static const QStringList list = [] {
        QStringList l;
        // The stage number is the outer loop, so the columns interleave by stage: cylinder1,
        // sacul1, speed1, mm1, cylinder2, and so on.
        for (int n = 1; n <= 5; ++n)
            for (const char* p : {"cylinder", "sacul", "speed", "mm"})
                l << QLatin1String(p) + QString::number(n);
        l << QStringLiteral("time_s_ju") << QStringLiteral("time_s_ya")
          << QStringLiteral("time_n_ju") << QStringLiteral("time_n_ya")
          << QStringLiteral("time_h_ju") << QStringLiteral("time_h_ya");
        // Same interleaving: cv_ju1, shot_ju1, gadong_ju1, cv_ya1, shot_ya1, gadong_ya1, then
        // cv_ju2.
        for (int k = 1; k <= 3; ++k)
            for (const char* p : {"cv_ju", "shot_ju", "gadong_ju", "cv_ya", "shot_ya", "gadong_ya"})
                l << QLatin1String(p) + QString::number(k);
        return l;
    }();
    return list;
}

Field fieldOf(const QString& column) {
    // Each pattern is anchored and takes one digit only, so "cylinder10" or a column with extra
    // text matches none of them.
    static const QRegularExpression staged(QStringLiteral("^(cylinder|sacul|speed|mm)(\\d)$"));
    static const QRegularExpression counted(QStringLiteral("^(cv|shot|gadong)_(ju|ya)(\\d)$"));
    static const QRegularExpression timed(QStringLiteral("^time_([snh])_(ju|ya)$"));
    QRegularExpressionMatch m = staged.match(column);
    if (m.hasMatch())
        return {QStringLiteral("lbl_") + m.captured(1), m.captured(2).toInt() - 1};
    m = counted.match(column);
    if (m.hasMatch())
        return {QStringLiteral("lbl_") + m.captured(1) + QLatin1Char('_') + m.captured(2),
                m.captured(3).toInt() - 1};
    m = timed.match(column);
    if (m.hasMatch())
        return {QStringLiteral("lbltime_") + m.captured(1),
                m.captured(2) == QLatin1String("ju") ? 0 : 1};
    // An unknown column gets an empty group and index 0. caption then returns the column
    // unchanged.
    return {};
}

QString caption(const QString& column) {
    // Keyed by the groups fieldOf produces. Each value holds a title and the slot labels that
    // Field::index selects.
    static const QHash<QString, std::pair<QString, QStringList>> groups = {
        {QStringLiteral("lbl_cylinder"),
         {QStringLiteral("실린더 온도 (℃)"),
          {QStringLiteral("HN"), QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3"),
           QStringLiteral("쿠션량")}}},
        {QStringLiteral("lbl_sacul"),
         {QStringLiteral("사출 압력 (kgf/cm², %)"),
          {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"),
           QStringLiteral("보압1차"), QStringLiteral("보압2차")}}},
        {QStringLiteral("lbl_speed"),
         {QStringLiteral("속도 (mm/s, %)"),
          {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"),
           QStringLiteral("4차"), QStringLiteral("-")}}},
        {QStringLiteral("lbl_mm"),
         {QStringLiteral("계량 거리 (mm)"),
          {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"),
           QStringLiteral("4차"), QStringLiteral("석백")}}},
        {QStringLiteral("lbltime_s"),
         {QStringLiteral("사출 시간"), {QStringLiteral("주"), QStringLiteral("야")}}},
        {QStringLiteral("lbltime_n"),
         {QStringLiteral("냉각 시간"), {QStringLiteral("주"), QStringLiteral("야")}}},
        {QStringLiteral("lbltime_h"),
         {QStringLiteral("행정 시간"), {QStringLiteral("주"), QStringLiteral("야")}}},
    };
    // Example: "mm5" → {"lbl_mm", 4} → "계량 거리 (mm) 석백". An index past the label list gives an
    // empty label, because QStringList::value returns an empty string when the index is out of
    // range.
    const Field f = fieldOf(column);
    const auto g = groups.constFind(f.group);
    if (g != groups.constEnd())
        return g->first + QLatin1Char(' ') + g->second.value(f.index);
    // The per-shift counts: "주 생산 SHOT수 2".
    static const QHash<QString, QString> counts = {
        {QStringLiteral("cv"), QStringLiteral("생산 C/V 수")},
        {QStringLiteral("shot"), QStringLiteral("생산 SHOT수")},
        {QStringLiteral("gadong"), QStringLiteral("가동 시간")}};
    // mid(4) strips "lbl_". "lbl_shot_ju" becomes ["shot", "ju"], and index 0 then gives "주 생산
    // SHOT수 1". An empty group splits to one part and falls through.
    const QStringList parts = f.group.mid(4).split(QLatin1Char('_'));
    if (parts.size() == 2)
        return (parts[1] == QLatin1String("ju") ? QStringLiteral("주 ") : QStringLiteral("야 ")) +
               counts.value(parts[0]) + QLatin1Char(' ') + QString::number(f.index + 1);
    // Any column that fits neither table is shown by its raw name.
    return column;
}

std::optional<QString> numberText(const QString& value) {
    // Accepts "12", "12.", "-.5" and "+3.25". Rejects a lone ".", exponents, thousands separators
    // and any letter.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    // Surrounding whitespace is allowed, and the trimmed form is what gets returned.
    const QString t = value.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t;
}

std::optional<QString> firstNonNumber(const QHash<QString, QString>& values) {
    // Walking columns() rather than the hash makes the reported column stable regardless of hash
    // order. Keys that are not in columns() are never checked.
    for (const QString& column : columns()) {
        const QString v = values.value(column);
        // Missing keys read as empty through value(), so absent and blank values are both skipped.
        if (!v.trimmed().isEmpty() && !numberText(v))
            return column;
    }
    return std::nullopt;
}

} // namespace MoldTestValues
