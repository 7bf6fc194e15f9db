/*
 * Drives a modal progress dialog from a print job's progress calls. Each report moves the bar and
 * label to the next page, and the cancel button's state becomes the job's answer.
 */
#include "output/print_progress_dialog.h"

PrintProgressDialog::PrintProgressDialog(const QString& title, QWidget* parent)
    : QProgressDialog(QStringLiteral("Printing..."), QStringLiteral("Cancel"), 0, 0, parent) {
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(500);
    // Auto reset and close are off, so a report that reaches the maximum neither resets nor hides
    // the dialog.
    setAutoReset(false);
    setAutoClose(false);
}

bool PrintProgressDialog::Report(int pagesDone, int pageCount) {
    setMaximum(pageCount);
    setLabelText(QStringLiteral("Printing page %1 of %2...").arg(pagesDone + 1).arg(pageCount));
    setValue(pagesDone);
    return !wasCanceled();
}
