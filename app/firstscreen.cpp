/*
 * Picks what opens once start-up is done and returns it as a callable for the caller to run later.
 * The terminal roles get the site choice or the login; otherwise the options pick a board or
 * report. The board cycles fill the primary screen, and the reports go through the login first,
 * whose after-login hook then opens them.
 */
#include "app/firstscreen.h"

#include "boards/boardcycle.h"
#include "boards/frm_s_imgshow_two.h"
#include "boards/frm_s_report_suju_chulha.h"
#include "boards/imgshowboard.h"
#include "quality/frm_s_lot_trace.h"
#include "workorders/frmlogin.h"
#include "workorders/terminalrole.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
void showBoards(BoardCycle* cycle) {
    // The cycle's start gives the board it shows first. That board is sized to the primary screen
    // when one exists, and otherwise keeps its own size.
    ImgShowBoard* board = cycle->start();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        board->setGeometry(screen->geometry());
    board->showFullScreen();
}
} // namespace

std::function<void()> firstScreen(const StartOptions& options, QObject* parent) {
    if (options.role == StartOptions::Role::Site)
        return &TerminalRole::openSiteChoice;
    if (options.role == StartOptions::Role::Terminal)
        return &TerminalRole::openLogin;
    switch (options.board) {
    case StartOptions::Board::ListAndQuality:
        return [parent] { showBoards(BoardCycle::listAndQuality(parent)); };
    case StartOptions::Board::Picture:
        return [] { frm_S_ImgSHow_Two::open(); };
    case StartOptions::Board::MonthlyReport:
        return [] {
            // The report's buttons follow the rights of whoever logs in.
            FrmLogIn::setAfterLogin([] { frm_S_Report_Suju_Chulha::showReport(); });
            TerminalRole::openLogin();
        };
    case StartOptions::Board::LotTrace:
        return [] {
            FrmLogIn::setAfterLogin([] { frm_S_lot_trace::showReport(); });
            TerminalRole::openLogin();
        };
    case StartOptions::Board::OrdersAndProduction:
        break;
    }
    // OrdersAndProduction breaks out of the switch to this default cycle.
    return [parent] { showBoards(BoardCycle::ordersAndProduction(parent)); };
}
