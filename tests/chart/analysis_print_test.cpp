// "Print..." in the "Balance Chart" window: the button, the PDF file it
// writes from the main window's run (read back with pdftotext), the chart
// drawn as vector paths, and the table's print's handling of a failure or a
// cancel: the old file kept whole and nothing left beside it.
#include "chart/analysis_print.h"

#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "chart/balance_chart_view.h"
#include "chart/balance_chart_window.h"
#include "chart/chart_scene.h"
#include "chart/schedule_model.h"
#include "chart/totals_model.h"
#include "tests/chart/chart_runs.h"
#include "tests/window/window_fixture.h"
#include "widgets/glyph_link.h"

namespace {

const QByteArray kOld = "the old file, kept whole";

// A paint device that counts what is drawn on it, by kind.
class CountingEngine : public QPaintEngine {
public:
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pictures; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++pictures;
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++pictures; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode mode) override {
        ++(mode == PolylineMode ? polylines : polygons);
    }
    void drawPath(const QPainterPath&) override { ++paths; }
    void drawRects(const QRectF*, int count) override { rects += count; }
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }

    int pictures = 0, polylines = 0, polygons = 0, paths = 0, rects = 0, lines = 0, texts = 0;
};

class CountingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable CountingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 4800;  // A4 at 600 dots an inch
            case PdmHeight:
                return 6800;
            case PdmWidthMM:
                return 203;
            case PdmHeightMM:
                return 287;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 600;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            default:
                return QPaintDevice::metric(metric);
        }
    }
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A poppler tool's standard output; empty when it fails.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The texts of a row of `model` as one pattern: the cells in order, with
// any spaces between them, as pdftotext -layout lays a printed row out.
QString RowPattern(const QAbstractItemModel& model, int row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString text = model.index(row, column).data().toString();
        if (!text.isEmpty()) cells << QRegularExpression::escape(text);
    }
    return cells.join(QStringLiteral("\\s+"));
}

// Sets `printer` up to print to `path` as a PDF file on A4 with 10 mm
// margins, as the print dialog would.
void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

}  // namespace

class AnalysisPrintTest : public QObject {
    Q_OBJECT

    QStringList errors;
    std::unique_ptr<BalanceChartWindow> window;
    core::ResultTable table;

    // A chart window of its own, its messages noted in `errors`.
    void MakeWindow() {
        window = std::make_unique<BalanceChartWindow>();
        window->SetRegion(core::RegionalSettings{});
        window->setPrintAddress(QStringLiteral("fintarocalc.example"));
        window->desktop.showError = [this](const QString& title, const QString& text) {
            errors << title + QStringLiteral(": ") + text;
        };
    }

    // The window opened on the mortgage run given.
    void OpenOn(const core::MortgageInputs& inputs) {
        MakeWindow();
        window->ShowRun(ChartRuns::Mortgage(table, inputs), table);
        window->OpenOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Prints through the button to `path`.
    void PrintThroughTheButton(const QString& path) {
        window->desktop.askPrinter = [path](QPrinter& printer) {
            SetUpPdf(printer, path);
            return true;
        };
        window->printButton->click();
    }

private slots:
    void init() { errors.clear(); }
    void cleanup() {
        window.reset();
        table = core::ResultTable{};
    }

    // Enabled for a run with totals only; Alt+R presses it.
    void buttonFollowsTheRun() {
        MakeWindow();
        window->ShowEmpty();
        window->OpenOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!window->printButton->isEnabled());
        QCOMPARE(window->printButton->text(), QStringLiteral("P&rint..."));

        window->ShowRun(ChartRuns::CreditCard(table, {1000, 24, 10, 0}), table);
        QVERIFY2(!window->printButton->isEnabled(), "a balance never paid off has no totals");
        window->ShowRun(ChartRuns::Mortgage(table), table);
        QVERIFY(window->printButton->isEnabled());

        int asked = 0;
        window->desktop.askPrinter = [&asked](QPrinter&) { return ++asked, false; };
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // A mnemonic presses its button a moment later, as a click shows.
        QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(asked, 1);
        QVERIFY2(errors.isEmpty(), "a print dialog cancelled is no failure");

        table.Clear();
        window->ShowEmpty();
        QVERIFY(!window->printButton->isEnabled());
    }

