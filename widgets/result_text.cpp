#include "widgets/result_text.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

void ShowResultText(QLabel* label, const QString& text) {
    // A label tells of a new text itself; the same text again it does not.
    const bool same = label->text() == text;
    label->setText(text);
    if (same && label->accessibleName().isEmpty()) {
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ShowResultText(QLineEdit* field, const QString& text) {
    // Setting the text tells of it as a text update, also when it reads as
    // before.
    field->setText(text);
    field->setCursorPosition(0);
}

void ShowResultText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        ShowResultText(label, text);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        ShowResultText(field, text);
}
