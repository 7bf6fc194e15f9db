// Printing and exporting the result table.
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTableView>
#include <QUrl>

#include "app/main_window.h"
#include "app/product_info.h"
#include "core/print_layout.h"
#include "output/csv_file.h"
#include "output/export_dialog.h"
#include "output/result_table_model.h"
#include "output/table_output.h"
#include "widgets/shell_open.h"

// Fills the four function members that the rest of the window calls instead of Qt directly:
// CurrentDate is read by RunCalculatorPage, AskPrinter by PrintTable, AskExportPath by
// ExportTable, and ShowError by both of them.
void MainWindow::InstallDefaultSeams() {
    CurrentDate = [] { return QDate::currentDate(); };
    // The dialog edits the printer it is given by reference, so the choices made in it stay in the
    // caller's printer. The lambda returns true only on Accepted.
    AskPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    AskExportPath = [this](const QString& offered) { return output::AskExportPath(this, offered); };
    ShowError = [this](const QString& title, const QString& text) {
        QMessageBox::warning(this, title, text);
    };
}

void MainWindow::PrintTable(QObject*) {
    const QString heading = QString::fromStdString(
        core::PrintHeading(tableTitle->text().toStdString(), fintaro::kProductDomain));
    // The printer is made on the first print and then kept, so the next print starts from the
    // settings chosen last time.
    if (!chosenPrinter) chosenPrinter = std::make_unique<QPrinter>();
    // A cancelled print dialog ends here, with nothing printed and no message.
    if (!AskPrinter(*chosenPrinter)) return;

    const QHeaderView* columns = resultGrid->horizontalHeader();
    const std::array<int, 3> widths{columns->sectionSize(0), columns->sectionSize(1),
                                    columns->sectionSize(2)};
    // A long job (a big table runs to thousands of pages) shows how far it
    // has come and can be cancelled. The dialog is modal, so the table cannot
    // change while it prints.
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("Cancel"), 0, 0, this);
    progress.setWindowTitle(QStringLiteral("Print This Table"));
    progress.setWindowModality(Qt::ApplicationModal);
    // The dialog only appears if the job is still running after 500 ms.
    progress.setMinimumDuration(500);
    // Both are off so that reaching the maximum page count neither resets nor hides the dialog; it
    // goes away when the function returns.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // The printing code calls this with the pages done and the page count, and stops when it
    // returns false. For example, 0 and 12 give "Printing page 1 of 12..." with the value at 0.
    // The range starts at 0..0, a busy indicator, until the first call.
    const auto report = [&progress](int pagesDone, int pageCount) {
        progress.setMaximum(pageCount);
        progress.setLabelText(
            QStringLiteral("Printing page %1 of %2...").arg(pagesDone + 1).arg(pageCount));
        progress.setValue(pagesDone);
        return !progress.wasCanceled();
    };

    QString error;
    // A failure that leaves the error text empty shows nothing.
    if (!output::PrintTable(*chosenPrinter, heading, tableModel->Table(), Region, widths, &error,
                            report) &&
        !error.isEmpty()) {
        ShowError(QStringLiteral("Print This Table"),
                  QStringLiteral("The table could not be printed.\n%1").arg(error));
    }
}

void MainWindow::ExportTable(QObject*) {
    // The first export offers "export.csv"; later ones offer the last path chosen.
    const QString offered =
        lastExportPath.isEmpty() ? QStringLiteral("export.csv") : lastExportPath;
    const QString path = AskExportPath(offered);
    // An empty path ends the export and leaves the remembered path unchanged.
    if (path.isEmpty()) return;
    // The path is remembered before the export runs, so it is offered again even if saving fails.
    lastExportPath = path;

    QString error;
    if (!output::ExportTableToFile(path, tableModel->Table(), Region, CurrentCalculator(),
                                   &error)) {
        ShowError(QStringLiteral("Export This Table"),
                  QStringLiteral("The table could not be saved to %1.\n%2").arg(path, error));
        return;
    }
    // Only a successful export opens the file, with the desktop's handler for it.
    ShellOpen(QUrl::fromLocalFile(path));
}
