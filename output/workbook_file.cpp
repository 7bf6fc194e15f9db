/*
 * Exports the result table and a schedule as XLSX workbooks through libxlsxwriter. Both exports
 * pass a fill callback to WriteWorkbook, which creates the workbook on an atomic file's temporary
 * path, runs the callback, closes the workbook, and then either commits or discards the file.
 * SheetWriter turns every library error into a WorkbookError, so any failure stops the fill and is
 * reported as one reason.
 */
#include "output/workbook_file.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calculator_facts.h"
#include "core/result_table.h"
#include "core/schedule_table.h"
#include "core/spreadsheet_format.h"
#include "output/atomic_file.h"
#include "output/scoped_c_numeric_locale.h"

namespace output {

namespace {

// The fields of a comma-separated line ("Month,Balance with monthly payment,,").
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (from < line.size()) {
        const std::size_t comma = line.find(',', from);
        const std::size_t to = comma == std::string_view::npos ? line.size() : comma;
        // Empty fields are dropped, not kept, so "Month,Balance with monthly payment,," gives two
        // fields and a line of only commas gives none.
        if (to > from) fields.emplace_back(line.substr(from, to - from));
        from = to + 1;
    }
    return fields;
}

// A write the library refused: its reason, and the system's when it has one.
struct WorkbookError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Any result other than LXW_NO_ERROR throws with the library's text, followed by the system's text
// after a colon when errno is nonzero.
void Check(lxw_error result) {
    if (result == LXW_NO_ERROR) return;
    std::string reason = lxw_strerror(result);
    if (errno != 0) reason += std::string(": ") + std::strerror(errno);
    throw WorkbookError(reason);
}

// One sheet being written row by row, with its cell formats.
class SheetWriter {
public:
    SheetWriter(lxw_workbook* book, const std::string& sheetName,
                const core::RegionalSettings& region)
        : sheet_(workbook_add_worksheet(book, sheetName.c_str())) {
        // A null sheet throws before any format is made.
        if (!sheet_) throw WorkbookError("The sheet could not be added");
        bold_ = workbook_add_format(book);
        format_set_bold(bold_);
        money_ = workbook_add_format(book);
        format_set_num_format(money_, core::SpreadsheetMoneyFormat(region).c_str());
        // Both money formats use the region's number format; only this one is also bold.
        boldMoney_ = workbook_add_format(book);
        format_set_num_format(boldMoney_, core::SpreadsheetMoneyFormat(region).c_str());
        format_set_bold(boldMoney_);
        date_ = workbook_add_format(book);
        // Months show as month and year, and periods are padded to two digits, so 7 shows as 07.
        format_set_num_format(date_, "mm/yyyy");
        period_ = workbook_add_format(book);
        format_set_num_format(period_, "00");
    }

    // The title row and the column titles, frozen above the rows.
    void Titles(const std::string& title, const std::vector<std::string>& columns,
                const std::vector<double>& widths) {
        for (std::size_t c = 0; c < widths.size(); ++c)
            Check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                       widths[c], nullptr));
        // The title goes in row 0 and the column titles in row 1, so freezing at row 2 keeps both
        // in view above the data.
        if (!title.empty()) Text(0, 0, title, true);
        for (std::size_t c = 0; c < columns.size(); ++c)
            Text(1, static_cast<int>(c), columns[c], true);
        worksheet_freeze_panes(sheet_, 2, 0);
    }

    void Text(std::int64_t row, int column, const std::string& text, bool bold = false) {
        // An empty text writes nothing, so the cell stays blank instead of holding an empty
        // string.
        if (text.empty()) return;
        Check(worksheet_write_string(sheet_, Row(row), Column(column), text.c_str(),
                                     bold ? bold_ : nullptr));
    }
    void Money(std::int64_t row, int column, double amount, bool bold = false) {
        // An infinite or NaN amount throws a domain_error, which WriteWorkbook reports under its
        // general "could not be written" message.
        if (!std::isfinite(amount))
            throw std::domain_error("an amount is past the range of a number");
        Check(worksheet_write_number(sheet_, Row(row), Column(column), amount,
                                     bold ? boldMoney_ : money_));
    }
    void Whole(std::int64_t row, int column, double number, bool asPeriod) {
        Check(worksheet_write_number(sheet_, Row(row), Column(column), number,
                                     asPeriod ? period_ : nullptr));
    }
    void Date(std::int64_t row, int column, core::CalendarMonth month) {
        // Each month is written as its first day at midnight and shown through the mm/yyyy format.
        lxw_datetime date{month.year, static_cast<uint8_t>(month.month), 1, 0, 0, 0};
        Check(worksheet_write_datetime(sheet_, Row(row), Column(column), &date, date_));
    }

