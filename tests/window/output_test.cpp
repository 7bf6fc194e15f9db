// Printing and exporting the result table from the window, through the
// dialogs' seams: the files written, the messages on failure, and what is
// opened afterwards.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "app/compound_page.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "core/print_layout.h"
#include "output/painter_canvas.h"
#include "url_recorder.h"
#include "widgets/glyph_link.h"
#include "window_fixture.h"

// init makes a fresh UrlRecorder before each test and cleanup drops it afterwards, so Opened()
// lists only the URLs recorded during the current test.
class OutputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<UrlRecorder> recorder_;
    // Only valid between init and cleanup; at any other time recorder_ holds no recorder.
    const QList<QUrl>& Opened() const { return recorder_->opened; }

private slots:
    void init() { recorder_ = std::make_unique<UrlRecorder>(); }

    void cleanup() { recorder_.reset(); }

    // The export dialog is asked twice: first with the default name export.csv, then with the path
    // chosen the time before, so the last path is remembered; each successful export also opens
    // the file, hence two URLs.
    void exportWritesTheTableAndOpensIt() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QStringList offered;
        w->desktop.askExportPath = [&](const QString& o) {
            offered.append(o);
            return path;
        };
        w->tablePanel->exportLink->click();
        w->tablePanel->exportLink->click();
        QCOMPARE(offered, (QStringList{QStringLiteral("export.csv"), path}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The CSV uses CRLF line ends and a trailing comma on each line; the default run is $1000
        // at 5% for 10 periods, so period 01 ends at $1050.00 and period 10 at 1000 × 1.05^10 =
        // $1628.89, followed by an empty row.
        QVERIFY(
            bytes.startsWith("Compound Interest Table,,,\r\n"
                             "Period,Account Balance,Interest/Withdrawl,\r\n"
                             "01,$1050.00,Interest: $50.00,\r\n"));
        QVERIFY(bytes.endsWith("10,$1628.89,Interest: $77.57,\r\n,,,\r\n"));
        QCOMPARE(Opened().size(), 2);
        QCOMPARE(Opened().first(), QUrl::fromLocalFile(path));
        QVERIFY(w.errors.isEmpty());
    }

    // The typed extension decides the file type: ".xlsx" a workbook (a zip
    // file), any other the CSV.
    void theTypedExtensionChoosesTheFileType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // A workbook is a zip file, so it must start with the zip local-header signature; the
        // capitals row shows that the extension test ignores case.
        QTest::newRow("workbook") << QStringLiteral("table.xlsx") << QByteArray("PK\x03\x04");
        QTest::newRow("workbook, capitals")
            << QStringLiteral("TABLE.XLSX") << QByteArray("PK\x03\x04");
        QTest::newRow("csv") << QStringLiteral("table.csv")
                             << QByteArray("Compound Interest Table,,,\r\n");
        // An unknown extension such as .txt gets the CSV bytes rather than an error.
        QTest::newRow("another extension")
            << QStringLiteral("table.txt") << QByteArray("Compound Interest Table,,,\r\n");
    }

    void theTypedExtensionChoosesTheFileType() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        w->desktop.askExportPath = [&](const QString&) { return path; };
        w->tablePanel->exportLink->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only the first start.size() bytes are compared, which is enough to tell the two formats
        // apart.
        QVERIFY2(file.read(start.size()) == start, qPrintable(name));
        QCOMPARE(Opened(), QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(w.errors.isEmpty());
    }

    void aFailedExportSaysSoAndOpensNothing() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        QTemporaryDir dir;
        // An ordinary file is created and then used as a folder in the export path, so writing
        // fails and the system's "Not a directory" message ends the error text after a newline.
        QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        w->desktop.askExportPath = [&](const QString&) {
            return blocker.fileName() + "/table.csv";
        };
        w->tablePanel->exportLink->click();
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().contains(QStringLiteral("could not be saved")));
        QVERIFY2(w.errors.first().endsWith(QStringLiteral("\nNot a directory")),
                 qPrintable(w.errors.first()));
        QVERIFY(Opened().isEmpty());
    }

    // An empty path from askExportPath and a false return from askPrinter both count as
    // cancelling, and neither reports an error nor opens anything.
    void cancellingTheDialogsDoesNothing() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        w->desktop.askExportPath = [](const QString&) { return QString(); };
        bool asked = false;
        // The assignment inside the negation records that the printer dialog was asked while
        // returning false.
        w->desktop.askPrinter = [&](QPrinter&) { return !(asked = true); };
        w->tablePanel->exportLink->click();
        w->tablePanel->printLink->click();
        QVERIFY(asked);
        QVERIFY(Opened().isEmpty());
        QVERIFY(w.errors.isEmpty());
    }

    // The test needs pdftotext to read the PDF back, and it is skipped where that tool cannot be
    // found.
    void printingToAPdfFileKeepsThePrinterForTheNextPrint() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
        ShownWindow w;
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        w->Page<MortgagePage>()->termField->setText(QStringLiteral("360"));
        QTest::mouseClick(w->Page<MortgagePage>()->tableBox, Qt::LeftButton, {}, QPoint(5, 8));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
        QList<QPrinter*> printers;
        // Only the first call sets up PDF output; the second call changes nothing, so the file it
        // writes can come only from settings the printer kept.
        w->desktop.askPrinter = [&](QPrinter& printer) {
            printers.append(&printer);
            if (printers.size() == 1) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                printer.setPageSize(QPageSize(QPageSize::A4));
            }
            return true;
        };
        w->tablePanel->printLink->click();
        QVERIFY(w.errors.isEmpty());
        QProcess text;
        // -layout keeps the table's columns on their lines, and "-" sends the text to standard
        // output; up to 30 seconds are allowed for the conversion.
        text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("Amortization Table: - fintarocalc.example")),
                 qPrintable(out.left(300)));
        // Only the start of the page footer is matched, so the check does not depend on how many
        // pages the 360-month table needs.
        QVERIFY(out.contains(QStringLiteral("Page: 1 of ")));
        QVERIFY(out.contains(QStringLiteral("With Extra Payments")));
        // The second print offers the same printer with the settings chosen before.
        QVERIFY(QFile::remove(pdf));
        w->tablePanel->printLink->click();
        QCOMPARE(printers.size(), 2);
        QCOMPARE(printers[0], printers[1]);
        QCOMPARE(printers[1]->outputFileName(), pdf);
        QVERIFY(QFile::exists(pdf));
    }

    // A job of thousands of pages shows its progress in a modal dialog whose
    // Cancel ends the job early, with nothing to report.
    void aLongPrintShowsItsProgressAndCanBeCancelled() {
        ShownWindow w;
        // A large period count with a $1 withdrawal at 0.1% gives a table of many thousands of
        // pages, enough for the progress dialog to appear.
        w->Page<CompoundPage>()->periodsField->setText(QStringLiteral("500000"));
        w->Page<CompoundPage>()->withdrawalField->setText(QStringLiteral("$1"));
        w->Page<CompoundPage>()->rateField->setText(QStringLiteral("0.1%"));
        w->Page<CompoundPage>()->tableBox->click();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QPrinter* used = nullptr;
        w->desktop.askPrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            used = &printer;
            return true;
        };
        QString shownText;
        bool modal = false;
        QTimer cancelWhenShown;
        // The timer can only fire while the print lets events run; it polls every 20 ms, ignores
        // moments when no visible progress dialog is active, and then records the label and
        // modality before pressing Cancel.
        connect(&cancelWhenShown, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            shownText = dialog->labelText();
            modal = dialog->windowModality() == Qt::ApplicationModal;
            dialog->cancel();
        });
        cancelWhenShown.start(20);
        w->tablePanel->printLink->click();
        QVERIFY(used != nullptr);
        // The expected page total is computed with the same core helpers from the printer's layout
        // height, so the test follows whatever page size is used.
        const int rowsPerPage =
            core::RowsPerPage(output::PainterCanvas::LayoutSize(*used).height());
        const int pages = core::PageCount(1000002, rowsPerPage);
        const QRegularExpression progressText(
            QStringLiteral("^Printing page (\\d+) of %1\\.\\.\\.$").arg(pages));
        const QRegularExpressionMatch match = progressText.match(shownText);
        QVERIFY2(match.hasMatch(), qPrintable(shownText));
        // A page number below the total proves the cancel stopped the job before its last page.
        QVERIFY(match.captured(1).toInt() < pages);
        QVERIFY(modal);
        QVERIFY(w.errors.isEmpty());
        QVERIFY2(!QFile::exists(pdf), "the file cut short is removed");
    }

    void aFailedPrintSaysSo() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        w->desktop.askPrinter = [](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // The output path lies in a folder that does not exist, so the PDF cannot be opened
            // for writing.
            printer.setOutputFileName(QStringLiteral("/proc/no-such-folder/table.pdf"));
            return true;
        };
        w->tablePanel->printLink->click();
        QCOMPARE(w.errors.size(), 1);
        // The message begins with the action's name and a fixed sentence, and the system's reason
        // follows after the newline.
        QVERIFY(w.errors.first().startsWith(
            QStringLiteral("Print This Table: The table could not be printed.\n")));
        QVERIFY2(w.errors.first().contains(QStringLiteral("No such file or directory")),
                 qPrintable(w.errors.first()));
    }
};

// As in the other window tests, the .moc include after the main macro provides the meta-object
// code for this file's Q_OBJECT class.
FINTARO_WINDOW_TEST_MAIN(OutputTest)
#include "output_test.moc"
