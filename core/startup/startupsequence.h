#pragma once

#include <QObject>
#include <QString>

class DownLoad;
class SingleInstance;

// The start-up work, without a window: refuses a second copy, loads the configuration, checks
// the version on the plant web server (handing over to the updater when ours is older),
// refreshes the fallback picture; later connects to the database and sets the clock from the
// server. Messages go through the notifier. Where the program must end, ended(code) is
// emitted; every early end (second copy, updater hand-over, server unreachable) has code 1.
class StartupSequence : public QObject {
    Q_OBJECT
public:
    StartupSequence(SingleInstance* instance, DownLoad* download, QObject* parent = nullptr);

    // Single instance, configuration, version check and picture. False when the program
    // ends here.
    bool load();
    // Connection and clock. False when the program ends here.
    bool connectAndSetClock();

    // With keep set (the program's clock was given at start), start-up neither sets the
    // machine clock nor lets the program's clock follow the server.
    void keepProgramClock(bool keep) { m_keepClock = keep; }
    bool isEnded() const { return m_ended; }
    int exitCode() const { return m_exitCode; }

    // The longest leading part of the text that reads as a decimal number; 0 when none.
    static double leadingNumber(const QString& text);
    // The local version file's first item (up to a comma or the end of the first line).
    static QString readLocalVersion(const QString& file, bool* readable);
    // The clock statement run after connecting.
    static QString clockStatement();

signals:
    void ended(int exitCode);

private:
    bool versionCheck();
    void refreshPicture();
    void setClockFromServer();
    void failAndEnd();
    void end(int code);

    SingleInstance* m_instance;
    DownLoad* m_download;
    bool m_keepClock = false;
    bool m_ended = false;
    int m_exitCode = 0;
};
