#include "skin/BitCache.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdlib>

namespace {

quint32 U32(const QByteArray& d, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(d.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 U16(const QByteArray& d, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(d.constData()) + at;
    return quint16(b[0] | b[1] << 8);
}

// Qt's reader fills whatever a short file lacks and reports success, so the
// pixel data is checked to be complete first: uncompressed rows must all be
// present, and an RLE8 stream must stay inside the image and reach its end.
bool PixelDataComplete(const QByteArray& d) {
    const quint32 offset = U32(d, 10);
    const quint32 headerSize = U32(d, 14);
    if (headerSize < 40) return true;  // old core header: left to Qt's reader
    const qint64 width = qint32(U32(d, 18));
    const qint64 height = std::abs(qint64(qint32(U32(d, 22))));
    const int bits = U16(d, 28);
    const quint32 compression = U32(d, 30);
    if (width <= 0 || height <= 0 || offset >= quint32(d.size())) return false;
    if (compression == 0) {
        const qint64 stride = (width * bits + 31) / 32 * 4;
        return qint64(offset) + stride * height <= d.size();
    }
    if (compression != 1 || bits != 8) return true;  // other forms: left to Qt's reader
    qint64 pos = offset, x = 0, y = 0;
    const qint64 end = d.size();
    const auto* b = reinterpret_cast<const uchar*>(d.constData());
    while (pos + 2 <= end) {
        const int count = b[pos], value = b[pos + 1];
        pos += 2;
        if (count > 0) {
            x += count;
            if (x > width || y >= height) return false;
        } else if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            return true;
        } else if (value == 2) {  // delta
            if (pos + 2 > end) return false;
            x += b[pos];
            y += b[pos + 1];
            pos += 2;
            if (x > width || y > height) return false;
        } else {  // absolute run, padded to a 16-bit boundary
            pos += value + (value & 1);
            x += value;
            if (pos > end || x > width || y >= height) return false;
        }
    }
    return y >= height;  // all rows given, the end marker missing
}

}  // namespace

QImage ReadWindowsBitmap(const QByteArray& data, const QString& origin) {
    // Qt's reader decodes the uncompressed and RLE8 forms the skin uses; insist
    // on the file header so that other image formats are not taken for pieces.
    if (data.size() < 14 + 40 || !data.startsWith("BM") || !PixelDataComplete(data))
        throw TSkinError("not a valid Windows bitmap: " + origin.toStdString());
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        throw TSkinError("not a valid Windows bitmap: " + origin.toStdString() + ": " +
                         reader.errorString().toStdString());
    return image.convertToFormat(QImage::Format_RGB32);
}

QString TBitCache::BuiltInPath(const QString& name) {
    return QStringLiteral(":/skin/") + name.toLower() + QStringLiteral(".bmp");
}

TBitCache::TBitCache(const QString& dir, const QString& name) {
    QString path;
    if (!dir.isEmpty()) {
        const QString candidate = dir + QLatin1Char('/') + name + QStringLiteral(".bmp");
        if (QFileInfo(candidate).isFile()) path = candidate;
    }
    if (path.isEmpty()) {
        path = BuiltInPath(name);
        if (!QFileInfo::exists(path)) throw TSkinError("no skin piece named " + name.toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TSkinError("cannot read skin piece " + path.toStdString());
    Source = ReadWindowsBitmap(file.readAll(), path);
    Bitmap = Source.copy();
    PieceName = name;
}

void TBitCache::StretchTo(int width, int height) {
    if (width == LastWidth && height == LastHeight) return;
    const int w = width > 0 ? width : Bitmap.width();
    const int h = height > 0 ? height : Bitmap.height();
    // Nearest-neighbour keeps the bands' colours exact; every stretch starts
    // from Source so that losses never compound.
    Bitmap = Source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ++Redraws;
    LastWidth = width;
    LastHeight = height;
}
