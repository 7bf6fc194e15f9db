#include "skin/bitmap_cache.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

namespace {

// The largest file a piece of the largest size can take: a 32-bit
// uncompressed image, or an RLE stream of one-pixel runs, plus headers,
// palette and slack for line ends.
constexpr qint64 kMaxFileBytes =
    qint64(BitmapCache::MaxSide) * BitmapCache::MaxSide * 4 + 64 * 1024;

quint32 U32(const QByteArray& d, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(d.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 U16(const QByteArray& d, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(d.constData()) + at;
    return quint16(b[0] | b[1] << 8);
}

enum Compression : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// What the headers of a Windows bitmap file say, read without trusting them.
struct BitmapHeader {
    quint32 pixelOffset = 0;
    quint32 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0;  // negative: rows from the top down
    int bits = 0;
    quint32 compression = kRgb;
    qint64 paletteEnd = 0;  // where the colour table (and masks) end

    qint64 Rows() const { return height < 0 ? -height : height; }
    bool Uncompressed() const { return compression == kRgb || compression == kBitFields; }
    // Bytes of a stored row of `pixels` pixels, padded to 32 bits.
    qint64 StrideOf(qint64 pixels) const { return (pixels * bits + 31) / 32 * 4; }
    // Where row `y`, counted from the top, stands in the file's order of rows.
    qint64 FileRow(qint64 y) const { return height > 0 ? Rows() - 1 - y : y; }
};

// A colour mask of the 16- and 32-bit forms: one run of set bits, at most 8
// wide, inside the pixel.
bool GoodMask(quint32 mask, int bits) {
    if (mask == 0) return false;
    if (bits < 32 && (mask >> bits) != 0) return false;
    const quint32 shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0 && std::popcount(shifted) <= 8;
}

// The largest size taken: `largest` where given, never above MaxSide.
QSize Bounded(QSize largest) {
    const int side = BitmapCache::MaxSide;
    if (largest.isEmpty()) return {side, side};
    return largest.boundedTo({side, side});
}

// Reads and checks the headers; the reason when they describe no bitmap this
// loader takes. Sizes are bounded (by `largest`) before anything is
// multiplied; `tooLarge` tells that reason from the others.
QString ReadHeader(const QByteArray& d, BitmapHeader& h, QSize largest, bool* tooLarge = nullptr) {
    if (d.size() < 14 + 12 || !d.startsWith("BM")) return QStringLiteral("not a Windows bitmap");
    h.pixelOffset = U32(d, 10);
    h.infoSize = U32(d, 14);
    int planes = 0;
    quint32 colours = 0;
    int paletteEntryBytes = 4;
    if (h.infoSize == 12) {  // the old core header
        h.width = U16(d, 18);
        h.height = U16(d, 20);
        planes = U16(d, 22);
        h.bits = U16(d, 24);
        paletteEntryBytes = 3;
    } else if (h.infoSize == 40 || h.infoSize == 108 || h.infoSize == 124) {
        if (d.size() < 14 + qsizetype(h.infoSize)) return QStringLiteral("header cut short");
        h.width = qint32(U32(d, 18));
        h.height = qint32(U32(d, 22));
        planes = U16(d, 26);
        h.bits = U16(d, 28);
        h.compression = U32(d, 30);
        colours = U32(d, 46);
    } else {
        return QStringLiteral("unknown header size %1").arg(h.infoSize);
    }
    if (h.width <= 0 || h.height == 0) return QStringLiteral("no pixels");
    const qint64 rows = h.Rows();
    if (h.width > largest.width() || rows > largest.height()) {
        if (tooLarge) *tooLarge = true;
        return QStringLiteral("%1 x %2 pixels, larger than %3 x %4")
            .arg(h.width)
            .arg(rows)
            .arg(largest.width())
            .arg(largest.height());
    }
    if (planes != 1) return QStringLiteral("%1 planes").arg(planes);

    const bool knownForm =
        (h.compression == kRgb && (h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 ||
                                   h.bits == 24 || h.bits == 32)) ||
        (h.compression == kRle8 && h.bits == 8) || (h.compression == kRle4 && h.bits == 4) ||
        (h.compression == kBitFields && (h.bits == 16 || h.bits == 32));
    if (!knownForm)
        return QStringLiteral("%1 bits with compression %2").arg(h.bits).arg(h.compression);
    if (h.height < 0 && !h.Uncompressed())
        return QStringLiteral("compressed rows cannot run top down");

    h.paletteEnd = 14 + qint64(h.infoSize);
    if (h.compression == kBitFields) {
        if (h.infoSize == 40) h.paletteEnd += 12;  // the masks follow a short header
        if (d.size() < h.paletteEnd) return QStringLiteral("colour masks cut short");
        const quint32 masks[3] = {U32(d, 54), U32(d, 58), U32(d, 62)};
        for (int i = 0; i < 3; ++i) {
            if (!GoodMask(masks[i], h.bits)) return QStringLiteral("unusable colour masks");
            for (int j = 0; j < i; ++j)
                if (masks[i] & masks[j]) return QStringLiteral("overlapping colour masks");
        }
    }
    if (h.bits <= 8) {
        const quint32 most = 1u << h.bits;
        if (colours > most)
            return QStringLiteral("%1 colours for %2 bits").arg(colours).arg(h.bits);
        h.paletteEnd += qint64(colours ? colours : most) * paletteEntryBytes;
    }
    if (h.pixelOffset < h.paletteEnd || h.pixelOffset >= quint64(d.size()))
        return QStringLiteral("pixel data outside the file");
    return {};
}

// Qt's reader fills whatever a short file lacks and reports success, so the
// pixel data is checked to be complete first: uncompressed rows must all be
// present, and an RLE stream must stay inside the image and reach its end.
bool PixelDataComplete(const QByteArray& d, const BitmapHeader& h) {
    const qint64 rows = h.Rows();
    if (h.Uncompressed()) return qint64(h.pixelOffset) + h.StrideOf(h.width) * rows <= d.size();
    const bool rle4 = h.compression == kRle4;
    qint64 pos = h.pixelOffset, x = 0, y = 0;
    const qint64 end = d.size();
    const auto* b = reinterpret_cast<const uchar*>(d.constData());
    while (pos + 2 <= end) {
        const int count = b[pos], value = b[pos + 1];
        pos += 2;
        if (count > 0) {  // a run of `count` pixels
            x += count;
            if (x > h.width || y >= rows) return false;
        } else if (value == 0) {  // end of line
            x = 0;
            ++y;
            if (y > rows) return false;
        } else if (value == 1) {  // end of bitmap
            return true;
        } else if (value == 2) {  // delta
            if (pos + 2 > end) return false;
            x += b[pos];
            y += b[pos + 1];
            pos += 2;
            if (x > h.width || y > rows) return false;
        } else {  // `value` pixels given one by one, padded to 16 bits
            const qint64 bytes = rle4 ? (value + 1) / 2 : value;
            pos += bytes + (bytes & 1);
            x += value;
            if (pos > end || x > h.width || y >= rows) return false;
        }
    }
    return y >= rows;  // all rows given, the end marker missing
}

}  // namespace

namespace {

SkinError Refusal(const QString& origin, const QString& reason) {
    return SkinError("not a usable Windows bitmap: " + origin.toStdString() + ": " +
                     reason.toStdString());
}

void Put16(QByteArray& d, qsizetype at, quint32 v) {
    d[at] = char(v & 0xFF);
    d[at + 1] = char((v >> 8) & 0xFF);
}

void Put32(QByteArray& d, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) d[at + i] = char((v >> (8 * i)) & 0xFF);
}

// An uncompressed bitmap of `part`'s rows and columns alone, for Qt's reader:
// the headers, colour masks and palette kept, the sizes patched, the rows in
// the file's order. Rows of fewer than 8 bits a pixel start at the byte that
// holds the part's first pixel, `*skip` pixels before it.
QByteArray CutBitmap(const QByteArray& d, const BitmapHeader& h, const QRect& part, int* skip) {
    const int pixelsPerByte = h.bits < 8 ? 8 / h.bits : 1;
    const int firstX = part.left() / pixelsPerByte * pixelsPerByte;
    *skip = part.left() - firstX;
    const qint64 width = part.right() + 1 - firstX;
    const qint64 rows = part.height();
    const qint64 stride = h.StrideOf(h.width);
    const qint64 cutStride = h.StrideOf(width);
    const qint64 firstByte = qint64(firstX) * h.bits / 8;
    const qint64 rowBytes = (width * h.bits + 7) / 8;

    QByteArray cut = d.left(h.paletteEnd);
    cut.append(cutStride * rows, '\0');
    Put32(cut, 2, quint32(cut.size()));
    Put32(cut, 10, quint32(h.paletteEnd));
    if (h.infoSize == 12) {
        Put16(cut, 18, quint32(width));
        Put16(cut, 20, quint32(rows));
    } else {
        Put32(cut, 18, quint32(width));
        Put32(cut, 22, quint32(h.height < 0 ? -rows : rows));
        Put32(cut, 34, quint32(cutStride * rows));
    }
    const bool bottomUp = h.height > 0;
    for (qint64 j = 0; j < rows; ++j) {
        const qint64 from = h.pixelOffset + h.FileRow(part.top() + j) * stride + firstByte;
        const qint64 to = h.paletteEnd + (bottomUp ? rows - 1 - j : j) * cutStride;
        std::memcpy(cut.data() + to, d.constData() + from, size_t(rowBytes));
    }
    return cut;
}

// Qt's reading of a whole bitmap file, checked to come out at `size`.
QImage Decode(const QByteArray& data, QSize size, const QString& origin) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull()) throw Refusal(origin, reader.errorString());
    if (image.size() != size)
        throw Refusal(origin, QStringLiteral("decoded size differs from the header"));
    return image;
}

}  // namespace

