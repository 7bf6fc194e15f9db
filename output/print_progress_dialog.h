#pragma once

#include <QProgressDialog>

// The modal progress of a print job: a long job (a big table runs to
// thousands of pages) shows how far it has come and can be cancelled. Being
// modal, it keeps the table from changing while it prints.
class PrintProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    PrintProgressDialog(const QString& title, QWidget* parent);

    // Shows `pagesDone` of `pageCount`; false once the user has cancelled.
    bool Report(int pagesDone, int pageCount);
};
