/*
 * Checks the output layer against real output. Tables are printed through a PDF QPrinter, and the
 * page count, text and word positions are read back with poppler's command-line tools. CSV exports
 * are compared byte for byte, and failed writes must leave the earlier file and no side file
 * behind. The export dialog is driven through a self-rescheduling timer. Helpers build a table
 * whose cells name their own column and row, set up an A4 PDF printer and run the external tools;
 * each slot writes its own file in the shared temporary folder dir_.
 */
#include "output/table_output.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <limits>

#include "core/csv_export.h"
#include "core/result_table.h"
#include "output/csv_file.h"
#include "output/export_dialog.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#endif

namespace {

// The three column widths, in layout units, that every PrintTable call here receives; the column
// positions checked below are the ones PrintTable derives from them.
const std::array<int, 3> kCompoundWidths{80, 139, 139};
// Must appear on every printed page and as the PDF's title; its first and last words are also
// located to measure where the heading is centred.
const QString kHeading = QStringLiteral("Amortization Table: - fintarocalc.example");

// A table of `rows` grid rows with recognisable cells ("c1r5").
core::ResultTable NamedTable(int rows) {
    // Row 0 is left to SetTitles, so filled rows run from 1 to rows - 1; e.g. NamedTable(3) holds
    // c0r1..c2r1 and c0r2..c2r2, and the last row's third cell is c2r<rows-1>.
    core::ResultTable table;
    table.SetRowCount(rows);
    table.SetTitles("Period", "Account Balance", "Comments");
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < 3; ++column) {
            table.SetCell(column, row, "c" + std::to_string(column) + "r" + std::to_string(row));
        }
    }
    return table;
}

// A PDF printer on A4 with 10 mm margins all round: a printable area of
// 1900 x 2770 layout units upright, 2770 x 1900 across.
void SetUpPdf(QPrinter& printer, const QString& path, QPageLayout::Orientation orientation) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Gives an empty array when the file cannot be opened, so a comparison with the expected bytes
// fails instead of the test stopping.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper, so after a failure the calling test runs on,
// with the failure already recorded.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs a poppler tool; its standard output.
QString Poppler(const QString& tool, const QStringList& arguments) {
    // Returns an empty string when the tool cannot start, runs over 30 s or exits non-zero, so
    // every contains() check made on the result then fails.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word of `pdftotext -bbox` output: its box in points from the top-left.
struct WordBox {
    // The -1 defaults mark a word that was not found; -1 points is far from any expected place, so
    // the position checks on such a word fail.
    double xMin = -1, yMin = -1, xMax = -1, yMax = -1;
};

WordBox FindWord(const QString& bboxHtml, const QString& word) {
    // Compiled once; captures 1 to 4 hold the box and capture 5 the word. The first word whose
    // text matches exactly is returned, so only the first occurrence of the word in the output
    // counts.
    static const QRegularExpression pattern(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = pattern.globalMatch(bboxHtml); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(5) == word) {
            return {match.captured(1).toDouble(), match.captured(2).toDouble(),
                    match.captured(3).toDouble(), match.captured(4).toDouble()};
        }
    }
    return {};
}

// 72 points and 254 layout units to the inch, so a layout unit is a tenth of a millimetre; e.g.
// the 100-unit margin is 28.35 points.
constexpr double kPointsPerUnit = 72.0 / 254.0;

}  // namespace

// dir_ lives as long as the test object, so every slot shares one temporary folder and each uses
// its own file names in it.
class TableOutputTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's own dialogs, which the dialog test drives, whatever the desktop.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void printsToPdf_data();
    void printsToPdf();
    void printPlacesTextInTenthsOfAMillimetre();
    void printRefusesAPageTooShortForARow();
    void printReportsAnUnwritablePdf();
    void printReportsEveryPageAndStopsWhenCancelled();
    void exportWritesTheTableAndReplacesAnOldFile();
    void aLargeExportIsWrittenWhole();
    void exportFailureKeepsTheOldFile_data();
    void exportFailureKeepsTheOldFile();
