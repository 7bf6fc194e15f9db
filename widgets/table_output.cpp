/*
 * Prints a result table or writes it to a CSV file, and asks the user where to save it. PrintTable
 * checks that a page holds a row, starts the job, and lets the core layout draw through a
 * PainterCanvas wrapped in ReportingCanvas. That wrapper counts pages and turns a cancel from the
 * progress callback into a failed NewPage. The job is then aborted or ended according to the
 * cancel or the status. ExportTableToFile streams chunks into a QSaveFile, and AskExportPath
 * repeats the save dialog until the chosen folder exists.
 */
#include "widgets/table_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <exception>

#include "core/csv_export.h"
#include "core/print_layout.h"
#include "core/result_table.h"
#include "widgets/painter_canvas.h"

namespace widgets {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TableOutput", text); }

// Returns false so callers can write return Fail(...); a null error pointer simply drops the
// message.
bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

const QString kExportTitle = QStringLiteral("Export To File...");

// Passes the drawing on to `target` and tells `progress` of every finished
// page; a cancel ends the layout the way a failing device would.
class ReportingCanvas : public core::PrintCanvas {
public:
    // The progress callback is held by reference and must outlive this canvas.
    ReportingCanvas(core::PrintCanvas& target, int pageCount, const PrintProgress& progress)
        : target_(target), pageCount_(pageCount), progress_(progress) {}

    bool Cancelled() const { return cancelled_; }
    int PagesDone() const { return pagesDone_; }

    // Reports the last page; a cancel pressed while it was drawn counts too.
    void Finish() {
        pagesDone_ = pageCount_;
        if (progress_ && !progress_(pagesDone_, pageCount_)) cancelled_ = true;
    }

    void SetFontHeight(int height) override { target_.SetFontHeight(height); }
    int TextWidth(std::string_view text) override { return target_.TextWidth(text); }
    void DrawText(int x, int y, std::string_view text) override { target_.DrawText(x, y, text); }
    void SetPenWidth(int width) override { target_.SetPenWidth(width); }
    void DrawLine(int x1, int y1, int x2, int y2) override { target_.DrawLine(x1, y1, x2, y2); }
    bool NewPage() override {
        // Each NewPage call closes one page, so with pageCount 3 the first call reports 1 of 3.
        ++pagesDone_;
        if (progress_ && !progress_(pagesDone_, pageCount_)) {
            cancelled_ = true;
            // The target is not asked for a new page; the layout sees the false result and stops.
            return false;
        }
        return target_.NewPage();
    }

private:
    core::PrintCanvas& target_;
    int pageCount_;
    const PrintProgress& progress_;
    int pagesDone_ = 0;
    bool cancelled_ = false;
};

}  // namespace

