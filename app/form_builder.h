#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class GlyphLink;
class OutlineBox;
class QPixmap;
template <typename T>
class QList;

// Small factories for the fixed-position controls of the windows.
namespace form {

inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kFieldColor(255, 255, 232);
inline const QColor kResultColor(230, 255, 230);

// Arial (or its metric twin), bold unless told otherwise, with a character
// height in pixels.
QFont Arial(int pixelHeight, bool bold = true);
QFont Verdana(int pixelHeight, bool bold = true);

// Paints `widget`'s background in `color`.
void FillBackground(QWidget* widget, const QColor& color);
void SetTextColor(QWidget* widget, const QColor& color);
// A caption as assistive technology says it: without its "&" and the spaces
// around it.
QString PlainCaption(const QString& caption);

// A label sized to its text, at `pos`.
QLabel* Label(QWidget* parent, const QString& text, QPoint pos, const QColor& color = Qt::black,
              const QFont* font = nullptr);
// A red heading that sits on the outline of its box, on a white background.
QLabel* Heading(QWidget* parent, const QString& text, QPoint pos);
// A label of fixed size with word wrap.
QLabel* WrappedLabel(QWidget* parent, const QString& text, const QRect& geometry,
                     const QColor& color = Qt::black);
QFrame* Panel(QWidget* parent, const QRect& geometry, const QColor& background = Qt::white);
OutlineBox* Shape(QWidget* parent, const QRect& geometry, const QColor& brush, const QColor& pen);
QCheckBox* CheckBox(QWidget* parent, const QString& text, const QRect& geometry);
QPushButton* Button(QWidget* parent, const QString& text, const QRect& geometry);
// A picture of the program's artwork, at the device pixel ratio of the
// screens: the 2x drawing ("name@2x.png" beside "name.png") where the ratio
// is above 1.
QPixmap Art(const QString& path);

// A glyph link showing picture `glyph` of `images`, sized to glyph and caption.
GlyphLink* MakeGlyphLink(QWidget* parent, const QString& caption, const QList<QPixmap>& images,
                         int glyph, QPoint pos);

}  // namespace form
