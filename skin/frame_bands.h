#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>
#include <vector>

class QImage;
class QPainter;

// The parts of a composed frame that differ from its owner's background: the
// bands around the interior, where the frame holds the background alone. A
// paint draws only these over the background Qt has filled in. A band whose
// rows are all alike (the stretched side pieces) is filled column by column:
// under a window shape Qt copies an image row by row, at a cost per row that
// a solid fill does not have.
class FrameBands {
public:
    // Splits `frame`, at its device pixel ratio, around `interior`, given in
    // the owner's coordinates; an empty interior leaves no bands.
    void Build(const QImage& frame, const QRect& interior);
    bool IsEmpty() const { return bands_.empty(); }
    // Draws the bands of `frame`, the image they were built from.
    void Draw(QPainter& painter, const QImage& frame) const;

private:
    struct Column {
        QRectF target;
        QColor colour;
    };
    struct Band {
        QRect pixels;                 // in the frame's device pixels
        QRectF target;                // in the owner's coordinates
        std::vector<Column> columns;  // when every row is alike
    };
    std::vector<Band> bands_;
};