QRect PieceCut::In(QSize piece) const {
    const int w = size.width() > 0 ? std::min(size.width(), piece.width()) : piece.width();
    const int h = size.height() > 0 ? std::min(size.height(), piece.height()) : piece.height();
    return QRect(fromRight ? piece.width() - w : 0, fromBottom ? piece.height() - h : 0, w, h);
}

QImage ReadWindowsBitmap(const QByteArray& data, const QString& origin, QSize largest, QRect part) {
    const auto refuse = [&origin](const QString& reason) { return Refusal(origin, reason); };
    BitmapHeader header;
    const QString problem = ReadHeader(data, header, Bounded(largest));
    if (!problem.isEmpty()) throw refuse(problem);
    if (!PixelDataComplete(data, header))
        throw refuse(QStringLiteral("pixel data does not match the header"));
    const QRect whole(0, 0, int(header.width), int(header.Rows()));
    part = part.intersected(whole);
    if (part.isEmpty()) part = whole;

    QImage image;
    if (part == whole) {
        image = Decode(data, whole.size(), origin);
    } else if (header.Uncompressed()) {
        int skip = 0;
        const QByteArray cut = CutBitmap(data, header, part, &skip);
        image = Decode(cut, {skip + part.width(), part.height()}, origin);
        if (skip > 0) image = image.copy(skip, 0, part.width(), part.height());
    } else {
        // An RLE row is found only by running through the stream before it:
        // such a bitmap is decoded whole (MaxSide bounds it), and only the
        // part is converted below.
        image = Decode(data, whole.size(), origin).copy(part);
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) throw refuse(QStringLiteral("out of memory"));
    return image;
}

