/*
 * Splits a frame image into the four bands around an interior rectangle and paints them back.
 * Build works in the image's device pixels and keeps each band's pixel rectangle, its place in
 * owner coordinates and, where all its rows match, its runs of one colour. Draw fills those runs,
 * or else copies the band's pixels from the frame it is given, which is expected to be the image
 * Build measured.
 */
#include "skin/frame_bands.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

QRectF InOwnerCoordinates(const QRect& pixels, qreal dpr) {
    return QRectF(pixels.x() / dpr, pixels.y() / dpr, pixels.width() / dpr, pixels.height() / dpr);
}

bool RowsAlike(const QImage& image, const QRect& band) {
    for (int y = band.top() + 1; y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (image.pixel(x, y) != image.pixel(x, band.top())) return false;
    return true;
}

}  // namespace

void FrameBands::Build(const QImage& frame, const QRect& interior) {
    bands_.clear();
    if (interior.isEmpty() || frame.isNull()) return;
    // The interior shrunk to whole device pixels, so that no band edge cuts one.
    const qreal dpr = frame.devicePixelRatio();
    const QRect all = frame.rect();
    // The edges round inward: at a ratio of 1.5, an interior from 10 to 99 becomes pixels 15 to
    // 149, since 10*1.5 = 15 and 100*1.5 - 1 = 149.
    const QRect inside(QPoint(qCeil(interior.left() * dpr), qCeil(interior.top() * dpr)),
                       QPoint(qFloor((interior.right() + 1) * dpr) - 1,
                              qFloor((interior.bottom() + 1) * dpr) - 1));
    // An interior with no whole pixel, or one reaching past the image, leaves no bands, so Draw
    // paints nothing.
    if (inside.isEmpty() || !all.contains(inside)) return;
    const QRect top(QPoint(0, 0), QPoint(all.right(), inside.top() - 1));
    const QRect bottom(QPoint(0, inside.bottom() + 1), all.bottomRight());
    const QRect left(QPoint(0, inside.top()), QPoint(inside.left() - 1, inside.bottom()));
    const QRect right(QPoint(inside.right() + 1, inside.top()),
                      QPoint(all.right(), inside.bottom()));
    for (const QRect& pixels : {top, bottom, left, right}) {
        if (pixels.isEmpty()) continue;
        Band band{pixels, InOwnerCoordinates(pixels, dpr), {}};
        // A band one pixel tall, or one whose rows differ, keeps no columns and is drawn as an
        // image.
        if (pixels.height() > 1 && RowsAlike(frame, pixels)) {
            // Neighbouring columns of one colour are filled at once.
            for (int x = pixels.left(); x <= pixels.right();) {
                const QRgb colour = frame.pixel(x, pixels.top());
                int end = x + 1;
                while (end <= pixels.right() && frame.pixel(end, pixels.top()) == colour) ++end;
                const QRect run(x, pixels.top(), end - x, pixels.height());
                band.columns.push_back({InOwnerCoordinates(run, dpr), QColor::fromRgb(colour)});
                x = end;
            }
        }
        bands_.push_back(std::move(band));
    }
}

void FrameBands::Draw(QPainter& painter, const QImage& frame) const {
    for (const Band& band : bands_) {
        if (band.columns.empty()) {
            painter.drawImage(band.target, frame, band.pixels);
            continue;
        }
        for (const Column& column : band.columns) painter.fillRect(column.target, column.colour);
    }
}
