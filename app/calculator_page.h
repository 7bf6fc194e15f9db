#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <initializer_list>
#include <span>
#include <vector>

#include "app/entry_field.h"
#include "core/calculator.h"
#include "core/chart_run.h"

class GlyphLink;
class QCheckBox;
class QLabel;
class QPushButton;

// What every calculator page has and does: entry fields declared as rows, a
// Calculate button that Enter anywhere on the page presses, a check box that
// shows the result table, a result control, and a run's input read from the
// fields and its result shown back in them. Each calculator's page derives
// from it and lays out its own controls.
class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    // One entry field, declared once: building it, its label (the label's
    // buddy where the caption has an "&"), its name for assistive technology
    // and tests, and the field a run reads from it all follow from the row.
    // Rows are listed in their order down the page, and live as long as the
    // program (the page keeps pointers to them).
    struct FieldRow {
        core::Field field;
        EntryField::Kind kind;
        const char* objectName;
        const char* text;   // as the page opens
        const char* label;  // nullptr: the page names the field itself
        QPoint labelAt;
        QRect place;  // the text
        QRect box;    // the coloured box around it
        const char* hint;
    };

    core::Calculator Calculator() const { return calculator_; }
    QString TabCaption() const { return tabCaption_; }
    QString MenuCaption() const { return menuCaption_; }
    // Where the focus lands when the page is chosen.
    EntryField* FirstField() const { return fields_.front().edit; }
    // Whether leaving the page clears its table box, hiding the table.
    bool LeaveClearsTableBox() const { return leaveClearsTableBox_; }

    // A run's input, read from the fields as they stand.
    virtual core::CalculatorInput ReadInput() const;
    // A run's result: the fields it writes back, and its text.
    void ShowResult(const core::CalculatorResult& result);
    // The fields `input` reads, in their order down the page, each named as
    // assistive technology names it and written as it shows once left.
    std::vector<core::ChartField> ShownFields(const core::CalculatorInput& input) const;
    void SetPicture(const QPixmap& picture);

    QPushButton* calculateButton = nullptr;
    QCheckBox* tableBox = nullptr;    // the result table is shown while it is checked
    GlyphLink* totalsLink = nullptr;  // the Balance Chart of the page's last run
    QLabel* picture = nullptr;

signals:
    // Calculate, or the table box, was clicked: the page asks for a run.
    void runRequested();
    // The totals link was clicked: the page asks for the chart of its last run.
    void chartRequested();

protected:
    // `name` starts the object names of the page and its common controls
    // ("compound": "compoundPage", "compoundCalculateButton", ...).
    CalculatorPage(core::Calculator calculator, const char* name, const QString& tabCaption,
                   const QString& menuCaption, bool leaveClearsTableBox, QWidget* parent);

    // Builds the rows' fields on `container` (the page where none is given)
    // and their labels on the page.
    std::vector<EntryField*> AddFields(std::span<const FieldRow> rows,
                                       QWidget* container = nullptr);
    void AddCalculateButton(const QRect& geometry, const QString& hint);
    void AddTableBox(const QString& caption, const QRect& geometry, const QString& hint);
    void AddPicture(int top);
    // The "Totals and Chart" link, in the results box at `at`.
    void AddTotalsLink(QPoint at);
    // A result shown as a sentence, named by the sentence itself so that a
    // screen reader says it; `heading` is its description.
    QLabel* AddResultText(const QRect& geometry, const QLabel* heading);
    // The control a run's result text goes to (a label or a read-only field).
    void SetResultControl(QWidget* control) { resultControl_ = control; }
    // The page's tab order, first to last.
    static void ChainTabOrder(std::initializer_list<QWidget*> chain);

    void keyPressEvent(QKeyEvent* event) override;

private:
    struct PlacedField {
        const FieldRow* row;
        EntryField* edit;
    };

    core::Calculator calculator_;
    QString name_;
    QString tabCaption_;
    QString menuCaption_;
    bool leaveClearsTableBox_;
    std::vector<PlacedField> fields_;
    QWidget* resultControl_ = nullptr;
};
