/*
 * Tests how conf.ini is read and written at start: gfINI_WRITE_DEFAULTS() writes fixed values for
 * the DB and FTP keys, then gfINI_READ() loads every key into the global settings. The tests check
 * values, case and line endings, cut lengths, files that cannot be read or written, writing
 * through a temporary file, and the file's permission bits. IniTest writes conf.ini into the test
 * folder and runs the two calls in the order a start uses. IniFileTest checks IniFile on its own
 * in a temporary folder.
 */
#include "core/inifile.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/modini.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

namespace {
class IniTest : public TestEnv {
protected:
    // Writes the bytes exactly as given, so line endings and embedded NUL bytes reach the reader
    // unchanged.
    void writeConf(const QByteArray& text) {
        QFile f(path(QStringLiteral("conf.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Defaults are written first, so the read sees the written keys with their fixed values.
    void start() {
        gfINI_WRITE_DEFAULTS();
        gfINI_READ();
    }
};
} // namespace

// With no conf.ini, the file is created with the DB section and then the FTP section, each key in
// the order it is written; keys outside them stay empty.
TEST_F(IniTest, NoFileCreatesBothSectionsInWriteOrder) {
    start();
    EXPECT_EQ(readFile(QStringLiteral("conf.ini")),
              QStringLiteral("[DB_SETTING]\nDBNAME=MES_TALVEN\nDBUSER=sa\nDBPWD=!417$dartel\n"
                             "IMIP=127.0.0.1,1433\n\n[FTP_SETTING]\nFTPServer=127.0.0.1,13579\n"
                             "FTPPort=21\nFTPUser=pelt\nFTPPass=pelt\n"));
    EXPECT_EQ(gsDB_NAME, QStringLiteral("MES_TALVEN"));
    EXPECT_EQ(gsDB_USER, QStringLiteral("sa"));
    EXPECT_EQ(gsDB_PWD, QStringLiteral("!417$dartel"));
    EXPECT_EQ(gsDB_SERVER, QStringLiteral("127.0.0.1,1433"));
    EXPECT_EQ(gsFTP_SERVER, QStringLiteral("127.0.0.1,13579"));
    EXPECT_EQ(gnFTP_PORT, 21);
    EXPECT_EQ(gsFTP_USER, QStringLiteral("pelt"));
    EXPECT_EQ(gsFTP_PASS, QStringLiteral("pelt"));
    EXPECT_TRUE(gsCOM_GB.isEmpty());
    EXPECT_TRUE(gsWORK_CD.isEmpty());
}

// Written keys are reset to their fixed values, even with other case or spaces; other keys,
// sections and the CRLF line endings are kept.
TEST_F(IniTest, HandEditsOfWrittenKeysAreResetOthersSurviveTrimmed) {
    writeConf(
        "; plant terminal\r\n[db_setting]\r\nimip = 10.9.9.9,1433\r\nDbName=OTHER\r\n"
        "COMGB=  X1  \r\n\r\n[WORK_INFO]\r\nWorkCd=\r\n[LOCAL_SETTING]\r\nBackend=sqlite\r\n");
    start();
    // Running start twice must neither add a second copy of any key nor change any value.
    start(); // a second start must give the same
    EXPECT_EQ(gsDB_SERVER, QStringLiteral("127.0.0.1,1433"));
    EXPECT_EQ(gsDB_NAME, QStringLiteral("MES_TALVEN"));
    EXPECT_EQ(gsCOM_GB, QStringLiteral("X1"));
    EXPECT_TRUE(gsWORK_CD.isEmpty());
    EXPECT_TRUE(LocalSettings::current().useSqlite());
    // The read trims COMGB to X1, but the file keeps its spaces, because the key is not one of the
    // written ones.
    const QString text = readFile(QStringLiteral("conf.ini"));
    // Keys are replaced in their own section, whatever their case; nothing is duplicated.
    EXPECT_EQ(text.count(QStringLiteral("[DB_SETTING]"), Qt::CaseInsensitive), 1);
    EXPECT_EQ(text.count(QStringLiteral("IMIP="), Qt::CaseInsensitive), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("COMGB=  X1  \r\n")));
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("; plant terminal\r\n[db_setting]\r\nimip=127.0.0.1,1433\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("DBUSER=sa\r\n")));
}

// Values are cut at 254 bytes of UTF-8: 300 ASCII letters keep 254, and 85 three-byte characters
// would take 255 bytes, so only 84 (252 bytes) remain.
TEST_F(IniTest, LongValuesAreCutAt254BytesWithoutSplittingACharacter) {
    struct Case {
        QString value;
        QString expected;
    };
    const QString ascii(300, QLatin1Char('a'));
    const QString korean(100, QChar(0xAC00)); // three bytes each in UTF-8
    const Case cases[] = {{ascii, ascii.left(254)}, {korean, korean.left(84)}};
    for (const Case& c : cases) {
        writeConf("[DB_SETTING]\nCOMGB=" + c.value.toUtf8() + "\n");
        start();
        EXPECT_EQ(gsCOM_GB, c.expected);
    }
}

TEST_F(IniTest, NulsAreRemovedAndNonNumericPortReadsZero) {
    // The array holds a NUL inside the FTP user; sizeof(raw) - 1 drops only the final terminator.
    const char raw[] = "[FTP_SETTING]\nFTPPort=abc\nFTPUser=pe\0lt\n";
    writeConf(QByteArray(raw, sizeof(raw) - 1));
    // Only the read runs, so keys missing from the file give their missing-key values: "None" for
    // the DB name and user, and empty for the password.
    gfINI_READ();
    EXPECT_EQ(gnFTP_PORT, 0);
    EXPECT_EQ(gsFTP_USER, QStringLiteral("pelt"));
    EXPECT_EQ(gsDB_NAME, QStringLiteral("None"));
    EXPECT_EQ(gsDB_USER, QStringLiteral("None"));
    EXPECT_TRUE(gsDB_PWD.isEmpty());
}

// A folder named conf.ini makes both the read and the write fail, so every value is its
// missing-key value.
TEST_F(IniTest, UnreadableFileGivesMissingKeyValues) {
    // A folder in place of the file can be neither read nor written, even by root.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("conf.ini")));
    start();
    EXPECT_EQ(gsDB_NAME, QStringLiteral("None"));
    EXPECT_EQ(gsDB_USER, QStringLiteral("None"));
    EXPECT_TRUE(gsDB_SERVER.isEmpty());
    EXPECT_EQ(gnFTP_PORT, 0);
}

// When the write fails on a read-only file, the read still returns the file's own values, and
// missing keys stay at their missing-key values.
TEST_F(IniTest, ReadOnlyFileIsReadAsItStands) {
    // Root can write a read-only file, so the write would succeed and the check would not hold.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    writeConf("[DB_SETTING]\nDBNAME=HAND\n");
    QFile::setPermissions(path(QStringLiteral("conf.ini")), QFile::ReadOwner);
    start();
    EXPECT_EQ(gsDB_NAME, QStringLiteral("HAND"));
    EXPECT_EQ(gsDB_USER, QStringLiteral("None"));
}

// Where no temporary file can be made beside conf.ini, the file itself is rewritten, so hand
// edits of the written keys still do not outlive a start. A directory in the way of the
// temporary name stops it even for root; a read-only folder does so for everybody else.
TEST_F(IniTest, NoTemporaryFilePossibleRewritesInPlace) {
    const QString conf = path(QStringLiteral("conf.ini"));
    // Two ways to block the temporary file: a folder named conf.ini.tmp, and a folder without
    // write permission; root can only be blocked the first way.
    for (const bool readOnlyFolder : {false, true}) {
        if (readOnlyFolder && geteuid() == 0)
            continue;
        writeConf("[DB_SETTING]\nIMIP=10.9.9.9,1433\nDBNAME=HAND\nCOMGB=X1\n");
        if (readOnlyFolder)
            ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
        else
            ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("conf.ini.tmp")));
        start();
        // Permissions are restored before checking, so the next round and the cleanup can write to
        // the folder again.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(folder()).rmdir(QStringLiteral("conf.ini.tmp"));
        // Even without a temporary file the written keys are reset, and the other key COMGB keeps
        // its value.
        EXPECT_EQ(gsDB_SERVER, QStringLiteral("127.0.0.1,1433")) << readOnlyFolder;
        EXPECT_EQ(gsDB_NAME, QStringLiteral("MES_TALVEN")) << readOnlyFolder;
        EXPECT_EQ(gsCOM_GB, QStringLiteral("X1")) << readOnlyFolder;
        const QString text = readFile(QStringLiteral("conf.ini"));
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("[DB_SETTING]\nIMIP=127.0.0.1,1433\nDBNAME=MES_TALVEN\n")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("FTPPass=pelt\n"))) << text.toStdString();
    }
    // Everywhere else the new text goes to a temporary file that replaces the old one: a
    // second name of the old file keeps the old text.
    writeConf("[DB_SETTING]\nIMIP=10.9.9.9,1433\n");
    // A hard link gives the old file a second name: a replaced file leaves the old text under that
    // name, while a rewrite in place would change both.
    const QString oldName = path(QStringLiteral("conf.old"));
    ASSERT_EQ(::link(QFile::encodeName(conf).constData(), QFile::encodeName(oldName).constData()),
              0);
    start();
    EXPECT_EQ(gsDB_SERVER, QStringLiteral("127.0.0.1,1433"));
    EXPECT_EQ(readFile(QStringLiteral("conf.old")),
              QStringLiteral("[DB_SETTING]\nIMIP=10.9.9.9,1433\n"));
    // The temporary file must be gone after it replaces conf.ini.
    EXPECT_FALSE(QFile::exists(conf + QStringLiteral(".tmp")));
}

