#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace output {

// The title of the chart picture's save dialog and of its failure message.
inline constexpr const char* kSavePictureTitle = "Save Picture";

// What a window asks of the user's desktop: today's date, a printer, a path
// to save a file to, and a message about a failure. Each window holds one
// made for it; tests replace its parts.
struct Desktop {
    std::function<QDate()> currentDate;
    // True when the user confirms the printer and its settings.
    std::function<bool(QPrinter& printer)> askPrinter;
    // The chosen path, or an empty text when the user cancels.
    std::function<QString(const QString& offered)> askExportPath;
    std::function<QString(const QString& offered)> askPicturePath;
    std::function<void(const QString& title, const QString& text)> showError;

    // The desktop's own clock and dialogs, the dialogs over `window`.
    static Desktop Of(QWidget* window);
};

}  // namespace output
