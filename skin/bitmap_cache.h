#pragma once

#include <QImage>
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
// most BitmapCache::MaxSide either way), before anything is decoded.
QImage ReadWindowsBitmap(const QByteArray& data, const QString& origin, QSize largest = {});

// One loaded skin piece: the image as loaded and a working copy that can be
// stretched to a requested size, always from the original.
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
    // given), is refused without its pixels being read.
    BitmapCache(const QString& dir, const QString& name, QSize largest = {});

    // Makes bitmap a scaled copy of source; a size of 0 or less keeps that
    // dimension. Does nothing when the size equals the last request.
    void StretchTo(int width, int height);

    int lastWidth = -1;
    int lastHeight = -1;
    QImage bitmap;  // the working copy handed out
    QImage source;  // as loaded, never altered
    QString pieceName;
    int redraws = 0;  // how often StretchTo redrew bitmap from source

    // The built-in piece's resource path for a name, whatever its case.
    static QString BuiltInPath(const QString& name);
};
