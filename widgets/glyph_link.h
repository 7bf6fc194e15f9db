#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A link label: a small glyph at its left edge, vertically centred, followed by its caption.
// It sizes itself to fit both, shows the hand cursor, and while the pointer is over it the
// caption is drawn underlined in the palette's highlight colour. It presses as every link
// does (LinkBehaviour): clicking it, or pressing Space or Enter while it has the keyboard
// focus, emits clicked().
class GlyphLink : public QWidget {
    Q_OBJECT
public:
    explicit GlyphLink(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString Caption() const { return caption_; }

    // The pictures the glyph is chosen from, held as a shared copy; an empty
    // list, or an index outside it, shows no glyph.
    void setImageList(const QList<QPixmap>& images);
    const QList<QPixmap>& ImageList() const { return images_; }
    void setImgIndex(int index);
    int ImgIndex() const { return imgIndex_; }

    // Back to the plain look, repainted, even while the pointer is still over the label.
    void ResetHover();
    bool IsHovered() const { return hovered_; }

    // Presses the link as a click would.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Pixels between the glyph and the caption.
    static constexpr int kGlyphGap = 4;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QPixmap* glyph() const;
    void fitSize();
    void setHovered(bool hovered);

    QString caption_;
    QList<QPixmap> images_;
    int imgIndex_ = -1;
    bool hovered_ = false;
};
