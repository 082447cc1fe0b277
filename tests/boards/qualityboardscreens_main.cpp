// Shows the production list board, the quality board or the picture board on the demo plant
// of today, for the screenshots in docs/screenshots:
//   boards_quality_screens frm_S_ImgSHow_One|frm_S_Pumzil_Chart_Show|frm_S_ImgSHow_Two <folder>
// The database is created in the empty folder from db/schema.sql and the demo plant.
#include "boards/frm_s_imgshow_one.h"
#include "boards/frm_s_imgshow_two.h"
#include "boards/frm_s_pumzil_chart_show.h"
#include "core/localsettings.h"
#include "core/moddb.h"
#include "core/platform/apppaths.h"
#include "domain/boards/picturefiles.h"
#include "tests/support/sampleprogram.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
// A drawing of the part (named by the part number) in the picture folder, and the grey
// fallback picture.
void writePictures(const QString& partNumber) {
    // Creates the img folder under the application paths before the fallback is saved into it.
    QDir().mkpath(AppPaths::file(QStringLiteral("img")));
    // A plain grey 320x240 picture serves as the fallback.
    QImage fallback(320, 240, QImage::Format_RGB32);
    fallback.fill(QColor(0xd9, 0xdd, 0xe3));
    fallback.save(PictureFiles::fallback(), "PNG");
    // Draws a simple outline of the part with its part number written below, so the shot shows
    // which picture was chosen.
    QImage part(1200, 675, QImage::Format_RGB32);
    part.fill(Qt::white);
    QPainter p(&part);
    p.setPen(QPen(QColor(30, 60, 120), 8));
    p.drawRoundedRect(250, 150, 700, 380, 60, 60);
    p.drawEllipse(QPoint(450, 340), 90, 90);
    p.drawEllipse(QPoint(750, 340), 90, 90);
    p.setFont(QFont(QStringLiteral("NanumGothic"), 40, QFont::Bold));
    p.drawText(QRect(0, 560, 1200, 100), Qt::AlignCenter, partNumber);
    p.end();
    // Saves the drawing where the picture board looks for this part number, with the folder taken
    // from PictureFiles::folder(QString()).
    part.save(PictureFiles::file(PictureFiles::folder(QString()), partNumber), "JPG");
}
} // namespace

// Exits with 2 on bad arguments and with 1 when the demo database cannot be built or opened, or
// when no running order exists for the picture board.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList screens = {QStringLiteral("frm_S_ImgSHow_One"),
                                 QStringLiteral("frm_S_Pumzil_Chart_Show"),
                                 QStringLiteral("frm_S_ImgSHow_Two")};
    // Takes exactly a screen name and a folder, and the name must be one of the three boards.
    if (args.size() != 3 || !screens.contains(args[1])) {
        std::fprintf(stderr, "usage: %s %s <empty folder>\n", argv[0],
                     qPrintable(screens.join(QLatin1Char('|'))));
        return 2;
    }
    // Builds the demo database in the given folder and opens it before any board queries.
    if (!SampleProgram::createDemoDatabase(args[2]) || !gfDB_OPEN())
        return 1;
    // Left for the window system to clean up when the program exits.
    QWidget* screen = nullptr;
    // The picture board needs more setup than the other two: a running order on a picture display,
    // its machine address and the pictures.
    if (args[1] == screens[2]) {
        // Finds the first running order (end_yn '2', real_jakup '1') on a machine whose monitor is
        // '2', giving the machine's picture address and the part number.
        const QVariantList run = gfGET_ROW(
            QStringLiteral("SELECT TOP 1 B_E.img_ip, B_JM.pumbun FROM B_JAKUPJISI_MASTER B_JM "
                           "JOIN B_EQUIPMENT B_E ON B_E.equipment_code = B_JM.equipment_code "
                           "WHERE B_E.monitor = '2' AND B_JM.end_yn = '2' AND "
                           "B_JM.real_jakup = '1'"),
            QStringLiteral("demo"));
        // With fewer than two columns no such order exists, so there is nothing to show.
        if (run.size() < 2) {
            std::fprintf(stderr, "the demo plant has no running order on a picture display\n");
            return 1;
        }
        // The board picks its machine by this address, so it must equal the found machine's
        // img_ip.
        LocalSettings::current().localIp = run[0].toString();
        // Pictures are written before the query, so the first lsQuery() already finds the part's
        // drawing.
        writePictures(run[1].toString());
        auto* board = new frm_S_ImgSHow_Two;
        board->lsQuery();
        screen = board;
    } else {
        // Both other screens share the ImgShowBoard base, so one query call serves either.
        ImgShowBoard* board = args[1] == screens[0]
                                  ? static_cast<ImgShowBoard*>(new frm_S_ImgSHow_One)
                                  : static_cast<ImgShowBoard*>(new frm_S_Pumzil_Chart_Show);
        board->lsQuery();
        screen = board;
    }
    // Places the window at the screen's corner so each screenshot frames it the same way.
    screen->move(0, 0);
    screen->show();
    // Runs until the window is closed.
    return app.exec();
}
