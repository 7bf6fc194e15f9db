// The printed pages as they look: a table printed to a PDF file is rendered
// page by page with pdftoppm and compared pixel for pixel with the same pages
// drawn by the plainest QPainter code there is: every text by its own
// drawText at the place the layout gives it, in a face fitted afresh to its
// character-cell height. A text moved by a fraction of a device pixel, a
// different font size or a missing cell shows as changed pixels.
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "core/print_layout.h"
#include "core/result_table.h"
#include "output/table_output.h"

namespace {

const QString kHeading = QStringLiteral("Compound Interest Table: - fintarocalc.example");
constexpr qreal kUnitsPerInch = 254.0;  // tenths of a millimetre

// A regular sans-serif face whose ascent plus descent is `height` layout
// units, or the nearest pixel size under it.
QFont FontOfCellHeight(QPaintDevice& device, int height) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    const qreal wanted = height * device.logicalDpiY() / kUnitsPerInch;
    font.setPixelSize(qRound(wanted));
    const QFontMetricsF metrics(font, &device);
    const qreal cell = metrics.ascent() + metrics.descent();
    if (cell > wanted) font.setPixelSize(qRound(wanted * wanted / cell));
    return font;
}

// Draws the pages of `table` on a new PDF file at `path`, set up as
// `printer`: on every page the heading centred at the top, the rules, the
// counter and the page's rows, each text written where the layout puts it.
void DrawReference(const QString& path, QPrinter& printer, const core::ResultTable& table,
                   const std::array<int, 3>& widths) {
    QPdfWriter writer(path);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ux = writer.logicalDpiX() / kUnitsPerInch;
    const qreal uy = writer.logicalDpiY() / kUnitsPerInch;
    const int width = int(std::floor(writer.width() * kUnitsPerInch / writer.logicalDpiX()));
    const int height = int(std::floor(writer.height() * kUnitsPerInch / writer.logicalDpiY()));
    painter.setPen(QPen(Qt::black, 5 * (ux + uy) / 2, Qt::SolidLine, Qt::FlatCap));

    const QFont headingFont = FontOfCellHeight(writer, 48);
    const QFont rowFont = FontOfCellHeight(writer, 36);
    const auto write = [&](const QFont& font, int x, int y, const QString& text) {
        painter.setFont(font);
        painter.drawText(QPointF(x * ux, y * uy + QFontMetricsF(font, &writer).ascent()), text);
    };
    const auto centred = [&](const QFont& font, const QString& text) {
        const int textWidth = qRound(QFontMetricsF(font, &writer).horizontalAdvance(text) / ux);
        return width / 2 - textWidth / 2;
    };
    const std::array<int, 3> lefts{0, 3 * widths[0], 3 * (widths[0] + widths[1])};

    const int rowsPerPage = (height - 300) / 36;
    const int pages = (table.RowCount() + rowsPerPage - 1) / rowsPerPage;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) writer.newPage();
        write(headingFont, centred(headingFont, kHeading), 20, kHeading);
        painter.drawLine(QPointF(0, 100 * uy), QPointF(width * ux, 100 * uy));
        painter.drawLine(QPointF(0, (height - 200) * uy), QPointF(width * ux, (height - 200) * uy));
        const QString counter = QStringLiteral("Page: %1 of %2").arg(page).arg(pages);
        write(rowFont, centred(rowFont, counter), height - 150, counter);
        for (int k = 0; k < rowsPerPage; ++k) {
            const int row = (page - 1) * rowsPerPage + k;
            if (row >= table.RowCount()) break;
            for (int column = 0; column < 3; ++column) {
                const QString text =
                    QString::fromStdString(table.Cell(column, row, core::RegionalSettings{}));
                if (!text.isEmpty()) write(rowFont, lefts[column], 110 + 36 * k, text);
            }
        }
    }
}

// The pages of a PDF file rendered at 100 dots per inch, as PPM files.
QStringList Render(const QString& pdf, const QString& prefix) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("100"), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    const QFileInfo info(prefix);
    QStringList pages =
        QDir(info.path())
            .entryList({info.fileName() + QStringLiteral("-*.ppm")}, QDir::Files, QDir::Name);
    for (QString& page : pages) page = info.dir().filePath(page);
    return pages;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where two renderings of a page differ: how many bytes, and the first.
