/*
 * Shows the picture of the product now running for this PC's IP address. A 100 ms timer moves a
 * progress bar forward. When the bar reaches 100, lsQuery runs and the bar starts over, so the
 * picture refreshes about every 10 s. lsQuery reads the running part number through the shared gRs
 * result. It picks that part's file from the IP's picture folder, or the fallback file, and loads
 * it into m_picture. scalePicture fits the cached pixmap to the label, both after each load and,
 * through the event filter, after each resize of the label. Any failure shows a critical message
 * box.
 */
#include "boards/frm_s_imgshow_two.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modip.h"
#include "domain/boards/picturefiles.h"
#include "domain/boards/qualityboardsql.h"
#include "ui/common/messagebox.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frm_S_ImgSHow_Two::frm_S_ImgSHow_Two(QWidget* parent)
    : QWidget(parent), fraImage(new QGroupBox(QStringLiteral("이미지"), this)),
      imgProduct(new QLabel(fraImage)), ProgressBar1(new QProgressBar(this)),
      Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("frm_S_ImgSHow_Two"));
    setWindowTitle(caption());
    // Twips to pixels: 20500 / 15 = 1366 from the left, with a size of 1366 x 768.
    setGeometry(20500 / 15, 0, 20490 / 15, 11520 / 15); // 15 twips a pixel
    fraImage->setObjectName(QStringLiteral("fraImage"));
    imgProduct->setObjectName(QStringLiteral("imgProduct"));
    imgProduct->setAlignment(Qt::AlignCenter);
    // A QLabel holding a pixmap otherwise asks for at least the pixmap's size. The 1 x 1 minimum
    // lets the label shrink, so the scaled picture can follow the frame.
    imgProduct->setMinimumSize(1, 1);
    // Resizes of the label reach eventFilter, which rescales the picture.
    imgProduct->installEventFilter(this);
    auto* frame = new QVBoxLayout(fraImage);
    frame->addWidget(imgProduct);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraImage, 1);
    layout->addWidget(ProgressBar1);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A hundred ticks of 100 ms fill the bar, so the first query runs about 10 s after
    // construction.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frm_S_ImgSHow_Two::Timer1_Timer);
    Timer1->start();
}

frm_S_ImgSHow_Two::~frm_S_ImgSHow_Two() = default;

frm_S_ImgSHow_Two* frm_S_ImgSHow_Two::open() {
    auto* board = new frm_S_ImgSHow_Two;
    board->setAttribute(Qt::WA_DeleteOnClose);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // When the window's top-left point lies on no screen, the window moves to the primary screen's
    // top-left corner.
    if (screen && !screen->virtualGeometry().contains(board->geometry().topLeft()))
        board->move(screen->geometry().topLeft());
    board->show();
    return board;
}

void frm_S_ImgSHow_Two::Timer1_Timer() {
    // The bar stands for the time until the next refresh. At 100 the query runs and the bar resets
    // to 0.
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (ProgressBar1->value() < 100)
        return;
    lsQuery();
    ProgressBar1->setValue(0);
}

void frm_S_ImgSHow_Two::lsQuery() {
    const QString ip = gfGET_LOCAL_IP();
    QString part;
    bool failed = false;
    // There are three outcomes: the statement failed, no order is running, or a part number was
    // found.
    const bool found = runningPart(ip, &part, &failed);
    if (failed)
        return refreshFailed();
    // The fallback stays in place when no order runs, or when the part's picture is missing or is
    // not a file.
    QString file = PictureFiles::fallback();
    if (found) {
        const QString folder = PictureFiles::folder(ip);
        // An unreachable share is an error, a missing picture in it is not.
        if (!QFileInfo(folder).isDir())
            return refreshFailed();
        const QString picture = PictureFiles::file(folder, part);
        if (!picture.isEmpty() && QFileInfo(picture).isFile())
            file = picture;
    }
    // A fallback file that cannot be loaded is reported as well.
    if (!loadPicture(file))
        refreshFailed();
}

// The first running order's part number; failed when the statement could not be run.
bool frm_S_ImgSHow_Two::runningPart(const QString& ip, QString* partNumber, bool* failed) {
    // The part number is read only when a row came back. gRs is closed on every path before
    // returning.
    const bool row = gfOPEN_RS(QualityBoardSql::runningPart(ip), false, caption());
    // A failed read leaves the shared result closed; an empty one leaves it open.
    *failed = !gRs.isOpen();
    if (row)
        *partNumber = gRs->field(QStringLiteral("품번")).toString().trimmed();
    gRs.close();
    return row;
}

bool frm_S_ImgSHow_Two::loadPicture(const QString& file) {
    QPixmap picture;
    if (!QFileInfo(file).isFile() || !picture.load(file))
        return false;
    // The cached pixmap and the shown file change only after a successful load, so a failed load
    // leaves the previous picture on screen.
    m_picture = picture;
    m_shownFile = file;
    // Says which picture is shown (to accessibility tools and the scripted terminal).
    imgProduct->setAccessibleName(QFileInfo(file).fileName());
    scalePicture();
    return true;
}

void frm_S_ImgSHow_Two::refreshFailed() {
    MessageBox::critical(QStringLiteral("연결오류"),
                         QStringLiteral("이미지 연결중에 오류가 발생하였습니다.\n"
                                        "이미지 로더 화면을 다시 켜주시기 바랍니다."));
}

bool frm_S_ImgSHow_Two::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgProduct && event->type() == QEvent::Resize)
        scalePicture();
    // The filter only watches the event and never consumes it.
    return QWidget::eventFilter(watched, event);
}

// The picture fills the frame, keeping its proportions.
void frm_S_ImgSHow_Two::scalePicture() {
    // Before the first successful load there is nothing to scale.
    if (m_picture.isNull())
        return;
    imgProduct->setPixmap(
        m_picture.scaled(imgProduct->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
