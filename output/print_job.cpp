#include "output/print_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <exception>
#include <string>

#include "core/pdf_file_check.h"
#include "output/atomic_file.h"
#include "output/painter_canvas.h"

namespace output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PrintJob", text); }

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

// Passes the drawing on to `target` and tells `progress` of every finished
// page; a cancel ends the layout the way a failing device would.
class ReportingCanvas : public core::PrintCanvas {
public:
    ReportingCanvas(core::PrintCanvas& target, int pageCount, const PrintProgress& progress,
                    const std::function<bool()>& stop)
        : target_(target), pageCount_(pageCount), progress_(progress), stop_(stop) {}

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
        if (stop_ && stop_()) return false;
        ++pagesDone_;
        if (progress_ && !progress_(pagesDone_, pageCount_)) {
            cancelled_ = true;
            return false;
        }
        return target_.NewPage();
    }

private:
    core::PrintCanvas& target_;
    int pageCount_;
    const PrintProgress& progress_;
    const std::function<bool()>& stop_;
    int pagesDone_ = 0;
    bool cancelled_ = false;
};

// How a run of the layout over a device ended.
struct LayoutRun {
    core::PrintStatus status = core::PrintStatus::DeviceFailed;
    QString reason;  // when it failed
    bool cancelled = false;
    int pagesDone = 0;
    int pageCount = 0;
};

// Draws the job's pages on `device`, which `painter` is active on; `stop` is
// asked before every new page and ends the run as a failing device would.
LayoutRun RunLayout(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job,
                    const PrintProgress& progress, const std::function<bool()>& stop = {}) {
    LayoutRun run;
    run.reason = Tr("The printer stopped in the middle of the print job.");
    const QSize area = PainterCanvas::LayoutSize(device);
    try {
        PainterCanvas canvas(painter, device);
        run.pageCount = job.pageCount(canvas, area);
        ReportingCanvas reporting(canvas, run.pageCount, progress, stop);
        run.status = job.draw(reporting, painter, area);
        if (run.status == core::PrintStatus::Printed) reporting.Finish();
        run.cancelled = reporting.Cancelled();
        run.pagesDone = reporting.PagesDone();
    } catch (const std::exception& e) {
        run.status = core::PrintStatus::DeviceFailed;
        run.reason = job.drawingFailed.arg(QString::fromUtf8(e.what()));
    }
    return run;
}

// The whole finished file must read as a PDF before it replaces anything.
QString CheckPdfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    if (file.size() == 0) return Tr("The file came out empty");
    const uchar* bytes = file.map(0, file.size());
    std::string problem;
    if (bytes) {
        problem = core::PdfIncompleteReason(
            std::string_view(reinterpret_cast<const char*>(bytes), size_t(file.size())));
    } else {
        const QByteArray all = file.readAll();
        problem = core::PdfIncompleteReason(std::string_view(all.constData(), size_t(all.size())));
    }
    if (problem.empty()) return {};
    return Tr("The file came out incomplete (%1)").arg(QString::fromStdString(problem));
}

// Printing to a PDF file goes through a file of our own, so that a full disk
// or a cancel never leaves a broken file at the target or destroys the file
// it was to replace, and a failure can say why.
bool PrintToPdfFile(QPrinter& printer, const PrintJob& job, QString* error,
                    const PrintProgress& progress) {
    const QString shown = QDir::toNativeSeparators(printer.outputFileName());
    AtomicFile file(printer.outputFileName());
    if (!file.Open()) {
        return Fail(error, Tr("The file \"%1\" cannot be written: %2.").arg(shown, file.Reason()));
    }
    QPdfWriter writer(&file);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setCreator(printer.creator());
    writer.setTitle(job.name);

    QPainter painter;
    if (!painter.begin(&writer)) {
        return Fail(error, Tr("The file \"%1\" cannot be written.").arg(shown));
    }
    const LayoutRun run =
        RunLayout(painter, writer, job, progress, [&file] { return file.Failed(); });
    painter.end();  // writes the end of the file
    if (run.cancelled) {
        file.Discard();
        return Fail(error, QString());
    }
    if (file.Failed()) {
        return Fail(error, Tr("Writing the file \"%1\" failed: %2.").arg(shown, file.Reason()));
    }
    if (run.status != core::PrintStatus::Printed) return Fail(error, run.reason);
    if (!file.Commit(CheckPdfFile)) {
        return Fail(error, Tr("The file \"%1\" could not be saved: %2.").arg(shown, file.Reason()));
    }
    return true;
}

}  // namespace

bool Print(QPrinter& printer, const PrintJob& job, QString* error, const PrintProgress& progress) {
    if (!printer.isValid()) return Fail(error, Tr("No printer is available."));
    const QString refusal = job.refusal(PainterCanvas::LayoutSize(printer));
    if (!refusal.isEmpty()) return Fail(error, refusal);

    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintToPdfFile(printer, job, error, progress);

    printer.setDocName(job.name);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Fail(
            error, Tr("The printer \"%1\" cannot start the print job.").arg(printer.printerName()));
    }
    const LayoutRun run = RunLayout(painter, printer, job, progress);
    if (run.cancelled) {
        const bool aborted = printer.abort();
        painter.end();
        if (aborted) return Fail(error, QString());
        // A printer that could not drop the job may still print what it was
        // sent, and the user should know.
        return Fail(error, Tr("Printing was cancelled after %1 of %2 pages; the printer may still "
                              "print the pages it was sent.")
                               .arg(run.pagesDone)
                               .arg(run.pageCount));
    }
    if (run.status != core::PrintStatus::Printed) {
        printer.abort();  // where the platform can cancel a job; ending it otherwise
        painter.end();
        return Fail(error, run.reason);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return Fail(error, Tr("The print job could not be completed."));
    }
    return true;
}

}  // namespace output