#ifdef Q_OS_UNIX
    void exportFailingMidwayKeepsTheOldFile();
#endif
    void aCellThatCannotBeWrittenFailsCleanly();
    void exportDialogSettings();
    void askExportPathAsksAgainForAMissingFolder();

private:
    QTemporaryDir dir_;
};

void TableOutputTest::printsToPdf_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // Upright: R = (2770 - 300) div 36 = 68; across: (1900 - 300) div 36 = 44.
    QTest::newRow("upright, two pages") << int(QPageLayout::Portrait) << 100 << 2;
    // NamedTable(68) has 68 grid rows, exactly R, so no second page may be started.
    QTest::newRow("upright, one full page") << int(QPageLayout::Portrait) << 68 << 1;
    QTest::newRow("across, three pages") << int(QPageLayout::Landscape) << 100 << 3;
    // printsToPdf clears this table, so its one body row is empty; it must still make a single
    // full page.
    QTest::newRow("title row and one empty row") << int(QPageLayout::Portrait) << 2 << 1;
}

void TableOutputTest::printsToPdf() {
    QFETCH(int, orientation);
    QFETCH(int, rows);
    QFETCH(int, pages);
    // pdfinfo is called without its own check, assumed to come with pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = dir_.filePath(QStringLiteral("table.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf, QPageLayout::Orientation(orientation));

    core::ResultTable table = NamedTable(rows);
    // With the table cleared, no c2r1 text exists, which is why the last-row check below is
    // limited to rows > 2.
    if (rows == 2) table.Clear();  // the title row and one empty row
    QString error;
    QVERIFY2(output::PrintTable(printer, kHeading, table, core::RegionalSettings{}, kCompoundWidths,
                                &error),
             qPrintable(error));

    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    // The \n after the number stops an expected count of 1 from matching a "Pages: 12" line.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
    // The heading is escaped because its dot and colon would otherwise be read as pattern syntax.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") +
                                              QRegularExpression::escape(kHeading))),
             "the job carries the heading as its name");

    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, leaving an empty piece after the last one;
    // SkipEmptyParts drops it so the list size equals the page count.
    const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);
    for (int page = 1; page <= pages; ++page) {
        const QString& pageText = pageTexts[page - 1];
        QVERIFY2(pageText.contains(kHeading), qPrintable(pageText));
        // Each page carries its own counter with the total, e.g. "Page: 2 of 3" on the second
        // landscape page.
        QVERIFY2(pageText.contains(QStringLiteral("Page: %1 of %2").arg(page).arg(pages)),
                 qPrintable(pageText));
    }
    QVERIFY(pageTexts[0].contains(QStringLiteral("Account Balance")));
    // The column titles are printed on the first page only. The && keeps a one-page run from
    // indexing a second page and makes it compare false to false.
    QCOMPARE(pageTexts.size() > 1 && pageTexts[1].contains(QStringLiteral("Account Balance")),
             false);
    // The last grid row's third cell must reach the last page, so no row is lost at a page break.
    if (rows > 2) QVERIFY(pageTexts.last().contains(QStringLiteral("c2r%1").arg(rows - 1)));
}