QString Difference(const QByteArray& printed, const QByteArray& drawn) {
    if (printed.size() != drawn.size()) {
        return QStringLiteral("sizes %1 and %2").arg(printed.size()).arg(drawn.size());
    }
    qsizetype count = 0;
    qsizetype first = -1;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        if (printed[i] != drawn[i]) {
            if (first < 0) first = i;
            ++count;
        }
    }
    return QStringLiteral("%1 bytes differ, the first at byte %2").arg(count).arg(first);
}

core::ResultTable CompoundTable(int periods) {
    const std::string count = std::to_string(periods);
    const core::CalculatorInput input{core::Calculator::CompoundInterest,
                                      {{core::Field::CompoundPrincipal, "1000"},
                                       {core::Field::CompoundPeriods, count},
                                       {core::Field::CompoundRate, "5"},
                                       {core::Field::CompoundWithdrawal, "10"}}};
    return core::RunCalculator(input, core::RegionalSettings{}, {}).table;
}

// Texts beyond ASCII, empty cells and a text wider than its column.
core::ResultTable FreeTextTable(int rows) {
    core::ResultTable table;
    table.SetRowCount(rows);
    table.SetTitles("Month", "Grüße, € und £", "Straße");
    for (int row = 1; row < rows; ++row) {
        table.SetCell(0, row, std::to_string(row));
        if (row % 3 != 0) table.SetCell(1, row, "1.234,56 € — row " + std::to_string(row));
        if (row % 5 == 0) table.SetCell(2, row, std::string(120, 'W'));
    }
    return table;
}

}  // namespace

class PrintedPagesTest : public QObject {
    Q_OBJECT

private slots:
    void pagesLookAsDrawnTextByText_data();
    void pagesLookAsDrawnTextByText();

private:
    QTemporaryDir dir_;
};

void PrintedPagesTest::pagesLookAsDrawnTextByText_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("compound");
    QTest::addColumn<int>("size");  // periods or rows
    QTest::addColumn<int>("pages");
    // Upright pages hold 68 rows, pages across 44.
    QTest::newRow("compound interest upright") << int(QPageLayout::Portrait) << true << 70 << 3;
    QTest::newRow("free text across") << int(QPageLayout::Landscape) << false << 100 << 3;
}

void PrintedPagesTest::pagesLookAsDrawnTextByText() {
    QFETCH(int, orientation);
    QFETCH(bool, compound);
    QFETCH(int, size);
    QFETCH(int, pages);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QSKIP("pdftoppm (poppler-utils) is not installed");
    }
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    const QString printedPdf = dir_.filePath(tag + QStringLiteral("-printed.pdf"));
    const QString drawnPdf = dir_.filePath(tag + QStringLiteral("-drawn.pdf"));
    const core::ResultTable table = compound ? CompoundTable(size) : FreeTextTable(size);
    const std::array<int, 3> widths{80, 139, 139};

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printedPdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Orientation(orientation));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QString error;
    QVERIFY2(output::PrintTable(printer, kHeading, table, core::RegionalSettings{}, widths, &error),
             qPrintable(error));
    DrawReference(drawnPdf, printer, table, widths);

    const QStringList printed = Render(printedPdf, dir_.filePath(tag + QStringLiteral("-p")));
    const QStringList drawn = Render(drawnPdf, dir_.filePath(tag + QStringLiteral("-d")));
    QCOMPARE(printed.size(), pages);
    QCOMPARE(drawn.size(), pages);
    for (int page = 0; page < pages; ++page) {
        const QByteArray printedPage = ReadAll(printed[page]);
        const QByteArray drawnPage = ReadAll(drawn[page]);
        QVERIFY(!printedPage.isEmpty());
        QVERIFY2(printedPage == drawnPage,
                 qPrintable(QStringLiteral("page %1: %2")
                                .arg(page + 1)
                                .arg(Difference(printedPage, drawnPage))));
    }
}

QTEST_MAIN(PrintedPagesTest)
#include "printed_pages_test.moc"
