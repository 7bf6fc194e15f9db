// The table and the schedule exported as XLSX workbooks, read back as a
// spreadsheet reads them (openpyxl): every amount a number to the cent under
// the region's money format, months as dates, periods as whole numbers, a
// comment as its word and its amount, bold frozen titles; and the failures
// the CSV export reports, with the old file kept and nothing left behind.
#include "output/workbook_file.h"

#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <string>

#include "core/calculator.h"
#include "core/chart_run.h"
#include "core/result_table.h"
#include "core/schedule_table.h"
#include "core/spreadsheet_format.h"

namespace {

// The first sheet as read_workbook.py prints it.
struct Sheet {
    // The sheet's name, its freeze cell such as "A3", and every cell read, keyed by zero-based
    // (row, column).
    QString name;
    QString frozen;
    QMap<QPair<int, int>, QJsonObject> cells;

    // A missing cell gives an empty object, which the tests take to mean that the sheet has no
    // cell there.
    QJsonObject At(int row, int column) const { return cells.value({row, column}); }
};

// When the script fails or prints no JSON, the parsed object is empty and so is the Sheet, and the
// checks on it then fail.
Sheet Read(const QString& path) {
    QProcess reader;
    // Debian's own Python, which python3-openpyxl is installed for.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    // SOURCE_DIR comes from the build and locates the script beside the test sources.
    reader.start(python, {QStringLiteral(SOURCE_DIR "/read_workbook.py"), path});
    reader.waitForFinished(60000);
    const QByteArray out = reader.readAllStandardOutput();
    if (reader.exitCode() != 0)
        qWarning("read_workbook.py failed (is python3-openpyxl installed?): %s",
                 reader.readAllStandardError().constData());
    const QJsonObject sheet = QJsonDocument::fromJson(out).object();
    Sheet read;
    read.name = sheet[QStringLiteral("sheet")].toString();
    read.frozen = sheet[QStringLiteral("frozen")].toString();
    for (const QJsonValue& cell : sheet[QStringLiteral("cells")].toArray()) {
        const QJsonObject c = cell.toObject();
        read.cells.insert({c[QStringLiteral("row")].toInt(), c[QStringLiteral("column")].toInt()},
                          c);
    }
    return read;
}

// Fixed inputs for each calculator. refused lowers the card's minimum to $10, and
// refusedRunWritesTheTitlesOnly expects that run to be refused.
core::CalculatorInput Input(core::Calculator calculator, bool refused = false) {
    using core::Field;
    switch (calculator) {
        case core::Calculator::CompoundInterest:
            return {calculator,
                    {{Field::CompoundPrincipal, "$1000"},
                     {Field::CompoundPeriods, "12"},
                     {Field::CompoundRate, "5%"},
                     {Field::CompoundWithdrawal, "$60"}},
                    false};
        case core::Calculator::Mortgage:
            return {calculator,
                    {{Field::MortgageAmount, "$320000"},
                     {Field::MortgageRate, "6.25%"},
                     {Field::MortgageTerm, "360"},
                     {Field::MortgageAdditional, "$250"}},
                    false};
        case core::Calculator::CreditCard:
            return {calculator,
                    {{Field::CreditCardBalance, "$8400"},
                     {Field::CreditCardRate, "22.9%"},
                     {Field::CreditCardMinimum, refused ? "$10" : "$200"},
                     {Field::CreditCardAdditional, "$150"}},
                    false};
    }
    // Reached only for a value outside the three calculators.
    return {};
}

// Half a cent either way: 10.004 matches 10.00, while 10.005 does not.
bool SameToTheCent(double written, double shown) { return std::abs(written - shown) < 0.005; }

// The process's C library locale set as the program sets it from the
// region (LC_ALL), put back at the end.
class ProcessLocale {
public:
    // The current name is copied before the change, because the C library may overwrite the string
    // setlocale returned on its next call.
    explicit ProcessLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
        // set_ stays false when the locale is not installed, and the test checks it.
        set_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Restoring in the destructor also covers a QVERIFY that leaves the scope early.
    ~ProcessLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool Set() const { return set_; }

private:
    std::string saved_;
    bool set_ = false;
};

}  // namespace

