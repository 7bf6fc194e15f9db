/*
 * Builds the windows' fixed-position controls: each factory creates a widget on the given parent,
 * which owns it, sets its place, font and colours, and returns it for the caller to keep. Colours
 * go through the widget's palette, so FillBackground also turns on auto-fill for the Window role
 * to be painted. Art picks the 2x drawing on high-density screens and rescales it for ratios other
 * than 2.
 */
#include "app/form_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"

namespace form {

QFont Arial(int pixelHeight, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

QFont Verdana(int pixelHeight, bool bold) {
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

void FillBackground(QWidget* widget, const QColor& color) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}

QString PlainCaption(const QString& caption) {
    // Every "&" is removed, then the outer spaces are trimmed: " &Calculate " becomes "Calculate".
    return QString(caption).remove(QLatin1Char('&')).trimmed();
}

QLabel* Label(QWidget* parent, const QString& text, QPoint pos, const QColor& color,
              const QFont* font) {
    auto* label = new QLabel(text, parent);
    if (font) label->setFont(*font);
    SetTextColor(label, color);
    label->move(pos);
    // Sized after the font is set, so the width fits the text in that font.
    label->adjustSize();
    return label;
}

QLabel* Heading(QWidget* parent, const QString& text, QPoint pos) {
    QLabel* label = Label(parent, text, pos, kRed);
    // Paints the label's Window colour behind its text, so the heading covers the part of the box
    // outline it sits on.
    label->setAutoFillBackground(true);
    return label;
}

QLabel* WrappedLabel(QWidget* parent, const QString& text, const QRect& geometry,
                     const QColor& color) {
    QLabel* label = Label(parent, text, geometry.topLeft(), color);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Set last, this replaces the size adjustSize gave, so the text wraps within the given
    // rectangle.
    label->setGeometry(geometry);
    return label;
}

QFrame* Panel(QWidget* parent, const QRect& geometry, const QColor& background) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    FillBackground(panel, background);
    return panel;
}

OutlineBox* Shape(QWidget* parent, const QRect& geometry, const QColor& brush, const QColor& pen) {
    auto* shape = new OutlineBox(parent);
    shape->setGeometry(geometry);
    shape->setBrushColor(brush);
    shape->setPenColor(pen);
    return shape;
}

QCheckBox* CheckBox(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* box = new QCheckBox(text, parent);
    box->setGeometry(geometry);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    return button;
}

QPixmap Art(const QString& path) {
    const qreal dpr = qApp->devicePixelRatio();
    if (dpr <= 1.0) return QPixmap(path);
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    QImage twice(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
    // Without a 2x drawing, the 1x one is used at any ratio.
    if (twice.isNull()) return QPixmap(path);
    if (dpr != 2.0) {
        // Between and beyond the drawings: the 2x one, smoothly scaled to the
        // device pixels the picture covers.
        const QSizeF logical = QSizeF(twice.size()) / 2;
        // At a ratio of 1.5, a 2x drawing of 64×32 has a logical size of 32×16 and is scaled to
        // 48×24 device pixels.
        twice =
            twice.scaled((logical * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // With the ratio set, painters draw the image at its logical size: 48 device pixels at 1.5
    // cover 32 logical ones.
    twice.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(twice);
}

GlyphLink* MakeGlyphLink(QWidget* parent, const QString& caption, const QList<QPixmap>& images,
                         int glyph, QPoint pos) {
    auto* link = new GlyphLink(parent);
    link->setImageList(images);
    // The list is set before the index that picks a picture from it.
    link->setImgIndex(glyph);
    link->setCaption(caption);
    link->move(pos);
    return link;
}

}  // namespace form