bool PrintTable(QPrinter& printer, const QString& heading, const core::ResultTable& table,
                const std::array<int, 3>& columnWidths, QString* error,
                const PrintProgress& progress) {
    if (!printer.isValid()) return Fail(error, Tr("No printer is available."));

    // Check the page before starting a job, so that nothing comes out of a
    // page that holds no row.
    QSize area = PainterCanvas::LayoutSize(printer);
    if (core::RowsPerPage(area.height()) == 0) {
        // Layout units are tenths of a millimetre, so dividing by 10 gives millimetres with one
        // decimal: 2500 units reads as 250.0.
        return Fail(error, Tr("The printable area of the page is %1 mm high; the table needs at "
                              "least %2 mm.")
                               .arg(area.height() / 10.0, 0, 'f', 1)
                               .arg(core::PrintMetrics::kMinimumHeight / 10.0, 0, 'f', 1));
    }

    printer.setDocName(heading);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            return Fail(error, Tr("The file \"%1\" cannot be written.")
                                   .arg(QDir::toNativeSeparators(printer.outputFileName())));
        }
        return Fail(
            error, Tr("The printer \"%1\" cannot start the print job.").arg(printer.printerName()));
    }

    // Measured again once painting has begun; this later size is the one the layout uses.
    area = PainterCanvas::LayoutSize(printer);
    // The defaults assume failure: a layout that returns a status other than Printed gets this
    // reason, and an exception replaces it with its own text.
    core::PrintStatus status = core::PrintStatus::DeviceFailed;
    QString reason = Tr("The printer stopped in the middle of the print job.");
    bool cancelled = false;
    int pagesDone = 0;
    int pageCount = 0;
    try {
        PainterCanvas canvas(painter, printer);
        const int rowsPerPage = core::RowsPerPage(area.height());
        // The second measure may differ from the first, so zero rows per page is kept out of
        // PageCount.
        pageCount = rowsPerPage > 0 ? core::PageCount(table.RowCount(), rowsPerPage) : 0;
        ReportingCanvas reporting(canvas, pageCount, progress);
        status = core::PrintTableLayout(reporting, heading.toStdString(), table, columnWidths,
                                        area.width(), area.height());
        // Only a complete layout reports the last page, and Finish can still mark the job
        // cancelled.
        if (status == core::PrintStatus::Printed) reporting.Finish();
        cancelled = reporting.Cancelled();
        pagesDone = reporting.PagesDone();
    } catch (const std::exception& e) {
        reason = Tr("The table could not be printed: %1").arg(QString::fromUtf8(e.what()));
    }
    if (cancelled) {
        // The result of abort is kept because it decides which message is given below.
        const bool aborted = printer.abort();
        painter.end();
        // A file cut short is no use to anyone; a printer that could not drop
        // the job may still print what it was sent, and the user should know.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            QFile::remove(printer.outputFileName());
            // An empty reason: a cancel the user asked for needs no message.
            return Fail(error, QString());
        }
        if (aborted) return Fail(error, QString());
        return Fail(error, Tr("Printing was cancelled after %1 of %2 pages; the printer may still "
                              "print the pages it was sent.")
                               .arg(pagesDone)
                               .arg(pageCount));
    }
    if (status != core::PrintStatus::Printed) {
        printer.abort();  // where the platform can cancel a job; ending it otherwise
        painter.end();
        return Fail(error, reason);
    }
    // A failed end or a printer in its error state still fails, even though every page was drawn.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return Fail(error, Tr("The print job could not be completed."));
    }
    return true;
}

bool ExportTableToFile(const QString& path, const core::ResultTable& table, int activePage,
                       QString* error) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the file at path only on commit, so a
    // failure leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly)) return Fail(error, file.errorString());
    bool written = false;
    QString reason;
    try {
        written = core::ExportTable(table, activePage, [&file](std::string_view chunk) {
            // A short write counts as a failed chunk.
            return file.write(chunk.data(), static_cast<qint64>(chunk.size())) ==
                   static_cast<qint64>(chunk.size());
        });
        // Read on every normal return, but used only when nothing was written.
        reason = file.errorString();
    } catch (const std::exception& e) {
        reason = Tr("The table could not be written: %1").arg(QString::fromUtf8(e.what()));
    }
    if (!written) {
        // Drops the partial output; the file at path is not replaced.
        file.cancelWriting();
        return Fail(error, reason);
    }
    if (!file.commit()) return Fail(error, file.errorString());
    return true;
}

std::unique_ptr<QFileDialog> MakeExportDialog(QWidget* parent, const QString& lastPath) {
    auto dialog = std::make_unique<QFileDialog>(parent, kExportTitle);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(Tr("CSV Files (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    // The overwrite confirmation stays on, so an existing file is only replaced after the user
    // agrees.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->selectFile(lastPath.isEmpty() ? QStringLiteral("export.csv") : lastPath);
    return dialog;
}

QString AskExportPath(QWidget* parent, const QString& lastPath) {
    QString offered = lastPath;
    for (;;) {
        const auto dialog = MakeExportDialog(parent, offered);
        // A cancelled dialog or an empty selection returns an empty string.
        if (dialog->exec() != QDialog::Accepted) return {};
        const QString path = dialog->selectedFiles().value(0);
        if (path.isEmpty()) return {};
        // Some dialogs take a name in a folder that is not there; ask again.
        const QFileInfo info(path);
        if (info.absoluteDir().exists()) return info.absoluteFilePath();
        QMessageBox::warning(parent, kExportTitle,
                             Tr("The folder \"%1\" does not exist.\nPlease choose a folder that "
                                "exists.")
                                 .arg(QDir::toNativeSeparators(info.absolutePath())));
        // The rejected path is offered again so the user can correct it.
        offered = path;
    }
}

}  // namespace widgets