QString BitmapCache::BuiltInPath(const QString& name) {
    return QStringLiteral(":/skin/") + name.toLower() + QStringLiteral(".bmp");
}

namespace {

// The built-in pieces as decoded once for the whole program: every skinned
// window shows the same ones, and they never change.
QImage DecodedBuiltIn(const QString& path, const std::function<QImage()>& decode) {
    static std::mutex guard;
    static std::map<QString, QImage> decoded;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = decoded.find(path);
    if (found == decoded.end()) found = decoded.emplace(path, decode()).first;
    return found->second;
}

// The bytes of an uncompressed piece file that a part of it needs: its
// headers, masks and palette and the rows the part lies on, each at its
// place in a buffer of the file's size (the other rows are never read).
// Empty when the file ends before them, so that the whole file is read and
// judged as usual. Read rather than mapped: a file cut short by another
// program while it is read gives a short read, never a fault.
QByteArray ReadPartOfFile(QFile& file, const BitmapHeader& h, const QRect& part) {
    const qint64 stride = h.StrideOf(h.width);
    const qint64 firstRow = std::min(h.FileRow(part.top()), h.FileRow(part.bottom()));
    const qint64 rowsFrom = h.pixelOffset + firstRow * stride;
    const qint64 rowsTo = rowsFrom + qint64(part.height()) * stride;
    if (rowsFrom < h.pixelOffset || rowsTo > file.size()) return {};
    // Everything the headers' checks may look at, whatever the headers say.
    constexpr qint64 kLongestHead = 14 + 124 + 12 + 256 * 4;
    const qint64 headEnd = std::min(file.size(), std::max<qint64>(h.pixelOffset, kLongestHead));
    QByteArray data(file.size(), Qt::Uninitialized);
    const auto readAt = [&](qint64 from, qint64 to) {
        return file.seek(from) && file.read(data.data() + from, to - from) == to - from;
    };
    if (!readAt(0, headEnd) || !readAt(rowsFrom, rowsTo)) return {};
    return data;
}

// Reads the skin piece file at `path`: the part of it that `cut` keeps, the
// whole piece's size into `*fullSize`. Of an uncompressed bitmap only the
// rows of that part are read.
QImage ReadPieceFile(const QString& path, QSize largest, const PieceCut& cut, QSize* fullSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SkinError("cannot read skin piece " + path.toStdString() + ": " +
                        file.errorString().toStdString());
    // A file larger than any piece the loader takes is refused unread.
    if (file.size() > kMaxFileBytes)
        throw SkinError("skin piece " + path.toStdString() + " is larger than " +
                        std::to_string(BitmapCache::MaxSide) + " x " +
                        std::to_string(BitmapCache::MaxSide) + " pixels");
    // So is a bitmap whose header gives a size larger than the one asked
    // for: only its headers are read.
    BitmapHeader header;
    bool tooLarge = false;
    const QString problem = ReadHeader(file.peek(14 + 124), header, Bounded(largest), &tooLarge);
    if (tooLarge) throw Refusal(path, problem);
    // The size the header gives, within `largest`, or an empty one where it
    // gives none; ReadWindowsBitmap checks the whole header against the data.
    const QSize size(int(header.width), int(header.Rows()));
    if (fullSize) *fullSize = size;
    const QRect part = size.isEmpty() ? QRect() : cut.In(size);
    QByteArray data;
    if (header.Uncompressed() && !part.isEmpty() && part != QRect(QPoint(), size))
        data = ReadPartOfFile(file, header, part);
    if (data.isEmpty()) {
        file.seek(0);
        data = file.read(kMaxFileBytes);
    }
    return ReadWindowsBitmap(data, path, largest, part);
}

}  // namespace

BitmapCache::BitmapCache(const QString& dir, const QString& name, QSize largest, PieceCut cut) {
    QString path;
    if (!dir.isEmpty()) {
        const QString candidate = dir + QLatin1Char('/') + name + QStringLiteral(".bmp");
        if (QFileInfo(candidate).isFile()) path = candidate;
    }
    if (path.isEmpty()) {
        path = BuiltInPath(name);
        if (!QFileInfo::exists(path)) throw SkinError("no skin piece named " + name.toStdString());
        source = DecodedBuiltIn(
            path, [&path, largest] { return ReadPieceFile(path, largest, {}, nullptr); });
        fullSize = source.size();
        part = source.rect();
    } else {
        source = ReadPieceFile(path, largest, cut, &fullSize);
        part = cut.In(fullSize);
    }
    bitmap = source.copy();
    pieceName = name;
}

void BitmapCache::StretchTo(int width, int height) {
    if (width == lastWidth && height == lastHeight) return;
    const int w = width > 0 ? width : bitmap.width();
    const int h = height > 0 ? height : bitmap.height();
    // Nearest-neighbour keeps the bands' colours exact; every stretch starts
    // from Source so that losses never compound.
    bitmap = source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ++redraws;
    lastWidth = width;
    lastHeight = height;
}
