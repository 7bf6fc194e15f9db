#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <stdexcept>
#include <string>

// A skin piece that cannot be loaded: no file and no built-in piece of that
// name, data that is no valid Windows bitmap, or a bitmap larger than asked
// for (BitmapCache::MaxSide at most) in either direction.
class SkinError : public std::runtime_error {
public:
    explicit SkinError(const std::string& what) : std::runtime_error(what) {}
};

// Decodes a complete Windows bitmap file (file header included) into a 32-bit
// image: 1, 4, 8, 16, 24 or 32 bits, uncompressed, RLE4, RLE8 or with colour
// masks. Throws SkinError when the data is no valid bitmap, when its headers
// do not match the data, or when it is wider or taller than `largest` (at
// most BitmapCache::MaxSide either way), before anything is decoded. A
// non-empty `part` (in the image's pixels from its top left, clipped to the
// image) gives the rectangle returned: of an uncompressed bitmap only its
// rows and bytes are decoded.
QImage ReadWindowsBitmap(const QByteArray& data, const QString& origin, QSize largest = {},
                         QRect part = {});

// The part of a skin piece a window shows. Each piece is drawn against one
// side of the window across and one down; where it is larger than the
// window, only `size` of it next to those sides shows.
struct PieceCut {
    QSize size;               // a width or height of 0 or less keeps that direction whole
    bool fromRight = false;   // the part lies at the piece's right side, else its left
    bool fromBottom = false;  // at its bottom, else its top

    // The part kept of a piece of size `piece`.
    QRect In(QSize piece) const;
};

// One loaded skin piece: the part of it read, as loaded, and a working copy
// that can be stretched to a requested size, always from that part.
class BitmapCache {
public:
    // The widest and tallest piece taken: a larger one would take seconds and
    // gigabytes to read, and no frame needs it.
    static constexpr int MaxSide = 4096;

    // Loads piece `name` from "<dir>/<name>.bmp" when that file exists, else
    // from the built-in pieces (":/skin/<name>.bmp", name matched without
    // regard to case). An empty dir means built-in pieces only. Throws
    // SkinError when the piece cannot be read; a file too large to be a
    // piece, or a bitmap wider or taller than `largest` (MaxSide where not
    // given), is refused without its pixels being read. Of a file only the
    // part `cut` keeps is read; a built-in piece is always whole.
    BitmapCache(const QString& dir, const QString& name, QSize largest = {}, PieceCut cut = {});

    // Whether source holds all that `cut` keeps of the piece.
    bool Holds(const PieceCut& cut) const { return part.contains(cut.In(fullSize)); }

    // Makes bitmap a scaled copy of source; a size of 0 or less keeps that
    // dimension. Does nothing when the size equals the last request.
    void StretchTo(int width, int height);

    int lastWidth = -1;
    int lastHeight = -1;
    QImage bitmap;   // the working copy handed out
    QImage source;   // the part read, never altered
    QSize fullSize;  // the whole piece's size
    QRect part;      // where source lies in the whole piece
    QString pieceName;
    int redraws = 0;  // how often StretchTo redrew bitmap from source

    // The built-in piece's resource path for a name, whatever its case.
    static QString BuiltInPath(const QString& name);
};
