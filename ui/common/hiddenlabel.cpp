/*
 * Creates a hidden, named QLabel owned by parent and returns it.
 */
#include "ui/common/hiddenlabel.h"

#include <QLabel>

QLabel* hiddenLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->hide();
    return l;
}
