#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TGlyphLabel;

// The About box: the mascot, the program's name and version and a link to the web page.
// It is made once and shown modally, centred on the screen, each time it is asked for.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Centres the box on the screen and runs it modally; returns the dialog's result.
    int ShowCentredModal();
    // Centres the box, frame included, on the screen of the window it belongs to
    // (the primary screen when it has none), without showing it.
    void CentreOnScreen();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    TGlyphLabel* GlyphLabel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;

    static constexpr QSize kClientSize{338, 204};

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The frame size the box was last centred with: a window manager tells
    // it only once the box is on screen the first time.
    QSize centredFrame_;

private slots:
    void OKButtonClick();
    void GlyphLabel1Click();
};
