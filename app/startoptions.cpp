/*
 * Turns the command line into StartOptions in two passes. A loop reads each argument in turn and
 * stops at the first error, then a set of cross-checks tests the result. Options that take values
 * go through optionValue, which also moves the index past a separate value. The first message set
 * is the one kept, so one error is reported at a time.
 */
#include "app/startoptions.h"

namespace {
// "--name value" or "--name=value"; true when the argument is the option.
bool optionValue(const QStringList& args, qsizetype* i, const QString& name, QString* value,
                 QString* error) {
    const QString& arg = args.at(*i);
    // Testing for the name plus '=' keeps --replay from matching --replay-timing=FILE. An option
    // written as '--replay=' with nothing after it yields an empty value, which the caller
    // refuses.
    if (arg.startsWith(name + QLatin1Char('='))) {
        *value = arg.mid(name.size() + 1);
        return true;
    }
    if (arg != name)
        return false;
    // A bare name as the last argument still counts as the option, with the error set. The caller
    // takes that branch, and the loop then stops on the error.
    if (*i + 1 >= args.size()) {
        *error = name + QStringLiteral(" needs a value");
        return true;
    }
    *value = args.at(++*i);
    return true;
}
} // namespace

StartOptions StartOptions::parse(const QStringList& arguments) {
    StartOptions o;
    for (qsizetype i = 1; i < arguments.size() && o.error.isEmpty(); ++i) {
        QString value;
        if (optionValue(arguments, &i, QStringLiteral("--replay"), &value, &o.error)) {
            if (o.error.isEmpty() && value.isEmpty())
                o.error = QStringLiteral("--replay needs a file");
            o.replayFile = value;
        } else if (optionValue(arguments, &i, QStringLiteral("--replay-timing"), &value,
                               &o.error)) {
            if (o.error.isEmpty() && value.isEmpty())
                o.error = QStringLiteral("--replay-timing needs a file");
            o.timingFile = value;
        } else if (optionValue(arguments, &i, QStringLiteral("--clock"), &value, &o.error)) {
            // A missing value stops here, before an empty string is parsed as a time.
            if (!o.error.isEmpty())
                break;
            o.clock = QDateTime::fromString(value.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!o.clock.isValid())
                o.error =
                    QStringLiteral("--clock wants 'yyyy-mm-dd hh:mm:ss', not '%1'").arg(value);
        } else if (optionValue(arguments, &i, QStringLiteral("--board"), &value, &o.error)) {
            // With a missing value the error from optionValue is already set, so the later branch
            // does not replace it with the 'wants list or picture' message.
            if (value == QLatin1String("list"))
                o.board = Board::ListAndQuality;
            else if (value == QLatin1String("picture"))
                o.board = Board::Picture;
            else if (o.error.isEmpty())
                o.error = QStringLiteral("--board wants list or picture, not '%1'").arg(value);
        } else if (optionValue(arguments, &i, QStringLiteral("--report"), &value, &o.error)) {
            if (value == QLatin1String("monthly"))
                o.board = Board::MonthlyReport;
            else if (value == QLatin1String("trace"))
                o.board = Board::LotTrace;
            else if (o.error.isEmpty())
                o.error = QStringLiteral("--report wants monthly or trace, not '%1'").arg(value);
        } else if (optionValue(arguments, &i, QStringLiteral("--json"), &value, &o.error)) {
            if (o.error.isEmpty() && value.isEmpty())
                o.error = QStringLiteral("--json needs a file");
            o.jsonFile = value;
        } else if (arguments.at(i) == QLatin1String("--check")) {
            o.check = true;
        } else if (arguments.at(i) == QLatin1String("--site")) {
            o.role = Role::Site;
        } else if (arguments.at(i) == QLatin1String("--terminal")) {
            // --terminal only lifts the Boards role, so --site stays in force whichever order the
            // two come in.
            if (o.role == Role::Boards)
                o.role = Role::Terminal;
        } else {
            o.error = QStringLiteral("unknown option '%1'").arg(arguments.at(i));
        }
    }
    // Any role, board, report, script or clock counts here, because only --json may join --check.
    const bool roleOrScript = o.role != Role::Boards || o.board != Board::OrdersAndProduction ||
                              !o.replayFile.isEmpty() || o.clock.isValid();
    if (o.error.isEmpty() && !o.timingFile.isEmpty() && o.replayFile.isEmpty())
        o.error = QStringLiteral("--replay-timing goes with --replay");
    if (o.error.isEmpty() && !o.jsonFile.isEmpty() && !o.check)
        o.error = QStringLiteral("--json goes with --check");
    if (o.error.isEmpty() && o.check && roleOrScript)
        o.error = QStringLiteral("--check takes no other option than --json");
    if (o.error.isEmpty() && o.role != Role::Boards && o.board != Board::OrdersAndProduction)
        o.error = QStringLiteral("--board and --report start without --terminal or --site");
    return o;
}
