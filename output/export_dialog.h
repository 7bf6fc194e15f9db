#pragma once

#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

namespace output {

// The export's save dialog, set up but not shown: title "Export To File...",
// the CSV filter first and chosen, the XLSX workbook's second, the chosen
// type's extension added to a name typed without one, a question before
// replacing a file, and a folder that must exist. It offers `lastPath`, or
// "export.csv" when there is none yet.
std::unique_ptr<QFileDialog> MakeExportDialog(QWidget* parent, const QString& lastPath);

// Shows the export's save dialog; the chosen path, or an empty text when the
// user cancels.
QString AskExportPath(QWidget* parent, const QString& lastPath);

}  // namespace output
