/*
 * Builds a Desktop whose parts use the system clock and real Qt dialogs. Each lambda keeps
 * `window` and parents its dialog to it when called.
 */
#include "output/desktop.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "output/export_dialog.h"
#include "output/save_dialog.h"

namespace output {

Desktop Desktop::Of(QWidget* window) {
    Desktop desktop;
    desktop.currentDate = [] { return QDate::currentDate(); };
    desktop.askPrinter = [window](QPrinter& printer) {
        QPrintDialog dialog(&printer, window);
        // The dialog edits `printer` directly, so accepting it leaves the chosen settings there.
        return dialog.exec() == QDialog::Accepted;
    };
    desktop.askExportPath = [window](const QString& offered) {
        return AskExportPath(window, offered);
    };
    desktop.askPicturePath = [window](const QString& offered) {
        // The picture dialog reuses the save-dialog code with a PNG filter, extension and default
        // name.
        return AskSavePath(
            window,
            {QString::fromLatin1(kSavePictureTitle), QStringLiteral("PNG Images (*.png)"),
             QStringLiteral("png"), QStringLiteral("chart.png")},
            offered);
    };
    desktop.showError = [window](const QString& title, const QString& text) {
        QMessageBox::warning(window, title, text);
    };
    return desktop;
}

}  // namespace output