    // The worked example of a 30-year mortgage from the main window, with a
    // what-if pinned beside it: every page framed as the table's print
    // frames it, the inputs, totals and chart on page one, then every month
    // of the schedule under its column titles.
    void printsTheAnalysisFromTheMainWindow() {
        if (!HavePoppler()) QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        ShownWindow w;
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        auto* page = w->Page<MortgagePage>();
        page->amountField->setText(QStringLiteral("$200000"));
        page->rateField->setText(QStringLiteral("6.5%"));
        page->termField->setText(QStringLiteral("360"));
        page->extraField->setText(QStringLiteral("$100"));
        page->tableBox->click();
        w->tablePanel->chartLink->click();
        BalanceChartWindow* chart = w->ChartWindow();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QVERIFY(chart->PinThisRun());
        page->extraField->setText(QStringLiteral("$200"));
        page->calculateButton->click();
        QCOMPARE(chart->totals->rowCount(), 4);
        chart->views->setCurrentWidget(chart->schedulePage);
        QCOMPARE(chart->schedule->rowCount(), 361);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("analysis.pdf"));
        QList<QPrinter*> printers;
        chart->desktop.askPrinter = [&](QPrinter& printer) {
            printers << &printer;
            if (printers.size() == 1) SetUpPdf(printer, pdf);
            return true;
        };
        chart->desktop.showError = [this](const QString& title, const QString& text) {
            errors << title + QStringLiteral(": ") + text;
        };
        chart->printButton->click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

        const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch pagesLine =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info);
        QVERIFY2(pagesLine.hasMatch(), qPrintable(info));
        const int pages = pagesLine.captured(1).toInt();
        QVERIFY2(pages >= 3, qPrintable(info));
        const QString heading = QStringLiteral("Amortization Table: - fintarocalc.example");
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") +
                                                  QRegularExpression::escape(heading))),
                 qPrintable(info));

        const QString text = Poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pageTexts.size(), pages);
        for (int p = 1; p <= pages; ++p) {
            const QString& pageText = pageTexts[p - 1];
            QVERIFY2(pageText.contains(heading), qPrintable(pageText.left(400)));
            QVERIFY2(pageText.contains(QStringLiteral("Page: %1 of %2").arg(p).arg(pages)),
                     qPrintable(pageText.right(400)));
        }

        // Page one: the inputs as the page shows them, label then text; the
        // chart's legend; every text of the totals, the pin's included.
        const QString& first = pageTexts.first();
        for (const QLineEdit* field :
             {page->amountField, page->termField, page->extraField, page->rateField}) {
            const QString pattern = QRegularExpression::escape(field->accessibleName().trimmed()) +
                                    QStringLiteral("\\s+") +
                                    QRegularExpression::escape(field->text());
            QVERIFY2(first.contains(QRegularExpression(pattern)), qPrintable(pattern));
        }
        QVERIFY(first.contains(QStringLiteral("Balance Chart")));
        QVERIFY(first.contains(QStringLiteral("Pin 1")));
        const TotalsModel& totals = *chart->totals;
        for (int column = 0; column < totals.columnCount(); ++column)
            QVERIFY2(first.contains(
                         totals.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()),
                     qPrintable(QString::number(column)));
        for (int row = 0; row < totals.rowCount(); ++row) {
            for (int column = 0; column < totals.columnCount(); ++column) {
                const QString cell = totals.index(row, column).data().toString();
                QVERIFY2(first.contains(cell), qPrintable(cell));
            }
        }
        QVERIFY2(!first.contains(QStringLiteral("Additional Payment")), "the schedule follows");

        // The schedule: its column titles at the top of every page after the
        // first, every month once and in order with the same texts as the
        // Schedule tab, the totals row last.
        const QStringList titles{QStringLiteral("Month"),    QStringLiteral("Date"),
                                 QStringLiteral("Payment"),  QStringLiteral("Additional Payment"),
                                 QStringLiteral("Interest"), QStringLiteral("Principal"),
                                 QStringLiteral("Balance")};
        const QRegularExpression titleRow(titles.join(QStringLiteral("\\s+")));
        QVERIFY(pageTexts[1].contains(QStringLiteral("Schedule: With Monthly Payments")));
        qsizetype at = 0;
        int onPage = 1;
        const ScheduleModel& schedule = *chart->schedule;
        for (int row = 0; row < schedule.rowCount(); ++row) {
            const QRegularExpression pattern(QStringLiteral("(^|\\n)\\s*") +
                                             RowPattern(schedule, row) + QStringLiteral("\\s*\\n"));
            QRegularExpressionMatch found = pattern.match(pageTexts[onPage], at);
            if (!found.hasMatch() && onPage + 1 < pages) {
                ++onPage;
                at = 0;
                const QRegularExpressionMatch top = titleRow.match(pageTexts[onPage]);
                QVERIFY2(top.hasMatch(), qPrintable(QString::number(onPage + 1)));
                found = pattern.match(pageTexts[onPage]);
                QVERIFY(found.capturedStart() > top.capturedStart());
            }
            QVERIFY2(found.hasMatch(), qPrintable(QStringLiteral("row %1 on page %2: %3")
                                                      .arg(row)
                                                      .arg(onPage + 1)
                                                      .arg(pattern.pattern())));
            at = found.capturedEnd() - 1;
        }
        QCOMPARE(onPage, pages - 1);
        QVERIFY(titleRow.match(pageTexts[1]).hasMatch());

        // Nothing printed as a picture: the chart is drawn as paths.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) {
            const QStringList images =
                Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(images.size(), 2);  // the list's two heading lines
        }

        // The first two pages as pictures, for review: the analysis and the
        // schedule's first page.