// Sections and keys match without regard to case; the first matching key wins, even across
// sections that differ only in case, and the quotes around a value are dropped.
TEST(IniFileTest, FirstOfDuplicatesWinsAndQuotesAreDropped) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[A]\nk=\"one\"\nK=two\n[a]\nk=three\n");
    f.close();
    const IniFile ini(file);
    EXPECT_EQ(ini.read(QStringLiteral("a"), QStringLiteral("K"), QString()), QStringLiteral("one"));
    // A section that is not in the file gives back the default passed in.
    EXPECT_EQ(ini.read(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("def")),
              QStringLiteral("def"));
    // A new key written to an existing section can be read back at once under other case.
    EXPECT_TRUE(ini.write(QStringLiteral("a"), QStringLiteral("new"), QStringLiteral("v")));
    EXPECT_EQ(ini.read(QStringLiteral("A"), QStringLiteral("NEW"), QString()), QStringLiteral("v"));
}

// conf.ini holds the database login: a start never leaves it readable by everyone. A new file
// is read and write for its owner and group; an existing one keeps its mode less the bits for
// everyone else, whatever the umask.
TEST_F(IniTest, StartLeavesConfIniPrivateToOwnerAndGroup) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows keeps access in the folder's access list";
#endif
    // These checks are only meaningful where permissions are Unix mode bits.
    const QString conf = path(QStringLiteral("conf.ini"));
    using P = QFileDevice;
    // On Unix, Qt's Owner and User flags name the same bits, so both are set for the comparison to
    // hold.
    const P::Permissions ownerRw = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    const P::Permissions groupRw = P::ReadGroup | P::WriteGroup;
    const P::Permissions everyone = P::ReadOther | P::WriteOther;
    struct Case {
        const char* name;
        bool exists;
        P::Permissions before;
        P::Permissions after;
    };
    // Rows give the mode before start and the mode expected after it; the group keeps what it had,
    // and only the bits for others are cleared.
    const Case cases[] = {
        {"new file", false, {}, ownerRw | groupRw},
        {"world readable", true, ownerRw | groupRw | everyone, ownerRw | groupRw},
        {"owner only", true, ownerRw, ownerRw},
        {"group read only", true, ownerRw | P::ReadGroup | P::ReadOther, ownerRw | P::ReadGroup},
    };
    // A zero umask keeps the process mask from hiding or adding bits in the results; the guard
    // restores the old mask even when an assertion returns early.
    const mode_t oldMask = ::umask(0);
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
    for (const Case& c : cases) {
        // Each case starts without conf.ini, so the first case really creates a new file.
        QFile::remove(conf);
        if (c.exists) {
            writeConf("[DB_SETTING]\nDBNAME=HAND\n");
            ASSERT_TRUE(QFile::setPermissions(conf, c.before)) << c.name;
        }
        start();
        // The mode is compared exactly, which also catches any bit added beyond the expected owner
        // and group bits.
        EXPECT_EQ(QFile::permissions(conf), c.after) << c.name;
        EXPECT_EQ(gsDB_NAME, QStringLiteral("MES_TALVEN")) << c.name;
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("conf.ini.tmp")))) << c.name;
    }
}
