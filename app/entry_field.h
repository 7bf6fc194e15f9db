#pragma once

#include <QLineEdit>

// A calculator page's entry field: takes digits and one kind of point only
// from the keyboard, shows its bare number while the focus is in it (the edit
// form) and the number with its unit once the focus leaves (the display form).
//
// A paste from the context menu is not filtered; the calculation reads what
// it can of any text.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Money, Percent, Count };

    EntryField(Kind kind, const QString& text, QWidget* parent);

    Kind FieldKind() const { return kind_; }
    // Whether the field shows its edit form: from the focus coming in until it
    // moves elsewhere in the window (not when another window takes it).
    bool IsEditing() const { return editing_; }
    // The text the field shows while it is not being edited.
    QString DisplayForm() const;
    // The field's number, or `fallback` where it holds none.
    double NumberOr(double fallback) const;
    // Writes the program's own text, never cut to the length the user may type.
    void SetProgramText(const QString& text);
    // An empty field stays empty when entered and left, rather than show a
    // made-up number (a result the program clears when there is none).
    void SetKeepsEmpty(bool keeps) { keepsEmpty_ = keeps; }

signals:
    // The focus has moved elsewhere in the window; the display form shows.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowEditForm();
    void ShowDisplayForm();

    Kind kind_;
    bool editing_ = false;
    bool keepsEmpty_ = false;
    // Entered by a click: the click's release selects the edit form, as Tab does.
    bool selectOnRelease_ = false;
};