class WorkbookFileTest : public QObject {
    Q_OBJECT

private slots:
    // Three calculators in three locales, nine rows in all. The index is cast to core::Calculator
    // and also picks the expected sheet name, so the two orders must agree.
    void tableCellsAreNumbers_data() {
        QTest::addColumn<int>("calculator");
        QTest::addColumn<QByteArray>("locale");
        for (int calculator = 0; calculator < 3; ++calculator)
            for (const char* locale : {"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
                QTest::addRow("%d %s", calculator, locale) << calculator << QByteArray(locale);
    }

    void tableCellsAreNumbers() {
        QFETCH(int, calculator);
        QFETCH(QByteArray, locale);
        const auto which = static_cast<core::Calculator>(calculator);
        const core::RegionalSettings region =
            core::RegionalSettings::FromLocaleName(locale.constData());
        // The run starts from December 2026; the non-compound checks compare each row's month with
        // the table's own text.
        const core::CalculatorResult result =
            core::RunCalculator(Input(which), region, core::CalendarMonth{12, 2026});
        const core::ResultTable& table = result.table;
        QVERIFY(table.RowCount() > 10);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.xlsx"));
        QString error;
        {
            // Written in the region's own locale, as the program runs: a
            // comma-decimal region must not reach the file's numbers.
            const ProcessLocale running(locale.constData());
            // A locale the system lacks fails that data row instead of quietly testing in the C
            // locale.
            QVERIFY2(running.Set(), locale.constData());
            QVERIFY2(output::ExportTableToWorkbook(path, table, region, which, &error),
                     qPrintable(error));
        }
        const Sheet sheet = Read(path);
        QVERIFY(!sheet.cells.isEmpty());
        // Freezing at A3 keeps sheet rows 0 and 1, the title and column titles, in view.
        QCOMPARE(sheet.frozen, QStringLiteral("A3"));
        QVERIFY(sheet.At(0, 0)[QStringLiteral("bold")].toBool());
        QVERIFY(sheet.At(1, 1)[QStringLiteral("bold")].toBool());
        const QString money = QString::fromStdString(core::SpreadsheetMoneyFormat(region));
        const bool compound = which == core::Calculator::CompoundInterest;
        const char* const names[] = {"Compound Interest Table", "Amortization Table",
                                     "Balance Pay off Table"};
        QCOMPARE(sheet.name, QString::fromLatin1(names[calculator]));
        QCOMPARE(sheet.At(0, 0)[QStringLiteral("value")].toString(), sheet.name);
        int amounts = 0;
        for (int row = 1; row < table.RowCount(); ++row) {
            const core::ResultTable::RowValues values = table.Values(row);
            // Sheet row 0 holds the title and row 1 the table's row 0 of column titles, so table
            // row r lands on sheet row r + 1.
            const int at = row + 1;
            const QString where = QStringLiteral("row %1").arg(row);
            // A row the table leaves empty is empty in the sheet too.
            if (values.kind == core::ResultTable::RowValues::Kind::Empty) {
                for (int column = 0; column < 4; ++column)
                    QVERIFY2(sheet.At(at, column).isEmpty(), qPrintable(where));
                continue;
            }
            // QCOMPARE inside the lambda returns only from the lambda; counting the amounts
            // checked shows the loop really reached them.
            const auto amount = [&](int column, double shown) {
                const QJsonObject cell = sheet.At(at, column);
                QCOMPARE(cell[QStringLiteral("type")].toString(), QStringLiteral("number"));
                QVERIFY2(SameToTheCent(cell[QStringLiteral("value")].toDouble(), shown),
                         qPrintable(where));
                QCOMPARE(cell[QStringLiteral("format")].toString(), money);
                ++amounts;
            };
            // Compound rows: a whole period number formatted "00", the balance, a word for the
            // kind of row, then its amount.
            if (compound) {
                QCOMPARE(sheet.At(at, 0)[QStringLiteral("type")].toString(),
                         QStringLiteral("number"));
                QCOMPARE(sheet.At(at, 0)[QStringLiteral("value")].toInt(), values.period);
                QCOMPARE(sheet.At(at, 0)[QStringLiteral("format")].toString(),
                         QStringLiteral("00"));
                amount(1, values.first);
                QCOMPARE(sheet.At(at, 2)[QStringLiteral("value")].toString(),
                         values.kind == core::ResultTable::RowValues::Kind::Withdrawal
                             ? QStringLiteral("Withdrawl")
                             : QStringLiteral("Interest"));
                amount(3, values.second);
            } else {
                // The other calculators put a date cell formatted mm/yyyy in column 0, whose read
                // value must equal the table's month text.
                QCOMPARE(sheet.At(at, 0)[QStringLiteral("type")].toString(),
                         QStringLiteral("date"));
                QCOMPARE(sheet.At(at, 0)[QStringLiteral("value")].toString(),
                         QString::fromStdString(table.Cell(0, row, region)));
                QCOMPARE(sheet.At(at, 0)[QStringLiteral("format")].toString(),
                         QStringLiteral("mm/yyyy"));
                // A paid-off balance shows no text in the table, and no cell here.
                for (int column : {1, 2}) {
                    const double balance = column == 1 ? values.first : values.second;
                    if (balance > 0)
                        amount(column, balance);
                    else
                        QVERIFY2(sheet.At(at, column).isEmpty(), qPrintable(where));
                }
            }
            // Stops at the first failing row, since checks inside the lambda cannot end the test
            // themselves.
            if (QTest::currentTestFailed()) return;
        }
        // Across all rows more than 20 amounts must have been checked, so a sheet of mostly empty
        // rows cannot pass.
        QVERIFY(amounts > 20);
    }

    // A refused card run leaves the table without rows: the titles only.
    void refusedRunWritesTheTitlesOnly() {
        const core::RegionalSettings region;
        const core::CalculatorResult result = core::RunCalculator(
            Input(core::Calculator::CreditCard, true), region, core::CalendarMonth{12, 2026});
        QCOMPARE(result.outcome, core::RunOutcome::Refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("refused.xlsx"));
        // A null error pointer is passed, and the export must still succeed.
        QVERIFY(output::ExportTableToWorkbook(path, result.table, region,
                                              core::Calculator::CreditCard, nullptr));
        const Sheet sheet = Read(path);
        QCOMPARE(sheet.name, QStringLiteral("Balance Pay off Table"));
        QCOMPARE(sheet.At(0, 0)[QStringLiteral("value")].toString(),
                 QStringLiteral("Balance Pay off Table"));
        QCOMPARE(sheet.At(1, 0)[QStringLiteral("value")].toString(), QStringLiteral("Month"));
        // Only rows 0 and 1, the title and column titles, may hold cells.
        for (const auto& key : sheet.cells.keys()) QVERIFY(key.first <= 1);
    }

    // The schedule: months numbered, their dates, amounts and the totals row.
    void scheduleCellsAreNumbers() {
        const core::RegionalSettings region = core::RegionalSettings::FromLocaleName("de_DE.UTF-8");
        const core::CalculatorInput input = Input(core::Calculator::Mortgage);
        const core::CalendarMonth month{12, 2026};
        core::CalculatorResult result = core::RunCalculator(input, region, month);
        const core::ChartRun run =
            core::MakeChartRun(core::ChartFacts(input, result, month, {}), result.table);
        // Built from the chart run; the sheet title read below is "With Extra Payments".
        const core::ScheduleTable schedule(run, true, region);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("schedule.xlsx"));
        QString error;
        QVERIFY2(output::ExportScheduleToWorkbook(path, schedule, region, &error),
                 qPrintable(error));
        const Sheet sheet = Read(path);
        QCOMPARE(sheet.name, QStringLiteral("Schedule"));
        QCOMPARE(sheet.At(0, 0)[QStringLiteral("value")].toString(),
                 QStringLiteral("With Extra Payments"));
        QCOMPARE(sheet.At(1, 4)[QStringLiteral("value")].toString(), QStringLiteral("Interest"));
        // The first month is numbered 1 and dated 01/2027, the month after the December 2026
        // start.
        QCOMPARE(sheet.At(2, 0)[QStringLiteral("value")].toInt(), 1);
        QCOMPARE(sheet.At(2, 1)[QStringLiteral("value")].toString(), QStringLiteral("01/2027"));
        // The last schedule row, index RowCount() - 1, moves down two sheet rows past the title
        // and column-title rows, and holds the totals.
        const int totals = static_cast<int>(schedule.RowCount()) - 1 + 2;
        QCOMPARE(sheet.At(totals, 0)[QStringLiteral("value")].toString(), QStringLiteral("Total"));
        QVERIFY(sheet.At(totals, 4)[QStringLiteral("bold")].toBool());
        QVERIFY(SameToTheCent(sheet.At(totals, 4)[QStringLiteral("value")].toDouble(),
                              run.totals.loan.extra.interest));
        // The column's cells add up to its total, as a spreadsheet's SUM would.
        double sum = 0;
        // Rows 2 up to the totals row exclude the headers and the total, so the sum covers the
        // months only.
        for (int row = 2; row < totals; ++row)
            sum += sheet.At(row, 4)[QStringLiteral("value")].toDouble();
        QVERIFY(SameToTheCent(sum, run.totals.loan.extra.interest));
    }

    // A folder in the way, and a write that fails part way (a file size
    // limit): the reason said, the file there before kept, nothing left.
    void failuresKeepTheOldFile() {
        const core::RegionalSettings region;
        core::CalculatorResult result = core::RunCalculator(Input(core::Calculator::Mortgage),
                                                            region, core::CalendarMonth{12, 2026});
        QTemporaryDir dir;
        // An existing folder at the target path, so the export cannot create the file.
        const QString folder = dir.filePath(QStringLiteral("folder.xlsx"));
        QVERIFY(QDir().mkdir(folder));
        QString error;
        QVERIFY(!output::ExportTableToWorkbook(folder, result.table, region,
                                               core::Calculator::Mortgage, &error));
        QVERIFY(!error.isEmpty());

        const QString path = dir.filePath(QStringLiteral("old.xlsx"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        rlimit unlimited{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
        // SIGXFSZ is ignored so that passing the limit gives a write error rather than ending the
        // process.
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = unlimited;
        // 4096 bytes, small enough that the mortgage table's workbook fails part way.
        limited.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        error.clear();
        const bool written = output::ExportTableToWorkbook(path, result.table, region,
                                                           core::Calculator::Mortgage, &error);
        // Restored before any check, since a failing QVERIFY would return with the limit still
        // set.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        signal(SIGXFSZ, oldHandler);
        QVERIFY(!written);
        // "File too large" is the system's text for a write past the size limit; the reason must
        // pass it on.
        QVERIFY2(error.contains(QStringLiteral("File too large")), qPrintable(error));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content"));
        // folder.xlsx is a folder and not listed under QDir::Files, so old.xlsx must be the only
        // file left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("old.xlsx")});
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(WorkbookFileTest)
#include "workbook_file_test.moc"
