#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Shows a calculation's result and announces it to assistive technology, also
// when it reads as before: the user asked again and waits to hear it.
//
// A label is named by its own text, so a screen reader that follows changes
// hears the new name. A read-only field showing a result is named by its
// heading: the result is its text (and value), announced as a text update.
void ShowResultText(QLabel* label, const QString& text);
void ShowResultText(QLineEdit* field, const QString& text);
// Either of the two, by the control's kind.
void ShowResultText(QWidget* control, const QString& text);
