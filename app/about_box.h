#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class GlyphLink;

// The About box: the mascot, the program's name and version and a link to the web page.
// It is made once and shown modally, centred on the screen, each time it is asked for.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Centres the box on the screen and runs it modally; returns the dialog's result.
    int ShowCentredModal();
    // Centres the box, frame included, on the screen of the window it belongs to
    // (the primary screen when it has none), without showing it.
    void CentreOnScreen();

    QFrame* panel = nullptr;
    QLabel* programIcon = nullptr;
    GlyphLink* webLink = nullptr;
    GlyphLink* manualLink = nullptr;  // the user manual, as Help opens it
    QLabel* productName = nullptr;
    QLabel* version = nullptr;
    QLabel* comments = nullptr;
    QPushButton* okButton = nullptr;

    static constexpr QSize kClientSize{338, 204};

signals:
    void manualRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The frame size the box was last centred with: a window manager tells
    // it only once the box is on screen the first time.
    QSize centredFrame_;

private slots:
    void OKButtonClick();
    void OpenWebSite();
};
