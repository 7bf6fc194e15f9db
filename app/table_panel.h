#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>

#include "core/calculator.h"
#include "core/calculator_facts.h"

class QLabel;
class QTableView;
class GlyphLink;
class OutlineBox;
class ResultTableModel;

// The result table panel beside the page: its title on the outline, the line
// over the balance columns, the grid of the window's table, and the Print,
// Export and Chart links (Ctrl+P and Ctrl+E while it is shown). It
// moves onto the page that is entered.
class TablePanel : public QFrame {
    Q_OBJECT
public:
    // `glyphs` are the links' pictures, in the window's glyph order.
    TablePanel(ResultTableModel* model, const QList<QPixmap>& glyphs, QWidget* page);

    // Moves onto `page`, keeping its place and whether it is shown.
    void MoveOnto(QWidget* page);
    // Titled for `calculator`, as when its page is entered; the printed
    // heading starts with the same title.
    void ShowTitle(core::Calculator calculator);
    core::Calculator TitledFor() const { return titledFor_; }
    // The line over the balance columns and the column widths, as a run of
    // `calculator` sets them.
    void ShowRunLayout(core::Calculator calculator);
    void SetColumnWidths(const core::ColumnWidths& widths);
    core::ColumnWidths ColumnWidths() const;
    // The grid and its links come right after `before` (where given) in the
    // tab order.
    void FollowInTabOrder(QWidget* before);

    OutlineBox* outline = nullptr;
    QLabel* title = nullptr;
    QLabel* headerLine = nullptr;
    QTableView* grid = nullptr;
    GlyphLink* printLink = nullptr;
    GlyphLink* exportLink = nullptr;
    GlyphLink* chartLink = nullptr;

private:
    core::Calculator titledFor_ = core::Calculator::Mortgage;  // as laid out
};