private:
    static lxw_row_t Row(std::int64_t row) {
        // Rows arrive as 64-bit values, so a row count past the library's limit is refused here
        // instead of wrapping.
        if (row < 0 || row >= LXW_ROW_MAX) throw WorkbookError("The table has too many rows");
        return static_cast<lxw_row_t>(row);
    }
    static lxw_col_t Column(int column) { return static_cast<lxw_col_t>(column); }

    lxw_worksheet* sheet_;
    lxw_format* bold_ = nullptr;
    lxw_format* money_ = nullptr;
    lxw_format* boldMoney_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* period_ = nullptr;
};

// Writes a workbook with `fill` into a file beside `path` and puts it in
// place; false with the reason in `error`. The library writes its numbers
// with printf, so they are written in C's form whatever the region.
bool WriteWorkbook(const QString& path, const std::function<void(lxw_workbook*)>& fill,
                   QString* error) {
    const ScopedCNumericLocale numbersAsXmlWantsThem;
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    AtomicFile file(path);
    if (!file.Open()) return fail(file.Reason());
    // The library writes the atomic file's temporary path, so the target stays as it was until
    // Commit; both paths are encoded to the file system's byte form.
    const QByteArray temporary = QFile::encodeName(file.TemporaryPath());
    QByteArray folder = QFile::encodeName(QFileInfo(file.Target()).absolutePath());
    lxw_workbook_options options{};
    // Constant memory streams each row to temporary files in the target's folder, so rows must be
    // written in ascending order, as both fill loops do.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    // errno is cleared so that a value seen after a failed create comes from this call; if none is
    // set, ENOMEM gives the reason.
    errno = 0;
    lxw_workbook* book = workbook_new_opt(temporary.constData(), &options);
    if (!book) {
        file.Discard();
        return fail(QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : ENOMEM)));
    }
    // An exception from fill is caught so the workbook is still closed below; library errors keep
    // their own text, and others are wrapped in the translated message.
    QString failure;
    try {
        fill(book);
    } catch (const WorkbookError& e) {
        failure = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        failure = QCoreApplication::translate("TableOutput", "The table could not be written: %1")
                      .arg(QString::fromUtf8(e.what()));
    }
    errno = 0;
    const lxw_error closed = workbook_close(book);
    // A close error counts only when fill succeeded, so the first failure is the one reported.
    if (failure.isEmpty() && closed != LXW_NO_ERROR) {
        failure = QString::fromUtf8(lxw_strerror(closed));
        if (errno != 0)
            failure += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!failure.isEmpty()) {
        file.Discard();
        return fail(failure);
    }
    if (!file.Commit()) return fail(file.Reason());
    return true;
}

}  // namespace

