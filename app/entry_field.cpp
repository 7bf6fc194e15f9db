#include "app/entry_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/guarded.h"
#include "core/number_text.h"

namespace {
// What the user may type or paste into a field.
constexpr int kTypedMaxLength = 20;

// The unit a kind of field shows, and on which side of the number.
struct Unit {
    QString text;
    bool after;
};
Unit UnitOf(EntryField::Kind kind) {
    switch (kind) {
        case EntryField::Kind::Money:
            return {QStringLiteral("$"), false};
        case EntryField::Kind::Percent:
            return {QStringLiteral("%"), true};
        case EntryField::Kind::Count:
            break;
    }
    return {QString(), true};
}

// Backspace, digits and the point pass; every other character is dropped.
bool PassesFilter(QChar key) {
    return key == QChar(8) || key == u'.' || (key >= u'0' && key <= u'9');
}
}  // namespace

EntryField::EntryField(Kind kind, const QString& text, QWidget* parent)
    : QLineEdit(text, parent), kind_(kind) {
    setFrame(false);
    setMaxLength(kTypedMaxLength);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setTextMargins(0, 0, 0, 0);
}

QString EntryField::DisplayForm() const {
    std::string number = core::CleanNumberText(text().toStdString());
    if (kind_ == Kind::Count) number = core::WholeCountText(number);
    const Unit unit = UnitOf(kind_);
    const QString shown = QString::fromStdString(number);
    return unit.after ? shown + unit.text : unit.text + shown;
}

double EntryField::NumberOr(double fallback) const {
    return core::ReadFieldNumberOr(text().toStdString(), fallback);
}

void EntryField::SetProgramText(const QString& text) {
    // The limit holds for typing and pasting only: a display form with its
    // unit, or a payment the program writes, keeps every character. Set
    // before the text, as changing the limit moves the cursor.
    const int limit = std::max(kTypedMaxLength, static_cast<int>(text.size()));
    if (maxLength() != limit) setMaxLength(limit);
    setText(text);
}

void EntryField::ShowEditForm() {
    if (keepsEmpty_ && text().isEmpty()) return;
    SetProgramText(QString::fromStdString(core::CleanNumberText(text().toStdString())));
    selectAll();
}

void EntryField::ShowDisplayForm() {
    if (keepsEmpty_ && text().isEmpty()) return;
    SetProgramText(DisplayForm());
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // On to the page, which presses its Calculate button; the field does
        // nothing of its own with it.
        event->ignore();
        return;
    }
    const bool character = !event->text().isEmpty() && key != Qt::Key_Tab &&
                           key != Qt::Key_Backtab && key != Qt::Key_Delete;
    // Ctrl+A selects all: a shortcut, not a character for the filter.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (character && !PassesFilter(key == Qt::Key_Backspace ? QChar(8) : event->text().at(0)))
        return;  // dropped: the key does nothing
    QLineEdit::keyPressEvent(event);
}

void EntryField::focusInEvent(QFocusEvent* event) {
    // Coming back from another window or a menu, the field still shows its
    // edit form and keeps what the user had selected.
    selectOnRelease_ = !editing_ && event->reason() == Qt::MouseFocusReason;
    if (!editing_) {
        // One field of a window is edited at a time: one left while the
        // window was inactive shows its edit form no longer.
        for (EntryField* other : window()->findChildren<EntryField*>())
            if (other != this) other->editing_ = false;
        editing_ = true;
        core::Guarded([this] { ShowEditForm(); });
    }
    QLineEdit::focusInEvent(event);
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // The press placed the caret; a field just entered selects its whole
    // edit form unless the user dragged over a part of it.
    if (selectOnRelease_ && !hasSelectedText()) selectAll();
    selectOnRelease_ = false;
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    // Switching to another window or opening a menu is no move of the focus
    // within the window: the field keeps its edit form.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        editing_ = false;
        core::Guarded([this] {
            ShowDisplayForm();
            emit left();
        });
    }
    QLineEdit::focusOutEvent(event);
}
