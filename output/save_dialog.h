#pragma once

#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

namespace output {

// What sets one save dialog apart: its title, its file filter, the suffix
// added to a name typed without one, and the name offered when none was
// chosen before.
struct SaveDialogKind {
    QString title;
    QString filter;
    QString suffix;
    QString firstName;
};

// A save dialog of `kind`, set up but not shown: a question before replacing
// a file, offering `lastPath`, or the kind's first name when there is none yet.
std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const SaveDialogKind& kind,
                                            const QString& lastPath);

// Shows a save dialog of `kind` until it gives a path in a folder that
// exists (a name in a missing folder is answered with a message and the
// dialog again); the path, or an empty text when the user cancels.
QString AskSavePath(QWidget* parent, const SaveDialogKind& kind, const QString& lastPath);

}  // namespace output
