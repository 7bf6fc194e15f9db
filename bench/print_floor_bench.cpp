// Floors of printing the largest table to PDF: the same pages drawn with the
// same fonts by QPainter straight onto a QPdfWriter over a temporary file, the
// device the program prints a PDF file on, with every text made beforehand.
// No table, layout or canvas runs while they are timed. Each floor draws the
// rows of a page in its own way:
//   PerColumn   one drawText of many lines for each column of a page (its
//               lines follow the font's line spacing, a little more than the
//               line step: the same glyphs, a few rows lower),
//   PerLine     one drawText for each cell, as the program draws them,
//   GlyphRuns   each column of a page laid out by one QTextLayout with its
//               lines at the line step, and drawn as glyph runs.
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextLayout>
#include <array>
#include <memory>
#include <vector>

#include "bench/workloads.h"
#include "core/print_layout.h"
#include "core/result_table.h"
#include "output/painter_canvas.h"

namespace {

using M = core::PrintMetrics;

const QString kHeading = QStringLiteral("Compound Interest Table - fintarocalc.example");
const std::array<int, 3> kColumnWidths{80, 200, 200};

// What one page shows, made beforehand: its counter with its left edge, and
// each column's rows as one text of lines (separated by U+2028) with where
// each line starts and ends.
struct PageTexts {
    QString counter;
    qreal counterLeft = 0;
    std::array<QString, 3> columns;
    std::array<std::vector<std::pair<int, int>>, 3> lines;  // start, length
};

// Everything the floors draw, in device pixels of the PDF writer, made once
// for all of them: A4 upright with margins of 10 mm at the printer's
// resolution, as the program's print benchmark sets its printer up.
struct Pages {
    QPageLayout layout;
    int resolution = 0;
    QFont headingFont;
    QFont rowFont;
    qreal rowAscent = 0;
    qreal width = 0;
    qreal headingLeft = 0;
    qreal headingBaseline = 0;
    qreal counterBaseline = 0;
    qreal topRule = 0;
    qreal bottomRule = 0;
    qreal rowsTop = 0;
    qreal lineStep = 0;
    qreal penWidth = 0;
    std::array<qreal, 3> columnLeft{};
    std::vector<PageTexts> pages;
};

// The program's own fonts, as its canvas chooses them on `writer`.
void TakeCanvasFonts(QPdfWriter& writer, Pages& made) {
    QPainter painter(&writer);
    output::PainterCanvas canvas(painter, writer);
    canvas.SetFontHeight(M::kHeadingFontHeight);
    made.headingFont = painter.font();
    canvas.SetFontHeight(M::kRowFontHeight);
    made.rowFont = painter.font();
}

std::unique_ptr<Pages> MakePages() {
    auto made = std::make_unique<Pages>();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("table.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    made->layout = printer.pageLayout();
    made->resolution = printer.resolution();

    QTemporaryFile scratch(dir.filePath(QStringLiteral("fonts-XXXXXX.pdf")));
    if (!scratch.open()) return nullptr;
    QPdfWriter writer(&scratch);
    writer.setPageLayout(made->layout);
    writer.setResolution(made->resolution);
    TakeCanvasFonts(writer, *made);

    const QSize area = output::PainterCanvas::LayoutSize(writer);
    const qreal unitsX = writer.logicalDpiX() / 254.0;
    const qreal unitsY = writer.logicalDpiY() / 254.0;
    const QFontMetricsF headingMetrics(made->headingFont, &writer);
    const QFontMetricsF rowMetrics(made->rowFont, &writer);
    made->rowAscent = rowMetrics.ascent();
    made->width = area.width() * unitsX;
    made->headingLeft = (made->width - headingMetrics.horizontalAdvance(kHeading)) / 2;
    made->headingBaseline = M::kHeadingTop * unitsY + headingMetrics.ascent();
    made->counterBaseline = (area.height() - M::kCounterFromBottom) * unitsY + made->rowAscent;
    made->topRule = M::kTopRule * unitsY;
    made->bottomRule = (area.height() - M::kBottomMargin) * unitsY;
    made->rowsTop = M::kFirstRowTop * unitsY;
    made->lineStep = M::kLineStep * unitsY;
    made->penWidth = M::kRuleWidth * (unitsX + unitsY) / 2;
    for (std::size_t c = 1; c < made->columnLeft.size(); ++c) {
        made->columnLeft[c] =
            made->columnLeft[c - 1] + M::kColumnScale * kColumnWidths[c - 1] * unitsX;
    }

    const core::RegionalSettings region;
    const core::ResultTable table =
        core::RunCompoundInterest(bench::LargestCompoundInputs(), region).table;
    const int rowsPerPage = core::RowsPerPage(area.height());
    const int rowCount = table.RowCount();
    const int pageCount = core::PageCount(rowCount, rowsPerPage);
    made->pages.resize(static_cast<std::size_t>(pageCount));
    for (int page = 0; page < pageCount; ++page) {
        PageTexts& texts = made->pages[static_cast<std::size_t>(page)];
        texts.counter = QStringLiteral("Page: %1 of %2").arg(page + 1).arg(pageCount);
        texts.counterLeft = (made->width - rowMetrics.horizontalAdvance(texts.counter)) / 2;
        const int first = page * rowsPerPage;
        const int last = std::min(first + rowsPerPage, rowCount);
        for (std::size_t column = 0; column < 3; ++column) {
            QString& text = texts.columns[column];
            for (int row = first; row < last; ++row) {
                if (row > first) text += QChar::LineSeparator;
                const int start = static_cast<int>(text.size());
                text += QString::fromStdString(table.Cell(static_cast<int>(column), row, region));
                texts.lines[column].emplace_back(start, static_cast<int>(text.size()) - start);
            }
        }
    }
    return made;
}

const Pages* FloorPages() {
    static const std::unique_ptr<Pages> pages = MakePages();
    return pages.get();
}

enum class Rows { PerColumn, PerLine, GlyphRuns };

void DrawRows(QPainter& painter, QPdfWriter& writer, const Pages& made, const PageTexts& page,
              Rows how) {
    for (std::size_t column = 0; column < 3; ++column) {
        const QString& text = page.columns[column];
        const qreal left = made.columnLeft[column];
        switch (how) {
            case Rows::PerColumn:
                painter.drawText(QRectF(QPointF(left, made.rowsTop), QSizeF()),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
                break;
            case Rows::PerLine: {
                qreal baseline = made.rowsTop + made.rowAscent;
                for (const auto& [start, length] : page.lines[column]) {
                    if (length > 0) {
                        painter.drawText(QPointF(left, baseline),
                                         QString::fromRawData(text.constData() + start, length));
                    }
                    baseline += made.lineStep;
                }
                break;
            }
            case Rows::GlyphRuns: {
                QTextLayout layout(text, made.rowFont, &writer);
                QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
                option.setWrapMode(QTextOption::NoWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                for (std::size_t line = 0; line < page.lines[column].size(); ++line) {
                    QTextLine textLine = layout.createLine();
                    if (!textLine.isValid()) break;
                    textLine.setPosition(QPointF(0, static_cast<qreal>(line) * made.lineStep));
                }
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns()) {
                    painter.drawGlyphRun(QPointF(left, made.rowsTop), run);
                }
                break;
            }
        }
    }
}

void PrintFloor(benchmark::State& state, Rows how) {
    const Pages* made = FloorPages();
    if (made == nullptr) {
        state.SkipWithError("cannot make a temporary file");
        return;
    }
    QTemporaryDir dir;
    const QPen rulePen(Qt::black, made->penWidth, Qt::SolidLine, Qt::FlatCap);
    for (auto _ : state) {
        QTemporaryFile file(dir.filePath(QStringLiteral("floor-XXXXXX.pdf")));
        if (!file.open()) {
            state.SkipWithError("cannot make a temporary file");
            return;
        }
        QPdfWriter writer(&file);
        writer.setPageLayout(made->layout);
        writer.setResolution(made->resolution);
        writer.setTitle(kHeading);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(rulePen);
        for (std::size_t page = 0; page < made->pages.size(); ++page) {
            if (page > 0) writer.newPage();
            painter.setFont(made->headingFont);
            painter.drawText(QPointF(made->headingLeft, made->headingBaseline), kHeading);
            painter.drawLine(QPointF(0, made->topRule), QPointF(made->width, made->topRule));
            painter.drawLine(QPointF(0, made->bottomRule), QPointF(made->width, made->bottomRule));
            painter.setFont(made->rowFont);
            const PageTexts& texts = made->pages[page];
            painter.drawText(QPointF(texts.counterLeft, made->counterBaseline), texts.counter);
            DrawRows(painter, writer, *made, texts, how);
        }
        if (!painter.end()) {
            state.SkipWithError("cannot end the PDF file");
            return;
        }
        benchmark::DoNotOptimize(file.size());
    }
    state.counters["pages"] = static_cast<double>(made->pages.size());
}

void BM_PrintLargestTableToPdfFloor_PerColumn(benchmark::State& state) {
    PrintFloor(state, Rows::PerColumn);
}
void BM_PrintLargestTableToPdfFloor_PerLine(benchmark::State& state) {
    PrintFloor(state, Rows::PerLine);
}
void BM_PrintLargestTableToPdfFloor_GlyphRuns(benchmark::State& state) {
    PrintFloor(state, Rows::GlyphRuns);
}

}  // namespace

BENCHMARK(BM_PrintLargestTableToPdfFloor_PerColumn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_PrintLargestTableToPdfFloor_PerLine)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_PrintLargestTableToPdfFloor_GlyphRuns)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
