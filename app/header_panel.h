#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>

class QLabel;
class GlyphLink;
class TextLink;

// The window's header: the logo, which opens the web site and lights up while
// the pointer is over it, the tagline, and the View, Help and About links.
class HeaderPanel : public QFrame {
    Q_OBJECT
public:
    // `glyphs` are the links' pictures, in the window's glyph order.
    HeaderPanel(const QList<QPixmap>& glyphs, QWidget* parent);

    TextLink* logoStart = nullptr;
    TextLink* logoMiddle = nullptr;
    TextLink* logoEnd = nullptr;
    QLabel* tagline = nullptr;
    GlyphLink* viewLink = nullptr;
    GlyphLink* helpLink = nullptr;
    GlyphLink* aboutLink = nullptr;

signals:
    // A piece of the logo was clicked.
    void logoClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HighlightLogo();
    void UnhighlightLogo();
};