// Positions and sizes as printed: a printer that scaled fonts twice, or drew
// from the paper's corner instead of the printable area's, fails here.
void TableOutputTest::printPlacesTextInTenthsOfAMillimetre() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = dir_.filePath(QStringLiteral("places.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf, QPageLayout::Portrait);
    QString error;
    QVERIFY2(output::PrintTable(printer, kHeading, NamedTable(3), core::RegionalSettings{},
                                kCompoundWidths, &error),
             qPrintable(error));
    const QString boxes =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});

    const double margin = 100;  // 10 mm, in layout units
    // pdftotext reports points, so the expected units are converted first; e.g. the second
    // column's 100 + 240 = 340 units is 96.4 points.
    const auto near = [](double points, double units) {
        return qAbs(points - units * kPointsPerUnit) < 2.5;  // within 0.9 mm
    };
    // Second and third columns of row 1: x = 240 and 657, top at 110 + 36.
    const WordBox second = FindWord(boxes, QStringLiteral("c1r1"));
    const WordBox third = FindWord(boxes, QStringLiteral("c2r1"));
    QVERIFY2(near(second.xMin, margin + 240), qPrintable(QString::number(second.xMin)));
    QVERIFY2(near(third.xMin, margin + 657), qPrintable(QString::number(third.xMin)));
    QVERIFY2(near(second.yMin, margin + 146), qPrintable(QString::number(second.yMin)));
    // Row text is 36 units high and the counter stands at H - 150 = 2620.
    QVERIFY2(near(second.yMax - second.yMin, 36), qPrintable(QString::number(second.yMax)));
    const WordBox counter = FindWord(boxes, QStringLiteral("Page:"));
    QVERIFY2(near(counter.yMin, margin + 2620), qPrintable(QString::number(counter.yMin)));
    // The heading is 48 high with its top at 20, centred on 1900 / 2.
    const WordBox headingStart = FindWord(boxes, QStringLiteral("Amortization"));
    const WordBox headingEnd = FindWord(boxes, QStringLiteral("fintarocalc.example"));
    QVERIFY2(near(headingStart.yMin, margin + 20), qPrintable(QString::number(headingStart.yMin)));
    QVERIFY2(near(headingStart.yMax - headingStart.yMin, 48),
             qPrintable(QString::number(headingStart.yMax)));
    // Averaging the first word's left edge and the last word's right edge gives the heading's
    // centre whatever width the font gives it; 100 + 950 units is 297.6 points.
    QVERIFY(near((headingStart.xMin + headingEnd.xMax) / 2, margin + 950));
}

