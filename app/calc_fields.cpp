// The fourteen entry fields: their look, key filter, and edit and display forms.
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/error_guard.h"
#include "app/form_builder.h"
#include "app/main_window.h"
#include "core/number_text.h"
#include "widgets/outline_box.h"

namespace {
// Each entry field stores its FieldKind under this property as an int, and KindOf reads it back.
const char* const kFieldKindProperty = "fieldKind";
// What the user may type or paste into a field.
constexpr int kFieldMaxLength = 20;
}  // namespace

// The outline box is created before the edit, so the edit, as the later sibling, is drawn on top
// of it. Only fields made here are in entryFields_ and have this window as their event filter, and
// eventFilter acts only on those.
QLineEdit* MainWindow::MakeEntryField(QWidget* page, FieldKind kind, const QString& text,
                                      const QRect& field, const QRect& box) {
    form::Shape(page, box, form::kFieldColor, Qt::black);
    auto* edit = new QLineEdit(text, page);
    edit->setGeometry(field);
    edit->setFrame(false);
    // The limit here is the typing limit; SetFieldText raises it when longer text is written.
    edit->setMaxLength(kFieldMaxLength);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->setTextMargins(0, 0, 0, 0);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, form::kFieldColor);
    edit->setPalette(pal);
    edit->setProperty(kFieldKindProperty, static_cast<int>(kind));
    edit->installEventFilter(this);
    entryFields_.append(edit);
    return edit;
}

MainWindow::FieldKind MainWindow::KindOf(QObject* field) const {
    return static_cast<FieldKind>(field->property(kFieldKindProperty).toInt());
}

double MainWindow::ReadNumberOr(QLineEdit* field, double fallback) const {
    return core::ReadFieldNumberOr(field->text().toStdString(), fallback);
}

void MainWindow::SetFieldText(QLineEdit* field, const QString& text) {
    // The limit holds for typing and pasting only: a display form with its
    // unit, or a payment the program writes, keeps every character. Set
    // before the text, as changing the limit moves the cursor.
    const int limit = std::max(kFieldMaxLength, static_cast<int>(text.size()));
    if (field->maxLength() != limit) field->setMaxLength(limit);
    field->setText(text);
}

// Gives the default button of the page that holds the widget, or null when the widget is on no
// page.
QPushButton* MainWindow::CalculateButtonOf(QObject* widget) const {
    const CalculatorPage* row = PageRowOf(qobject_cast<QWidget*>(widget));
    return row ? row->defaultButton : nullptr;
}

void MainWindow::FilterFieldKey(QObject*, QChar& Key) {
    // Only Backspace (character 8), '.' and the digits 0 to 9 pass. A '-', ',' or '$' is turned
    // into a null QChar, which eventFilter then swallows.
    const bool passes = Key == QChar(8) || Key == u'.' || (Key >= u'0' && Key <= u'9');
    if (!passes) Key = QChar();
}

// The unit argument is unused. The cleaned number replaces the text, and selectAll lets the first
// typed key replace it all.
void MainWindow::ShowEditForm(QLineEdit* field, const QString&) {
    SetFieldText(field, QString::fromStdString(core::CleanNumberText(field->text().toStdString())));
    field->selectAll();
}

namespace {
// Cleans the text, optionally reduces it to a whole count, then puts the unit after the number (as
// in "5%") or before it (as in "$1000").
QString DisplayForm(const QString& text, const QString& unit, bool unitAfter, bool wholeNumber) {
    std::string t = core::CleanNumberText(text.toStdString());
    if (wholeNumber) t = core::WholeCountText(t);
    const QString number = QString::fromStdString(t);
    return unitAfter ? number + unit : unit + number;
}
}  // namespace

void MainWindow::ShowDisplayForm(QLineEdit* field, const QString& unit, bool unitAfter,
                                 bool wholeNumber) {
    SetFieldText(field, DisplayForm(field->text(), unit, unitAfter, wholeNumber));
}

// Builds the display form without changing the field. The chart uses it for the field being
// edited, which at that moment holds its edit form.
QString MainWindow::DisplayText(QLineEdit* field) const {
    switch (KindOf(field)) {
        case FieldKind::Money:
            return DisplayForm(field->text(), QStringLiteral("$"), false, false);
        case FieldKind::Percent:
            return DisplayForm(field->text(), QStringLiteral("%"), true, false);
        case FieldKind::Count:
            return DisplayForm(field->text(), QString(), true, true);
    }
    // This return is reached only for a kind value outside the three cases.
    return field->text();
}

namespace {
// The payment field of the mortgage page is cleared when a run computes no
// payment. Nothing reads it, so it stays empty rather than show a made-up $1.
bool KeepsEmpty(const QLineEdit* field, const QLineEdit* payment) {
    return field == payment && field->text().isEmpty();
}
}  // namespace

