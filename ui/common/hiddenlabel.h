#pragma once

class QLabel;
class QWidget;

// A label that is never shown: the screen keeps a value in it under the label's name, where
// the screens that exchange values with it read and write it.
QLabel* hiddenLabel(QWidget* parent, const char* name);
