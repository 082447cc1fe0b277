// Report_TALVEN --check on a fresh demo plant: every line ok, the same as JSON, and the exit
// status 2 when the configuration cannot be used or the server cannot be reached.
#include "tests/app/demoplanttest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

class CheckProgramTest : public DemoPlantTest {
protected:
    void SetUp() override {
        DemoPlantTest::SetUp();
        // A pseudo terminal stands in for the label printer's serial port.
        m_pty = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(m_pty, 0);
        ASSERT_EQ(grantpt(m_pty), 0);
        ASSERT_EQ(unlockpt(m_pty), 0);
        appendSetting("LabelPort=" + QByteArray(ptsname(m_pty)));
    }
    void TearDown() override {
        if (m_pty >= 0)
            ::close(m_pty);
        DemoPlantTest::TearDown();
    }
    // A key of [LOCAL_SETTING], the last section of conf.ini; the first of a key wins.
    void appendSetting(const QByteArray& line) {
        QFile f(path(QStringLiteral("conf.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(line + '\n');
    }
    void prependSetting(const QByteArray& line) {
        QFile f(path(QStringLiteral("conf.ini")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(text).replace("[LOCAL_SETTING]\n", "[LOCAL_SETTING]\n" + line + '\n'));
    }

    int m_pty = -1;
};

TEST_F(CheckProgramTest, AFreshDemoPlantIsAllOkOnScreenAndInJson) {
    const QByteArray conf = readFile(QStringLiteral("conf.ini")).toUtf8();
    const ProgramRun r = run(
        {QStringLiteral("--check"), QStringLiteral("--json"), path(QStringLiteral("check.json"))});
    EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GT(lines.size(), 100);
    for (const QString& l : lines)
        EXPECT_TRUE(l.startsWith(QLatin1String("ok   "))) << l.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ok   statement menu_rights\n")));

    QFile f(path(QStringLiteral("check.json")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(json.value(QStringLiteral("exit")).toInt(), 0);
    EXPECT_EQ(json.value(QStringLiteral("checks")).toArray().size(), lines.size());
    // The configuration is read as start-up reads it, and left as it was.
    EXPECT_EQ(readFile(QStringLiteral("conf.ini")).toUtf8(), conf);
    EXPECT_EQ(web.requests(), 2);
}

TEST_F(CheckProgramTest, UnusableConfigurationOrServerEndsWithTwo) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"Backend=embedded", "conf.ini: key Backend of [LOCAL_SETTING] is 'embedded'"},
        // No server listens on the built-in address: the driver's own message.
        {"Backend=odbc", "FAIL connection: error"},
        {"Backend=odbc\nOdbcDriver=No Such Driver",
         "FAIL connection: the ODBC driver 'No Such Driver' is not registered"},
    };
    const QByteArray conf = readFile(QStringLiteral("conf.ini")).toUtf8();
    auto restoreConf = [&] {
        QFile f(path(QStringLiteral("conf.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conf);
    };
    for (const auto& [setting, why] : cases) {
        SCOPED_TRACE(setting.constData());
        prependSetting(setting);
        const ProgramRun r = run({QStringLiteral("--check")}, 60000);
        EXPECT_EQ(r.status, 2) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(why))) << r.out.toStdString();
        restoreConf();
    }
}

} // namespace