void MainWindow::EnterMoneyField(QObject* Sender) {
    auto* field = qobject_cast<QLineEdit*>(Sender);
    if (KeepsEmpty(field, mortgagePaymentField)) return;
    ShowEditForm(field, QStringLiteral("$"));
}

void MainWindow::LeaveMoneyField(QObject* Sender) {
    auto* field = qobject_cast<QLineEdit*>(Sender);
    if (KeepsEmpty(field, mortgagePaymentField)) return;
    ShowDisplayForm(field, QStringLiteral("$"), false, false);
    // The withdrawal field also controls the withdraw-from panel and the layout; see
    // BuildCompoundPage.
    if (field == compoundWithdrawalField) {
        const bool withdrawing = ReadNumberOr(compoundWithdrawalField, 0) > 0;
        compoundWithdrawFromPanel->setVisible(withdrawing);
        compoundCalculateButton->move(compoundCalculateButton->x(), withdrawing ? 193 : 169);
        compoundInputBox->resize(compoundInputBox->width(), withdrawing ? 214 : 206);
    } else if (field == compoundWithdrawFromField) {
        // The checkbox follows the threshold: it is ticked whenever a threshold above zero is
        // entered.
        compoundWithdrawFromBox->setChecked(ReadNumberOr(compoundWithdrawFromField, 0) > 0);
    }
}

void MainWindow::EnterPercentField(QObject* Sender) {
    ShowEditForm(qobject_cast<QLineEdit*>(Sender), QStringLiteral("%"));
}

void MainWindow::LeavePercentField(QObject* Sender) {
    ShowDisplayForm(qobject_cast<QLineEdit*>(Sender), QStringLiteral("%"), true, false);
}

void MainWindow::EnterCountField(QObject* Sender) {
    ShowEditForm(qobject_cast<QLineEdit*>(Sender), QString());
}

void MainWindow::LeaveCountField(QObject* Sender) {
    ShowDisplayForm(qobject_cast<QLineEdit*>(Sender), QString(), true, true);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // consumed starts false, so if the guarded work ends early, the event goes on to the base
    // filter.
    bool consumed = false;
    Guarded([&] {
        auto* field = qobject_cast<QLineEdit*>(watched);
        // Other line edits, such as the read-only result field, are not filtered.
        if (field && entryFields_.contains(field)) {
            switch (event->type()) {
                case QEvent::KeyPress: {
                    auto* key = static_cast<QKeyEvent*>(event);
                    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                        // The page's default button; the focus stays in the field.
                        consumed = true;
                        if (QPushButton* button = CalculateButtonOf(field)) button->click();
                        return;
                    }
                    // Keys with no text (arrows, Home), Tab, Backtab and Delete pass untouched.
                    // Only keys that type a character, and Backspace, reach the filter.
                    const bool character = !key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                                           key->key() != Qt::Key_Backtab &&
                                           key->key() != Qt::Key_Delete;
                    if (!character) return;
                    QChar ch = key->key() == Qt::Key_Backspace ? QChar(8) : key->text().at(0);
                    FilterFieldKey(field, ch);
                    // A character the filter has nulled is swallowed; the others go on to the
                    // field.
                    consumed = ch.isNull();
                    return;
                }
                case QEvent::FocusIn:
                case QEvent::FocusOut: {
                    // Switching to another window or opening a menu is no move of
                    // the focus within the window: the field keeps its edit form.
                    const bool entering = event->type() == QEvent::FocusIn;
                    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                    if (entering) {
                        // Focus returning to the field still recorded as editing, after a window
                        // switch kept it, changes nothing, so the selection and text stay.
                        if (editingField_ == field) return;
                        editingField_ = field;
                    } else {
                        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                            return;
                        editingField_ = nullptr;
                    }
                    // The field's kind chooses the pair of form handlers.
                    switch (KindOf(field)) {
                        case FieldKind::Money:
                            entering ? EnterMoneyField(field) : LeaveMoneyField(field);
                            break;
                        case FieldKind::Percent:
                            entering ? EnterPercentField(field) : LeavePercentField(field);
                            break;
                        case FieldKind::Count:
                            entering ? EnterCountField(field) : LeaveCountField(field);
                            break;
                    }
                    return;
                }
                default:
                    return;
            }
        }
        // The three logo labels share the hover highlight: entering any of them highlights all
        // three.
        if (watched == logoStart || watched == logoMiddle || watched == logoEnd) {
            if (event->type() == QEvent::Enter) HighlightLogo(watched);
            if (event->type() == QEvent::Leave) UnhighlightLogo(watched);
        }
    });
    // The base filter still sees events that were not swallowed.
    return consumed || QWidget::eventFilter(watched, event);
}

// Enter usually reaches here only from widgets that do not take it themselves; entry fields handle
// it in eventFilter.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere on a page presses that page's Calculate button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QPushButton* button = CalculateButtonOf(focusWidget())) {
            Guarded([button] { button->click(); });
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
