/*
 * Both the prepared dialog and the shown one take their title, filters, default extension and
 * default name from ExportKind, so they stay alike.
 */
#include "output/export_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "output/save_dialog.h"

namespace output {

namespace {
SaveDialogKind ExportKind() {
    return {
        QStringLiteral("Export To File..."),
        QCoreApplication::translate("TableOutput", "CSV Files (*.csv);;Excel Workbook (*.xlsx)"),
        QStringLiteral("csv"), QStringLiteral("export.csv")};
}
}  // namespace

std::unique_ptr<QFileDialog> MakeExportDialog(QWidget* parent, const QString& lastPath) {
    return MakeSaveDialog(parent, ExportKind(), lastPath);
}

QString AskExportPath(QWidget* parent, const QString& lastPath) {
    return AskSavePath(parent, ExportKind(), lastPath);
}

}  // namespace output
