/*
 * Parses the mes-trace command line into Options, opens one database connection from either an
 * embedded file or a program folder's configuration, then either checks the whole plant or traces
 * one lot. Parsing must succeed before a connection is tried. The connection is owned by run,
 * handed by reference to check or LotTrace, and freed when run returns. Errors go to the err
 * stream as one line prefixed with the tool name; results go to out as text or JSON.
 */
#include "tools/mes-trace/mestracecommand.h"

#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modini.h"
#include "core/platform/apppaths.h"
#include "domain/trace/lottrace.h"
#include "domain/trace/traceoutput.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const char* const kUsage =
    "usage: mes-trace (--db FILE | --program FOLDER) [--direction backward|forward|both]\n"
    "                 [--depth N] [--product CODE] [--json] LOT | '*LOT/PRODUCT*'\n"
    "       mes-trace (--db FILE | --program FOLDER) --check [--json]\n";

// Writes the string as UTF-8 bytes with no added newline and no flush, so callers supply their own
// line ends.
void write(FILE* f, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), f);
}

// Defaults stand when a flag is absent: both directions and a depth of 4; parse requires exactly
// one of db and program to be filled.
struct Options {
    QString db;
    QString program;
    QString product;
    QString input;
    TraceDirection direction = TraceDirection::Both;
    int depth = 4;
    bool json = false;
    bool check = false;
};

// Compares the text with directionName of each of the three directions; on no match *d is left
// unchanged and the false makes parse reject the command line.
bool direction(const QString& s, TraceDirection* d) {
    for (const TraceDirection v :
         {TraceDirection::Backward, TraceDirection::Forward, TraceDirection::Both})
        if (s == directionName(v)) {
            *d = v;
            return true;
        }
    return false;
}

bool parse(const QStringList& args, Options* o) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A flag takes the next argument as its value only when one exists and does not itself
        // start with "--"; so in "--depth --json" the --depth has no value, falls through to the
        // last else and fails the parse.
        const bool hasValue = i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--"));
        // Only the first bare argument becomes the lot input; a second bare argument reaches the
        // last else and is refused.
        bool ok = true;
        if (a == u"--db" && hasValue)
            o->db = args[++i];
        else if (a == u"--program" && hasValue)
            o->program = args[++i];
        else if (a == u"--product" && hasValue)
            o->product = args[++i];
        else if (a == u"--direction" && hasValue)
            ok = direction(args[++i], &o->direction);
        else if (a == u"--depth" && hasValue)
            o->depth = args[++i].toInt(&ok);
        else if (a == u"--json")
            o->json = true;
        else if (a == u"--check")
            o->check = true;
        else if (!a.startsWith(QLatin1String("--")) && o->input.isEmpty())
            o->input = a;
        else
            ok = false;
        // A negative depth such as "--depth -1" is read as a number (it does not start with "--")
        // and is refused here; a non-numeric depth fails through toInt clearing ok.
        if (!ok || o->depth < 0)
            return false;
    }
    // The two emptiness tests must differ, so giving both --db and --program, or neither, is
    // refused; a lot input is required unless --check is set.
    return (o->db.isEmpty() != o->program.isEmpty()) && (o->check || !o->input.isEmpty());
}

// The embedded file, or the connection conf.ini of the program folder describes.
std::unique_ptr<Connection> connect(const Options& o, QString* error) {
    std::unique_ptr<Connection> con;
    DbError e;
    if (!o.db.isEmpty()) {
        // The file backend gets empty first two arguments and the embedded dialect, and is pointed
        // at the file before it is opened.
        auto file = std::make_unique<SqliteConnection>(QString(), QString(), embeddedDialect());
        file->setFile(o.db);
        con = std::move(file);
        if (!con->open(&e)) {
            *error = e.description;
            return nullptr;
        }
        return con;
    }
    // The order here is folder, then configuration read, then a connection built from the global
    // state those calls leave.
    AppPaths::setProgramFolder(o.program);
    gfINI_READ();
    con = gfNEW_CONNECTION();
    // A new connection that carries no connection string gets the one from gfCONNECTION_STRING
    // before opening.
    if (con->connectionString().isEmpty())
        con->setConnectionString(gfCONNECTION_STRING());
    // Both opening and choosing gsDB_NAME as the default database must succeed; the second is
    // skipped when open fails, and either failure's description is passed back through error.
    if (!con->open(&e) || !con->setDefaultDatabase(gsDB_NAME, &e)) {
        *error = e.description;
        return nullptr;
    }
    return con;
}

// Prints the flags from LotTrace::checkPlant, as one JSON object each or as one tab-separated name
// and text line each followed by a count; returns 1 when the check itself fails, 3 when any flag
// was found, otherwise 0.
int check(Connection& con, const Options& o, FILE* out, FILE* err) {
    QList<TraceFlag> flags;
    QString error;
    if (!LotTrace::checkPlant(con, &flags, &error)) {
        write(err, QStringLiteral("mes-trace: ") + error + QLatin1Char('\n'));
        return 1;
    }
    if (o.json) {
        QJsonArray a;
        for (const TraceFlag& f : flags)
            a.append(QJsonObject{{QStringLiteral("name"), f.name},
                                 {QStringLiteral("product"), f.lot.product},
                                 {QStringLiteral("lot"), f.lot.lot},
                                 {QStringLiteral("run"), f.run},
                                 {QStringLiteral("text"), f.text}});
        // The array sits under a "flags" key of one top-level object.
        write(out, QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("flags"), a}})
                                         .toJson(QJsonDocument::Indented)));
    } else {
        for (const TraceFlag& f : flags)
            write(out, f.name + QLatin1Char('\t') + f.text + QLatin1Char('\n'));
        write(out, QStringLiteral("%1 flag(s)\n").arg(flags.size()));
    }
    return flags.isEmpty() ? 0 : 3;
}

} // namespace

// Exit codes: 2 with the usage text for a bad command line, 1 for a connection or trace failure,
// otherwise check's result or 0.
int MesTraceCommand::run(const QStringList& args, FILE* out, FILE* err) {
    Options o;
    if (!parse(args, &o)) {
        write(err, QString::fromLatin1(kUsage));
        return 2;
    }
    QString error;
    const std::unique_ptr<Connection> con = connect(o, &error);
    if (!con) {
        write(err, QStringLiteral("mes-trace: ") + error + QLatin1Char('\n'));
        return 1;
    }
    if (o.check)
        return check(*con, o, out, err);
    // An explicit --product overrides whatever product fromInput read from the input, while
    // direction and depth always come from the options.
    LotTrace::Request request = LotTrace::fromInput(o.input);
    if (!o.product.isEmpty())
        request.product = o.product;
    request.direction = o.direction;
    request.depth = o.depth;
    TraceResult result;
    if (!LotTrace(*con).run(request, &result, &error)) {
        write(err, QStringLiteral("mes-trace: ") + error + QLatin1Char('\n'));
        return 1;
    }
    const TraceOutput output(result);
    write(out, o.json ? QString::fromUtf8(QJsonDocument(output.json()).toJson()) : output.text());
    // Only the trace path flushes out explicitly; the check path leaves that to the stream.
    std::fflush(out);
    return 0;
}
