#pragma once

#include "domain/common/menusql.h" // masterCode()

#include <QString>

class QWidget;

// Makes a text box take Latin letters and digits (IDs, barcodes) even on a Korean keyboard.
void gfIME_ENGLISH(QWidget* textBox);
// Enables the screen's standard buttons from the worker's rights in B_Authority.
void gfMENU_AUTHORITY(const QString& screenName, const QString& caption, QWidget* screen);
// Enables the standard buttons for four rights digits (select, insert, update, delete).
void applyAuthority(QWidget* screen, const QString& rights, const QString& userId);