void TableOutputTest::printRefusesAPageTooShortForARow() {
    const QString pdf = dir_.filePath(QStringLiteral("short.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // 53 mm paper less 20 mm of margins leaves 33 mm: short of one row.
    printer.setPageSize(QPageSize(QSizeF(100, 53), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QString error;
    // The 10 mm margins make the printable height 33 mm, too little for a row.
    QVERIFY(!output::PrintTable(printer, kHeading, NamedTable(5), core::RegionalSettings{},
                                kCompoundWidths, &error));
    // The message carries 33.6 mm, and the 54 mm page below prints, so the needed printable height
    // lies between 33 and 34 mm.
    QVERIFY2(error.contains(QStringLiteral("33.6 mm")), qPrintable(error));
    // The height is refused before a job begins, so no PDF file is created at all.
    QVERIFY2(!QFile::exists(pdf), "no job was started");

    // The same printer and error string are reused; only the paper height changes, by 1 mm.
    printer.setPageSize(QPageSize(QSizeF(100, 54), QPageSize::Millimeter));
    QVERIFY2(output::PrintTable(printer, kHeading, NamedTable(5), core::RegionalSettings{},
                                kCompoundWidths, &error),
             qPrintable(error));
}

void TableOutputTest::printReportsAnUnwritablePdf() {
    // A regular file that the PDF path then uses as its folder, so opening the output fails with
    // the system's "Not a directory".
    const QString blocker = dir_.filePath(QStringLiteral("a-file"));
    WriteAll(blocker, "x");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, blocker + QStringLiteral("/table.pdf"), QPageLayout::Portrait);
    QString error;
    QVERIFY(!output::PrintTable(printer, kHeading, NamedTable(5), core::RegionalSettings{},
                                kCompoundWidths, &error));
    // The reason names the file it could not write as well as the system's reason.
    QVERIFY2(error.contains(QStringLiteral("table.pdf")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("Not a directory")), qPrintable(error));
}

// Upright pages hold 68 rows: 300 rows make 5 pages, each reported when done.
void TableOutputTest::printReportsEveryPageAndStopsWhenCancelled() {
    const QString pdf = dir_.filePath(QStringLiteral("progress.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf, QPageLayout::Portrait);
    const core::ResultTable table = NamedTable(300);

    QList<QPair<int, int>> reports;
    QString error = QStringLiteral("unchanged");
    // The callback receives (pages done, page count) after each page; returning true lets printing
    // continue.
    QVERIFY2(output::PrintTable(printer, kHeading, table, core::RegionalSettings{}, kCompoundWidths,
                                &error,
                                [&reports](int done, int count) {
                                    reports.append({done, count});
                                    return true;
                                }),
             qPrintable(error));
    // 300 rows at 68 a page need 5 pages (4.41 rounded up), so each report carries a count of 5.
    const QList<QPair<int, int>> allPages{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    QCOMPARE(reports, allPages);
    // The file from this successful run is kept to show that the cancelled runs below do not touch
    // it.
    const QByteArray printed = ReadAll(pdf);
    QVERIFY(printed.startsWith("%PDF-"));

    reports.clear();
    QVERIFY(!output::PrintTable(printer, kHeading, table, core::RegionalSettings{}, kCompoundWidths,
                                &error, [&reports](int done, int count) {
                                    reports.append({done, count});
                                    // done < 2 is true after page 1 and false after page 2, so the
                                    // reports stop at {2, 5}.
                                    return done < 2;
                                }));
    // error was set to "unchanged" before the first run, so an empty message here shows that the
    // cancel cleared it.
    QVERIFY2(error.isEmpty(), qPrintable(error));  // a cancel is not a failure to report
    const QList<QPair<int, int>> untilCancelled{{1, 5}, {2, 5}};
    QCOMPARE(reports, untilCancelled);
    // The cancelled job leaves the earlier PDF byte for byte as it was, so output replaces the
    // target only when a run completes.
    QVERIFY2(ReadAll(pdf) == printed, "the file it was to replace stays as it was");

    // A cancel pressed while the last page was drawn still counts.
    QVERIFY(!output::PrintTable(printer, kHeading, table, core::RegionalSettings{}, kCompoundWidths,
                                &error, [](int done, int count) { return done < count; }));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(ReadAll(pdf) == printed);
    QCOMPARE(
        QDir(dir_.path()).entryList({QStringLiteral("*progress.pdf*")}, QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("progress.pdf")});  // no cut file left beside it
}

void TableOutputTest::exportWritesTheTableAndReplacesAnOldFile() {
    const QString path = dir_.filePath(QStringLiteral("replace.csv"));
    // The old file is far longer than the new text, so a write that did not truncate would leave
    // trailing 'o' bytes and fail the byte comparison.
    WriteAll(path, QByteArray(100000, 'o'));
    core::ResultTable table;
    // No SetTitles call: the first line and the column titles come from the calculator passed in,
    // and the table's rows 1 and 2 follow.
    table.SetRowCount(3);
    table.SetCell(1, 1, "Grüße, €");
    QString error;
    QVERIFY2(output::ExportTableToFile(path, table, core::RegionalSettings{},
                                       core::Calculator::CreditCard, &error),
             qPrintable(error));
    // Each line holds four fields and ends in CRLF; the cell with a comma is quoted; row 2, never
    // set, is three commas.
    const QByteArray expected =
        "Balance Pay off Table,,,\r\n"
        "Month,Balance with monthly payment,Balance with Extra payments,\r\n"
        ",\"Gr\xc3\xbc\xc3\x9f"
        "e, \xe2\x82\xac\",,\r\n"
        ",,,\r\n";
    QCOMPARE(ReadAll(path), expected);  // UTF-8, no byte-order mark, old content gone
    // No side file whose name starts with replace.csv may remain after the replacement.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("replace.csv*")}, QDir::Files),
             QStringList{QStringLiteral("replace.csv")});
}

// Large pieces go to the file without the small pieces' buffer, and the
// written part is handed to the disk's writeback on the way: the file must
// still hold every byte in order.
void TableOutputTest::aLargeExportIsWrittenWhole() {
    // 600000 rows of cell text make the export exceed 12 MiB, as the check below demands, so the
    // large-piece path runs.
    const core::ResultTable table = NamedTable(600000);
    // The text the core builds for the same table, region and calculator, against which the file
    // is compared whole.
    const std::string expected =
        core::ExportTableText(table, core::RegionalSettings{}, core::Calculator::CompoundInterest);
    QVERIFY(expected.size() > 12 * 1024 * 1024);
    const QString path = dir_.filePath(QStringLiteral("large.csv"));
    QString error;
    QVERIFY2(output::ExportTableToFile(path, table, core::RegionalSettings{},
                                       core::Calculator::CompoundInterest, &error),
             qPrintable(error));
    QVERIFY(ReadAll(path) == QByteArray::fromStdString(expected));
}

void TableOutputTest::exportFailureKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");
    // The folder part is a regular file, so the file cannot be created.
    QTest::newRow("folder is a regular file") << QStringLiteral("a-file/export.csv");
    // The target itself is an existing folder.
    QTest::newRow("target is a folder") << QStringLiteral("a-folder");
    QTest::newRow("folder missing") << QStringLiteral("missing/export.csv");
}

void TableOutputTest::exportFailureKeepsTheOldFile() {
    QFETCH(QString, target);
    // Rewritten for every data row; it also serves as the regular file the first row's path runs
    // through.
    WriteAll(dir_.filePath(QStringLiteral("a-file")), "old");
    // mkpath also succeeds when the folder is already there from an earlier data row.
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("a-folder")));
    QString error;
    QVERIFY(!output::ExportTableToFile(dir_.filePath(target), NamedTable(5),
                                       core::RegionalSettings{}, core::Calculator::CompoundInterest,
                                       &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadAll(dir_.filePath(QStringLiteral("a-file"))), QByteArray("old"));
    // The folder target must still be a folder, not removed or replaced by a file.
    QVERIFY(QFileInfo(dir_.filePath(QStringLiteral("a-folder"))).isDir());
}

#ifdef Q_OS_UNIX
// A write that fails halfway (here the process's file size limit, which also
// binds root) leaves the old file as it was and no temporary file beside it.
void TableOutputTest::exportFailingMidwayKeepsTheOldFile() {
    // A folder of its own, so the final listing sees only this test's files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    WriteAll(path, "old content\r\n");

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // With SIGXFSZ ignored, passing the size limit makes the write fail with an error instead of
    // ending the process.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // 200 KiB, well below what NamedTable(50000) exports, so the write fails part way through.
    limited.rlim_cur = 200 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    QString error;
    const bool written =
        output::ExportTableToFile(path, NamedTable(50000), core::RegionalSettings{},
                                  core::Calculator::CompoundInterest, &error);
    // The limit and handler are restored before any check, since a failing QVERIFY returns at once
    // and would otherwise leave them in force for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadAll(path), QByteArray("old content\r\n"));
    // Hidden and system entries are listed too, so no temporary file of any kind may remain beside
    // big.csv.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("big.csv")});
}
#endif

// A row whose amount cannot be written as money text (an overflowed
// balance) ends both operations with a reason instead of an exception.
void TableOutputTest::aCellThatCannotBeWrittenFailsCleanly() {
    core::ResultTable table;
    table.SetRowCount(3);
    // Puts an infinite amount into the table, which no money text can represent.
    table.SetInterestRow(2, 2, std::numeric_limits<double>::infinity(), 1);

    const QString path = dir_.filePath(QStringLiteral("overflow.csv"));
    WriteAll(path, "old");
    QString error;
    QVERIFY(!output::ExportTableToFile(path, table, core::RegionalSettings{},
                                       core::Calculator::CompoundInterest, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadAll(path), QByteArray("old"));

    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, dir_.filePath(QStringLiteral("overflow.pdf")), QPageLayout::Portrait);
    // Cleared so the check below sees only the print's own message.
    error.clear();
    QVERIFY(!output::PrintTable(printer, kHeading, table, core::RegionalSettings{}, kCompoundWidths,
                                &error));
    QVERIFY(!error.isEmpty());
}

void TableOutputTest::exportDialogSettings() {
    QTemporaryDir folder;
    const QString last = folder.filePath(QStringLiteral("last.csv"));
    struct Offer {
        QString lastPath;
        QString offered;
    };
    // Without a last path the dialog offers export.csv; with one it offers that same path.
    for (const Offer& offer : {Offer{QString(), QStringLiteral("export.csv")}, Offer{last, last}}) {
        const auto dialog = output::MakeExportDialog(nullptr, offer.lastPath);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Export To File..."));
        // CSV first and chosen, the workbook second.
        QCOMPARE(dialog->nameFilters(), (QStringList{QStringLiteral("CSV Files (*.csv)"),
                                                     QStringLiteral("Excel Workbook (*.xlsx)")}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("CSV Files (*.csv)"));
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        const QStringList selected = dialog->selectedFiles();
        QCOMPARE(selected.size(), 1);
        // selectedFiles may report the offer as an absolute path ending in the name, or as the
        // bare name.
        QVERIFY2(
            selected[0].endsWith(QLatin1Char('/') + offer.offered) || selected[0] == offer.offered,
            qPrintable(selected[0]));
        // A name without an extension takes the chosen type's.
        dialog->selectNameFilter(QStringLiteral("Excel Workbook (*.xlsx)"));
        // The signal is emitted by hand, as a user's choice would emit it; the default suffix must
        // follow the filter both ways.
        emit dialog->filterSelected(QStringLiteral("Excel Workbook (*.xlsx)"));
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("xlsx"));
        emit dialog->filterSelected(QStringLiteral("CSV Files (*.csv)"));
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
    }
}

// Drives the modal dialogs: a name in a folder that does not exist brings a
// warning and the dialog again; a name in an existing folder is returned with
// the default suffix.
void TableOutputTest::askExportPathAsksAgainForAMissingFolder() {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing/out.csv"));
    const QString typed = folder.filePath(QStringLiteral("out"));
    QStringList seen;
    // Re-arms itself every 20 ms until three modal events are seen: a file dialog, the warning,
    // then the file dialog again.
    std::function<void()> step = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // fileNameEdit is the name of the line edit in Qt's own dialog, which initTestCase
            // selects over the native one.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (edit) {
                // The first dialog gets a path inside a missing folder; the dialog shown after the
                // warning gets a name in an existing folder.
                const bool first = !seen.contains(QStringLiteral("dialog"));
                seen << QStringLiteral("dialog");
                edit->setText(first ? missing : typed);
                // accept is a slot, so it can be invoked by name to submit the typed path.
                QMetaObject::invokeMethod(dialog, "accept");
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << QStringLiteral("warning");
            box->accept();
        }
        // After three events nothing is re-armed and AskExportPath can return.
        if (seen.size() < 3) QTimer::singleShot(20, step);
    };
    QTimer::singleShot(20, step);
    // After 10 s any modal widget still open is closed, so a stuck run fails the comparisons
    // instead of hanging.
    QTimer::singleShot(10000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    const QString path = output::AskExportPath(nullptr, QString());
    QCOMPARE(seen, (QStringList{"dialog", "warning", "dialog"}));
    // The name was typed without an extension, so it comes back with the CSV filter's ".csv".
    QCOMPARE(path, typed + QStringLiteral(".csv"));
}

// QTEST_MAIN sets up the application object that the dialogs and printer need.
QTEST_MAIN(TableOutputTest)
#include "table_output_test.moc"
