/*
 * Prints one box label per call over a serial port. print refuses a zero count, gather reads the
 * run's lot and the product's texts from the database, and send opens the port, writes the label
 * and closes the port again. The database helpers share the global gsSQL for the statement text,
 * so each look-up in gather overwrites it. A failed look-up, open or write all end in the same
 * printer-connection message.
 */
#include "production/boxlabelprinter.h"

#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/notifier.h"
#include "domain/production/boxlabelsql.h"
#include "domain/production/ticketsql.h"
#include "ui/common/messagebox.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

namespace {
// A label is about 1,000 bytes, a second at 9600 baud; a write still pending after this
// long means the printer does not take data.
constexpr int kWriteMilliseconds = 10000;

const QString kNull = QStringLiteral("NULL");

// An empty product text prints as the word NULL rather than a blank field. An invalid QVariant
// also converts to an empty string, so it prints NULL too.
QString orNull(const QVariant& value) {
    const QString text = value.toString();
    return text.isEmpty() ? kNull : text;
}

void tellCheckPrinter() {
    MessageBox::info(appTitle(), QStringLiteral("프린터의 연결상태를 확인하세요!!"));
}

// Succeeds only when the whole buffer is queued and then drained. A short queue, or a wait of
// kWriteMilliseconds with nothing written, gives false. The loop waits again while bytes remain,
// because one waitForBytesWritten call may return after only part of the data has gone.
bool writeAll(QSerialPort& port, const QByteArray& data) {
    if (port.write(data) != data.size())
        return false;
    while (port.bytesToWrite() > 0) {
        if (!port.waitForBytesWritten(kWriteMilliseconds))
            return false;
    }
    return true;
}
} // namespace

BoxLabelPrinter::BoxLabelPrinter(const QString& location, const QString& portName)
    : m_location(location), m_port(portName) {}

QString BoxLabelPrinter::configuredPort() {
    return LocalSettings::current().labelPort;
}

// On Windows the name must match an enumerated port regardless of case, so "com3" matches COM3.
// Elsewhere a bare name such as ttyUSB0 is looked up under /dev/, and an absolute path is checked
// as given.
bool BoxLabelPrinter::portConfigured() {
    const QString name = configuredPort().trimmed();
    if (name.isEmpty())
        return false;
#ifdef Q_OS_WIN
    const auto ports = QSerialPortInfo::availablePorts();
    return std::any_of(ports.begin(), ports.end(), [&name](const QSerialPortInfo& info) {
        return info.portName().compare(name, Qt::CaseInsensitive) == 0;
    });
#else
    return QFileInfo::exists(name.startsWith(QLatin1Char('/')) ? name
                                                               : QStringLiteral("/dev/") + name);
#endif
}

bool BoxLabelPrinter::gather(const BoxLabelRow& row, BoxLabel::Values* v) const {
    gsSQL = TicketSql::runLot(row.runNumber);
    const QVariant lot = gfGET_VALUE(gsSQL, m_location);
    // An invalid value, from a missing lot row or a failed read, stops the label before the port
    // is opened.
    if (!lot.isValid())
        return false;
    gsSQL = BoxLabelSql::product(row.productCode);
    const QVariantList product = gfGET_ROW(gsSQL, m_location);
    // The product row must give the name, part number and customer part number in its first three
    // columns.
    if (product.size() < 3)
        return false;
    v->runNumber = row.runNumber;
    v->productName = orNull(product.at(0));
    v->partNumber = orNull(product.at(1));
    v->customerPartNumber = orNull(product.at(2));
    v->lot = BoxLabel::deliveryLot(lot.toString());
    v->quantity = row.quantity;
    v->count = row.count;
    return true;
}

bool BoxLabelPrinter::send(BoxLabel::Size size, const BoxLabel::Values& values) {
    QSerialPort port;
    port.setPortName(m_port);
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::WriteOnly))
        return false;
    const QStringList pieces = BoxLabel::pieces(size, values);
    bool ok = true;
    if (size == BoxLabel::Size::Big) {
        for (const QString& piece : pieces) {
            ok = writeAll(port, BoxLabel::bytes(piece));
            if (!ok)
                break;
        }
    } else {
        ok = writeAll(port, BoxLabel::bytes(BoxLabel::joined(pieces)));
    }
    // Closed after a failure as well, so the next label can open it again.
    port.close();
    return ok;
}

bool BoxLabelPrinter::print(BoxLabel::Size size, const BoxLabelRow& row) {
    // Only the exact text "0" is refused here. An empty or other non-numeric count still goes on
    // to gather and send.
    if (row.count == QLatin1String("0")) {
        const QString what = size == BoxLabel::Size::Big
                                 ? QStringLiteral("대포장출력수가 0 입니다.")
                                 : QStringLiteral("소포장출력수가 0 입니다.");
        MessageBox::critical(QStringLiteral("오류"),
                             what + QStringLiteral("\n출력할 수 없습니다."));
        return false;
    }
    BoxLabel::Values values;
    if (!gather(row, &values) || !send(size, values)) {
        tellCheckPrinter();
        return false;
    }
    return true;
}