bool IsWorkbookPath(const QString& path) {
    // Only the ending is compared, case-insensitively, so "Report.XLSX" counts and
    // "report.xlsx.csv" does not.
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

bool ExportTableToWorkbook(const QString& path, const core::ResultTable& table,
                           const core::RegionalSettings& region, core::Calculator calculator,
                           QString* error) {
    return WriteWorkbook(
        path,
        [&](lxw_workbook* book) {
            const core::CalculatorFacts& facts = core::FactsOf(calculator);
            // The title is the first field of the calculator's CSV title line, or empty when that
            // line has no fields.
            const std::vector<std::string> heading = Fields(facts.csvTitleLine);
            const std::string title = heading.empty() ? std::string() : heading.front();
            std::vector<std::string> columns = Fields(facts.csvHeaderLine);
            const bool compound = calculator == core::Calculator::CompoundInterest;
            // Compound interest gets a fourth column, because its comment rows put the word and an
            // amount in separate cells.
            if (compound) columns.emplace_back("Amount");
            SheetWriter sheet(book, core::SheetName(title), region);
            sheet.Titles(
                title, columns,
                compound ? std::vector<double>{8, 20, 18, 16} : std::vector<double>{10, 28, 28});
            using Kind = core::ResultTable::RowValues::Kind;
            // Table row 0 holds the column titles already written, and table row r goes to sheet
            // row r+1, so row 1 lands just under the frozen titles.
            for (int row = 1; row < table.RowCount(); ++row) {
                const core::ResultTable::RowValues values = table.Values(row);
                const std::int64_t at = row + 1;
                switch (values.kind) {
                    case Kind::Empty:
                        break;
                    case Kind::Text:
                        for (int c = 0; c < core::ResultTable::kColumnCount; ++c)
                            sheet.Text(at, c, (*values.texts)[static_cast<std::size_t>(c)]);
                        break;
                    case Kind::Interest:
                    case Kind::Withdrawal:
                        // The period goes in column 0, and the comment word sits in column 2
                        // between the two amounts.
                        sheet.Whole(at, 0, values.period, true);
                        sheet.Money(at, 1, values.first);
                        sheet.Text(at, 2, std::string(core::ResultTable::CommentWord(values.kind)));
                        sheet.Money(at, 3, values.second);
                        break;
                    case Kind::Balances:
                        sheet.Date(at, 0, values.month);
                        // Only positive balances are written; a zero or negative balance leaves
                        // the cell empty.
                        if (values.first > 0) sheet.Money(at, 1, values.first);
                        if (values.second > 0) sheet.Money(at, 2, values.second);
                        break;
                }
            }
        },
        error);
}

bool ExportScheduleToWorkbook(const QString& path, const core::ScheduleTable& schedule,
                              const core::RegionalSettings& region, QString* error) {
    return WriteWorkbook(
        path,
        [&](lxw_workbook* book) {
            std::vector<std::string> columns;
            std::vector<double> widths;
            for (int c = 0; c < schedule.ColumnCount(); ++c) {
                columns.push_back(schedule.ColumnTitle(c));
                widths.push_back(schedule.IsAmount(c) ? 18 : 10);
            }
            SheetWriter sheet(book, "Schedule", region);
            sheet.Titles(schedule.Title(), columns, widths);
            for (std::size_t row = 0; row < schedule.RowCount(); ++row) {
                // Schedule row 0 goes to sheet row 2, just under the title and the column titles.
                const auto at = static_cast<std::int64_t>(row) + 2;
                const bool totals = schedule.IsTotalsRow(row);
                // A totals row keeps its text label, in bold; other rows are numbered from 1 as
                // plain whole numbers.
                if (totals)
                    sheet.Text(at, 0, schedule.Cell(row, 0), true);
                else
                    sheet.Whole(at, 0, static_cast<double>(row + 1), false);
                for (int c = 1; c < schedule.ColumnCount(); ++c) {
                    // A cell with an amount gets it, bold on the totals row; otherwise only column
                    // 1 takes the row's date when there is one.
                    if (const std::optional<double> amount = schedule.Amount(row, c))
                        sheet.Money(at, c, *amount, totals);
                    else if (const std::optional<core::CalendarMonth> month = schedule.Date(row);
                             month && c == 1)
                        sheet.Date(at, c, *month);
                }
            }
        },
        error);
}

}  // namespace output
