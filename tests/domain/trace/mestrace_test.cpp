/*
 * Runs the mes-trace command in-process and checks its exit codes and output. run() gives the
 * command two temporary files as stdout and stderr, then reads both back as UTF-8 after it
 * returns. The fixture writes a seed-3 plant and drops its connection, so the command opens the
 * database file itself. The exit codes checked are 2 for usage errors, 0 for a trace or a clean
 * check, 3 for a check with flags, and 1 for an unknown lot.
 */
#include "tests/domain/trace/syntheticfixture.h"
#include "tools/mes-trace/mestracecommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

struct Output {
    int status = 0;
    QString out;
    QString err;
};

// Rewinds first because the command leaves the position at the end of its output. It reads to end
// of file, then closes the file, which std::tmpfile removes.
QString readBack(FILE* f) {
    std::rewind(f);
    QByteArray bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.append(buffer, qsizetype(n));
    std::fclose(f);
    return QString::fromUtf8(bytes);
}

Output run(const QStringList& args) {
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    Output o;
    o.status = MesTraceCommand().run(args, out, err);
    o.out = readBack(out);
    o.err = readBack(err);
    return o;
}

class MesTraceTest : public SyntheticFixture {
protected:
    void SetUp() override {
        SyntheticFixture::SetUp();
        // The returned connection is reset at once; only the file on disk is needed.
        writePlant(plant).reset();
    }
    const SyntheticPlant plant{smallPlant(3)};
};

TEST_F(MesTraceTest, CommandLineIsCheckedBeforeAnythingOpens) {
    const QString db = dbFile();
    // Every list is invalid in one way: empty, no --db, no lot, a non-numeric depth, an unknown
    // direction, or a --program argument. Each must exit 2 with the usage text.
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("LOT")},
          QStringList{QStringLiteral("--db"), db},
          QStringList{QStringLiteral("--db"), db, QStringLiteral("--depth"), QStringLiteral("x"),
                      QStringLiteral("LOT")},
          QStringList{QStringLiteral("--db"), db, QStringLiteral("--direction"),
                      QStringLiteral("up"), QStringLiteral("LOT")},
          QStringList{QStringLiteral("--db"), db, QStringLiteral("--program"),
                      QStringLiteral("/tmp"), QStringLiteral("LOT")}}) {
        const Output o = run(args);
        EXPECT_EQ(o.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(o.err.startsWith(QStringLiteral("usage: mes-trace")));
    }
}

TEST_F(MesTraceTest, TreeJsonAndCheck) {
    const LotKey lot = plant.goodsReceipts().first().lot;
    const QString scan = QStringLiteral("*%1/%2*").arg(lot.lot, lot.product);
    const Output tree = run({QStringLiteral("--db"), dbFile(), QStringLiteral("--direction"),
                             QStringLiteral("backward"), scan});
    ASSERT_EQ(tree.status, 0) << tree.err.toStdString();
    EXPECT_TRUE(
        tree.out.startsWith(QStringLiteral("backward from %1 %2\n").arg(lot.product, lot.lot)))
        << tree.out.toStdString();
    EXPECT_TRUE(tree.out.contains(QStringLiteral("material receipt")));

    // Without --direction the command traces both ways, so one scan yields two trees; the first
    // must have a madeFrom list.
    const Output json = run({QStringLiteral("--db"), dbFile(), QStringLiteral("--json"),
                             QStringLiteral("--depth"), QStringLiteral("1"), scan});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(o[u"direction"].toString(), QStringLiteral("both"));
    EXPECT_EQ(o[u"depth"].toInt(), 1);
    ASSERT_EQ(o[u"trees"].toArray().size(), 2);
    EXPECT_FALSE(o[u"trees"][0][u"root"][u"madeFrom"].toArray().isEmpty());

    const Output clean = run({QStringLiteral("--db"), dbFile(), QStringLiteral("--check")});
    EXPECT_EQ(clean.status, 0) << clean.err.toStdString();
    EXPECT_EQ(clean.out, QStringLiteral("0 flag(s)\n"));
    // Deleting the first history row leaves some issue without its genealogy record. The check
    // then exits 3 and prints that flag's name first, followed by a tab.
    native(QStringLiteral("DELETE FROM S_LOT_HISTORY WHERE rowid = 1"));
    const Output flagged = run({QStringLiteral("--db"), dbFile(), QStringLiteral("--check")});
    EXPECT_EQ(flagged.status, 3);
    EXPECT_TRUE(flagged.out.startsWith(QStringLiteral("issue-without-history\t")))
        << flagged.out.toStdString();

    const Output missing = run({QStringLiteral("--db"), dbFile(), QStringLiteral("NO-SUCH")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("NO-SUCH")));
}

} // namespace
