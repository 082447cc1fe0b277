#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The start-up options: the role (--terminal, --site; the boards without either), the board
// or report the boards' role starts with (--board list, --board picture, --report monthly,
// --report trace; the order and production boards without them) and the scripted terminal's
// --replay FILE and --clock 'yyyy-mm-dd hh:mm:ss'; or --check [--json FILE], the
// commissioning check, which opens no screen. Any other argument is refused.
struct StartOptions {
    // The site choice comes before the login, so --site wins over --terminal.
    enum class Role { Boards, Terminal, Site };
    enum class Board { OrdersAndProduction, ListAndQuality, Picture, MonthlyReport, LotTrace };
    Role role = Role::Boards;
    Board board = Board::OrdersAndProduction;
    QString replayFile;
    QString timingFile; // --replay-timing FILE: how long each step kept the program busy
    QDateTime clock;    // invalid when not given
    bool check = false;
    QString jsonFile; // --json FILE, only with --check
    QString error;    // empty when the options are sound

    // arguments as QCoreApplication::arguments() gives them (the program first).
    static StartOptions parse(const QStringList& arguments);
};
