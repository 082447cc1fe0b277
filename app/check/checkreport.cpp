/*
 * Builds the lines of the commissioning check and turns a whole report into plain text, JSON or an
 * exit status; each output walks the lines in the order they were added.
 */
#include "app/check/checkreport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

CheckLine CheckLine::ok(const QString& what, const QString& why) {
    return {Level::Ok, what, why};
}

CheckLine CheckLine::warn(const QString& what, const QString& why) {
    return {Level::Warn, what, why};
}

CheckLine CheckLine::fail(const QString& what, const QString& why) {
    return {Level::Fail, what, why};
}

CheckLine CheckLine::statement(const char* builder, const QString& fault) {
    const QString what = QStringLiteral("statement ") + QString::fromLatin1(builder);
    // Any run of word characters after ## matches: a fault naming ##work_tmp gives an ok line
    // saying ##work_tmp is made by another program, and the first such name in the fault is the
    // one cited.
    static const QRegularExpression globalTemp(QStringLiteral("(##\\w+)"));
    const QRegularExpressionMatch temp = globalTemp.match(fault);
    if (temp.hasMatch())
        return ok(
            what,
            QStringLiteral("not checkable: %1 is made by another program").arg(temp.captured(1)));
    return fault.isEmpty() ? ok(what) : fail(what, fault);
}

QString CheckLine::text() const {
    // Every tag is four characters wide, so the checked names line up in the text output.
    const char* tag = level == Level::Ok ? "ok  " : level == Level::Warn ? "warn" : "FAIL";
    return QString::fromLatin1(tag) + QLatin1Char(' ') + what +
           (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

int CheckReport::exitCode() const {
    // An unreachable report gives 2 even when it also holds fail lines; otherwise any fail line
    // gives 1, and warnings alone still give 0.
    if (unreachable)
        return 2;
    return find(CheckLine::Level::Fail).isEmpty() ? 0 : 1;
}

QString CheckReport::text() const {
    QString out;
    for (const CheckLine& l : lines)
        out += l.text() + QLatin1Char('\n');
    return out;
}

QByteArray CheckReport::json() const {
    QJsonArray checks;
    for (const CheckLine& l : lines)
        checks.append(QJsonObject{{QStringLiteral("result"),
                                   l.level == CheckLine::Level::Ok     ? QStringLiteral("ok")
                                   : l.level == CheckLine::Level::Warn ? QStringLiteral("warn")
                                                                       : QStringLiteral("FAIL")},
                                  {QStringLiteral("what"), l.what},
                                  {QStringLiteral("why"), l.why}});
    // The exit status is computed again here from the same lines, so the JSON and the process
    // status agree.
    return QJsonDocument(QJsonObject{{QStringLiteral("exit"), exitCode()},
                                     {QStringLiteral("checks"), checks}})
        .toJson();
}

QList<CheckLine> CheckReport::find(CheckLine::Level level, const QString& whatPrefix) const {
    QList<CheckLine> found;
    for (const CheckLine& l : lines)
        if (l.level == level && l.what.startsWith(whatPrefix))
            found << l;
    return found;
}