#ifdef SCREENSHOT_DIR
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
            QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
            for (const char* page : {"1", "2"}) {
                const QString png = QStringLiteral(SCREENSHOT_DIR "/analysis-print-page-") + page;
                Poppler(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                         QStringLiteral("-f"), page, QStringLiteral("-l"), page,
                         QStringLiteral("-singlefile"), pdf, png});
                QVERIFY(QFile::exists(png + QStringLiteral(".png")));
            }
        }
#endif

        // The next print offers the printer and settings chosen before.
        QVERIFY(QFile::remove(pdf));
        chart->printButton->click();
        QCOMPARE(printers.size(), 2);
        QCOMPARE(printers[0], printers[1]);
        QCOMPARE(printers[1]->outputFileName(), pdf);
        QVERIFY(QFile::exists(pdf));
        QVERIFY(errors.isEmpty());
    }

    // The schedule printed is the one the switch shows.
    void scheduleFollowsTheSwitch() {
        if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
        OpenOn({200000, 6.5, 360, 200});
        window->views->setCurrentWidget(window->schedulePage);
        window->extraScheduleButton->click();
        const int rows = window->schedule->rowCount();
        QVERIFY(rows > 1 && rows < 361);
        const QString lastMonth = RowPattern(*window->schedule, rows - 2);
        const QString totalsRow = RowPattern(*window->schedule, rows - 1);
        window->views->setCurrentWidget(window->chartView);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("extra.pdf"));
        PrintThroughTheButton(pdf);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        const QString text = Poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Schedule: With Extra Payments")));
        QVERIFY(!text.contains(QStringLiteral("Schedule: With Monthly Payments")));
        QVERIFY2(text.contains(QRegularExpression(lastMonth)), qPrintable(lastMonth));
        QVERIFY2(text.contains(QRegularExpression(totalsRow)), qPrintable(totalsRow));
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\n\\s*360\\s+\\d\\d/\\d{4}"))),
                 "no month of the plain schedule past the extra one's end");
    }

    // A run whose line the screen fills as a picture of pixels (a balance
    // that rises and falls every period) is printed as polygons; the axes'
    // labels and the legend as text.
    void chartIsDrawnAsVectorPaths() {
        core::ResultTable compound;
        const core::ChartRun run = core::MakeChartRun(
            ChartRuns::Compound(compound, {1000, 5000, 0.1, 1, 0, false}), compound);
        ChartScene scene;
        ChartContent content;
        content.run = &run;
        scene.SetContent(content, core::RegionalSettings{});

        CountingDevice screen;
        scene.Layout(QRectF(0, 0, 760, 420), 2.5);
        {
            QPainter painter(&screen);
            scene.Paint(painter);
        }
        QVERIFY2(screen.engine.pictures > 0, "the screen fills this line as a picture");

        CountingDevice paper;
        {
            QPainter painter(&paper);
            PaintChartForPrint(painter, scene, core::PrintBox{1, 0, 200, 1900, 1045});
        }
        QCOMPARE(paper.engine.pictures, 0);
        QVERIFY(paper.engine.polygons > 0);
        QVERIFY(paper.engine.texts > 0);

        // A line of few turns is one stroked polyline, on paper as on screen.
        core::ResultTable mortgage;
        const core::ChartRun loan =
            core::MakeChartRun(ChartRuns::Mortgage(mortgage, {200000, 6.5, 360, 200}), mortgage);
        content.run = &loan;
        scene.SetContent(content, core::RegionalSettings{});
        CountingDevice loanPaper;
        {
            QPainter painter(&loanPaper);
            PaintChartForPrint(painter, scene, core::PrintBox{1, 0, 200, 1900, 1045});
        }
        QCOMPARE(loanPaper.engine.pictures, 0);
        QCOMPARE(loanPaper.engine.polylines, 2);
    }

    void failureKeepsTheOldFile_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a file where the folder should be")
            << QStringLiteral("a-file/analysis.pdf") << qint64(-1)
            << QStringLiteral("Not a directory");
        QTest::newRow("a folder where the file should be")
            << QStringLiteral("a-folder") << qint64(-1) << QStringLiteral("Is a directory");
        QTest::newRow("file size limit of 20 KB")
            << QStringLiteral("a-file") << qint64(20 * 1024) << QStringLiteral("File too large");
    }

    // The table's print's message and file handling: the reason is the
    // system's, the old file is as it was and nothing is left beside it.
    void failureKeepsTheOldFile() {
        QFETCH(QString, target);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, cause);
        OpenOn({200000, 6.5, 360, 200});
        QTemporaryDir dir;
        WriteAll(dir.filePath(QStringLiteral("a-file")), kOld);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a-folder")));

        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        if (sizeLimit >= 0) {
            rlimit limited = saved;
            limited.rlim_cur = rlim_t(sizeLimit);
            QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        }
        PrintThroughTheButton(dir.filePath(target));
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);

        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(
                     QStringLiteral("Print: The analysis could not be printed.\n")),
                 qPrintable(errors.first()));
        QVERIFY2(errors.first().contains(cause), qPrintable(errors.first()));
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("a-file"))), kOld);
        QCOMPARE(Entries(dir.path()), (QStringList{"a-file", "a-folder"}));
        QVERIFY(Entries(dir.filePath(QStringLiteral("a-folder"))).isEmpty());
    }

    // A long print shows the table's print's modal progress; its Cancel ends
    // the job with nothing to report, the old file as it was.
    void cancelLeavesTheOldFile() {
        MakeWindow();
        // 500,000 periods: a schedule of thousands of pages.
        window->ShowRun(ChartRuns::Compound(table, {1000, 500000, 0.1, 1, 0, false}), table);
        window->OpenOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        WriteAll(pdf, kOld);
        QString shownText;
        bool modal = false;
        QTimer cancelWhenShown;
        connect(&cancelWhenShown, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            shownText = dialog->labelText();
            modal = dialog->windowModality() == Qt::ApplicationModal;
            dialog->cancel();
        });
        cancelWhenShown.start(20);
        PrintThroughTheButton(pdf);
        cancelWhenShown.stop();

        QVERIFY2(shownText.startsWith(QStringLiteral("Printing page ")), qPrintable(shownText));
        QVERIFY(modal);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(ReadAll(pdf), kOld);
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("long.pdf")});
    }

    // A page too low for the chart is refused before anything is written.
    void pageTooLowIsRefused() {
        OpenOn({1000, 5, 12, 100});
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("low.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, pdf);
        // 100 mm of paper less 20 mm of margins: lower than the chart needs.
        printer.setPageSize(QPageSize(QSizeF(150, 100), QPageSize::Millimeter));
        QString error;
        QVERIFY(!window->PrintTo(printer, &error));
        QVERIFY2(error.contains(QStringLiteral("the analysis needs at least 88.6 mm")),
                 qPrintable(error));
        QVERIFY(!QFile::exists(pdf));
    }
};

FINTARO_WINDOW_TEST_MAIN(AnalysisPrintTest)
#include "analysis_print_test.moc"
