#include "app/form_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>

#include "widgets/glyph_label.h"
#include "widgets/shape.h"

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

QLabel* Label(QWidget* parent, const QString& text, QPoint pos, const QColor& color,
              const QFont* font) {
    auto* label = new QLabel(text, parent);
    if (font) label->setFont(*font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->move(pos);
    label->adjustSize();
    return label;
}

QLabel* Heading(QWidget* parent, const QString& text, QPoint pos) {
    QLabel* label = Label(parent, text, pos, kRed);
    label->setAutoFillBackground(true);
    return label;
}

QLabel* WrappedLabel(QWidget* parent, const QString& text, const QRect& geometry,
                     const QColor& color) {
    QLabel* label = Label(parent, text, geometry.topLeft(), color);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

QFrame* Panel(QWidget* parent, const QRect& geometry, const QColor& background) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, background);
    panel->setPalette(pal);
    return panel;
}

TShape* Shape(QWidget* parent, const QRect& geometry, const QColor& brush, const QColor& pen) {
    auto* shape = new TShape(parent);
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
    const QSize size = QImageReader(path).size();
    if (dpr == 1.0 || !size.isValid()) return QPixmap(path);
    // The icon finds the @2x drawing beside the 1x one and scales the nearer
    // of the two to the ratio.
    return QIcon(path).pixmap(size, dpr);
}

TGlyphLabel* GlyphLink(QWidget* parent, const QString& caption, const QList<QPixmap>* images,
                       int glyph, QPoint pos) {
    auto* link = new TGlyphLabel(parent);
    link->setImageList(images);
    link->setImgIndex(glyph);
    link->setCaption(caption);
    link->move(pos);
    return link;
}

}  // namespace form
