/*
 * Runs a statement, reads one label column and one value column from every record, and hands the
 * result to the attached ChartView through setListProvider. SetbindRS deals all records into one
 * label/value pair of lists; SetbindRSGantt deals them alternately into two pairs. A missing
 * column, a NULL or a value that does not convert to a number stops the read, and the error goes
 * to BindRead::fail. When the connection is closed, nothing runs and kNotConnected is returned.
 */
#include "ui/common/clschart.h"

#include "core/data/dberror.h"
#include "core/data/recordset.h"
#include "core/modbas.h"
#include "core/notifier.h"
#include "ui/common/bindread.h"
#include "ui/common/chartview.h"

namespace {
// Returned instead of 0 or a failure code when gConClosed() reports the connection closed, before
// any statement is opened.
constexpr int kNotConnected = -99;

DbError unknownColumn() {
    return DbError::make(3265, QStringLiteral("Item cannot be found in the collection "
                                              "corresponding to the requested name or ordinal."));
}
DbError nullValue() {
    return DbError::make(94, QStringLiteral("Invalid use of Null"));
}
DbError notANumber() {
    return DbError::make(13, QStringLiteral("Type mismatch"));
}

// Label as text and value as number of the current record; a NULL converts to neither.
bool takeRecord(const Recordset& rs, int labelCol, int valueCol, QVariantList* labels,
                QVariantList* values, DbError* e) {
    const QVariant label = rs.field(labelCol);
    const QVariant value = rs.field(valueCol);
    // A NULL in either column fails the whole bind rather than skipping that record.
    if (label.isNull() || value.isNull()) {
        *e = nullValue();
        return false;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        *e = notANumber();
        return false;
    }
    labels->append(label.toString());
    values->append(number);
    return true;
}
} // namespace

int clsChart::SetbindRS(const QString& sql, const QString& labelColumn, const QString& valueColumn,
                        const QString& caller) {
    return bind(sql, labelColumn, valueColumn, caller, 1);
}

int clsChart::SetbindRSGantt(const QString& sql, const QString& labelColumn,
                             const QString& valueColumn, const QString& caller) {
    return bind(sql, labelColumn, valueColumn, caller, 2);
}

// pairs: how many label/value list pairs the records are dealt into, one after the other.
int clsChart::bind(const QString& sql, const QString& labelColumn, const QString& valueColumn,
                   const QString& caller, int pairs) {
    const BusyPointer busy;
    if (gConClosed())
        return kNotConnected;
    // One list of each kind per pair. Record i goes to pair i % pairs: with pairs 2, records 0, 2
    // and 4 fill pair 0, and records 1, 3 and 5 fill pair 1.
    QList<QVariantList> labels(pairs), values(pairs);
    DbError e;
    bool ok = BindRead::open(sql, caller, &e);
    if (ok) {
        const int labelCol = gRs->columnIndex(labelColumn);
        const int valueCol = gRs->columnIndex(valueColumn);
        if (labelCol < 0 || valueCol < 0) {
            e = unknownColumn();
            ok = false;
        }
        // The loop stops at the first record that fails, so e holds that record's error when fail
        // is called. An unknown column has already set ok false, so no record is read.
        gRs->moveFirst();
        for (int i = 0; ok && !gRs->eof(); ++i, gRs->moveNext())
            ok = takeRecord(*gRs, labelCol, valueCol, &labels[i % pairs], &values[i % pairs], &e);
    }
    if (!ok)
        return BindRead::fail(e, caller);
    gRs.close();
    QList<QVariantList> lists;
    // Values go before labels in each pair, which is the order setListProvider takes.
    for (int p = 0; p < pairs; ++p)
        lists << values[p] << labels[p];
    // With no chart attached, the statement still runs and 0 is returned, but nothing is drawn.
    if (m_chart)
        m_chart->setListProvider(lists);
    return 0;
}
