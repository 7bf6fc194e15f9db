// Skin pieces that are damaged, hostile or too large: the loader refuses them
// without trouble, the window falls back to the built-in piece for each, and
// a repaint never reads a piece again. A part of a bitmap read alone is that
// part of the whole, damaged or not. Runs under the sanitizers too.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "skin/bitmap_cache.h"
#include "skin/skinned_frame.h"
#include "tests/skin/built_in_frame.h"

using namespace built_in_frame;

namespace {

const QColor kBackground(0xD4, 0xD0, 0xC8);
const QStringList kPieces = {"left",   "top",      "topleft",    "right",
                             "bottom", "topright", "bottomleft", "bottomright"};

void Put16(QByteArray& d, int at, quint32 v) {
    d[at] = char(v & 0xFF);
    d[at + 1] = char((v >> 8) & 0xFF);
}

void Put32(QByteArray& d, int at, quint32 v) {
    for (int i = 0; i < 4; ++i) d[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A Windows bitmap file with an info header of `infoSize` bytes (40, 108 or
// 124), then `tables` (colour masks or palette) and `pixels`.
QByteArray Bitmap(qint32 width, qint32 height, int bits, quint32 compression,
                  const QByteArray& tables, const QByteArray& pixels, int infoSize = 40) {
    QByteArray d(14 + infoSize, '\0');
    d[0] = 'B';
    d[1] = 'M';
    const int offset = 14 + infoSize + int(tables.size());
    Put32(d, 2, quint32(offset + pixels.size()));
    Put32(d, 10, quint32(offset));
    Put32(d, 14, quint32(infoSize));
    Put32(d, 18, quint32(width));
    Put32(d, 22, quint32(height));
    Put16(d, 26, 1);
    Put16(d, 28, quint32(bits));
    Put32(d, 30, compression);
    Put32(d, 34, quint32(pixels.size()));
    return d + tables + pixels;
}

// Colour table entries, blue-green-red-zero.
QByteArray Palette(const std::vector<QRgb>& colours, int entries) {
    QByteArray p(entries * 4, '\0');
    for (size_t i = 0; i < colours.size(); ++i) {
        p[int(i) * 4] = char(qBlue(colours[i]));
        p[int(i) * 4 + 1] = char(qGreen(colours[i]));
        p[int(i) * 4 + 2] = char(qRed(colours[i]));
    }
    return p;
}

QByteArray Masks(quint32 red, quint32 green, quint32 blue) {
    QByteArray m(12, '\0');
    Put32(m, 0, red);
    Put32(m, 4, green);
    Put32(m, 8, blue);
    return m;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(v));
    return b;
}

// A bitmap whose neighbouring pixels differ, so that a part read from the
// wrong rows or columns shows: `bits` and `compression` as in the header
// (RLE rows are given as runs of one pixel), rows bottom up unless `topDown`.
// The 32-bit masks form comes in a 124-byte header.
QByteArray Patterned(int bits, quint32 compression, QSize size, bool topDown = false) {
    const int w = size.width(), h = size.height();
    const auto index = [bits](int x, int y) { return (x + 3 * y) % (1 << std::min(bits, 8)); };
    const auto word = [](int x, int y) { return quint32(x * 31 + y * 997); };
    QByteArray tables, pixels;
    if (bits <= 8) {
        std::vector<QRgb> colours;
        for (int i = 0; i < (1 << bits); ++i) colours.push_back(qRgb(i, 255 - i, (i * 37) & 0xFF));
        tables = Palette(colours, 1 << bits);
    } else if (compression == 3) {
        tables = bits == 16 ? Masks(0xF800, 0x07E0, 0x001F) : QByteArray();
    }
    const int stride = (w * bits + 31) / 32 * 4;
    for (int row = 0; row < h; ++row) {
        const int y = topDown ? row : h - 1 - row;
        if (compression == 1 || compression == 2) {
            for (int x = 0; x < w; ++x) {
                const int i = index(x, y);
                pixels += Bytes({1, compression == 1 ? i : (i << 4 | i)});
            }
            pixels += Bytes({0, 0});
            continue;
        }
        QByteArray line(stride, '\0');
        for (int x = 0; x < w; ++x) {
            const quint32 v = word(x, y);
            if (bits < 8) {
                line[x * bits / 8] =
                    char(line[x * bits / 8] | index(x, y) << (8 - bits - x * bits % 8));
            } else if (bits == 8) {
                line[x] = char(index(x, y));
            } else if (bits == 16) {
                Put16(line, x * 2, compression == 3 ? v & 0xFFFF : v & 0x7FFF);
            } else {
                for (int c = 0; c < 3; ++c) line[x * (bits / 8) + c] = char(v >> (5 * c));
            }
        }
        pixels += line;
    }
    if (compression == 1 || compression == 2) pixels += Bytes({0, 1});
    if (bits == 32 && compression == 3) {
        QByteArray d = Bitmap(w, topDown ? -h : h, bits, compression, {}, pixels, 124);
        Put32(d, 54, 0x00FF0000);
        Put32(d, 58, 0x0000FF00);
        Put32(d, 62, 0x000000FF);
        return d;
    }
    return Bitmap(w, topDown ? -h : h, bits, compression, tables, pixels);
}

// The same picture as Patterned's 24-bit form, in the old core header.
QByteArray PatternedCore(QSize size) {
    QByteArray d = Patterned(24, 0, size);
    QByteArray core = d.left(14 + 12);
    Put32(core, 10, 26);
    Put32(core, 14, 12);
    Put16(core, 18, quint32(size.width()));
    Put16(core, 20, quint32(size.height()));
    Put16(core, 22, 1);
    Put16(core, 24, 24);
    return core + d.mid(54);
}

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
           kBlack = qRgb(0, 0, 0);

void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

// A deterministic source of mutations (xorshift64).
class Mutator {
public:
    quint64 Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    int Below(int n) { return n > 0 ? int(Next() % quint64(n)) : 0; }

    QByteArray Mutate(QByteArray d) {
        static const quint32 kWords[] = {0,          1,          2,          3,          12,
                                         40,         124,        4096,       4097,       65535,
                                         0x7fffffff, 0x80000000, 0xffffffff, 0xfffff000, 0x10000};
        static const int kFields[] = {2, 10, 14, 18, 22, 26, 28, 30, 34, 46, 50, 54, 58, 62};
        static const char kBytes[] = {0, 1, 2, 3, char(0x7f), char(0x80), char(0xff)};
        const int steps = 1 + Below(4);
        for (int s = 0; s < steps; ++s) {
            switch (Below(6)) {
                case 0:  // one bit flipped anywhere
                    if (!d.isEmpty()) d[Below(int(d.size()))] ^= char(1 << Below(8));
                    break;
                case 1:  // a header byte set to an edge value
                    if (!d.isEmpty())
                        d[Below(int(qMin<qsizetype>(d.size(), 70)))] = kBytes[Below(7)];
                    break;
                case 2: {  // a header field set to an edge value
                    const int at = kFields[Below(14)];
                    if (at + 4 <= d.size()) Put32(d, at, kWords[Below(15)]);
                    break;
                }
                case 3:  // cut short
                    d.truncate(Below(int(d.size()) + 1));
                    break;
                case 4:  // junk appended
                    for (int n = Below(64); n > 0; --n) d.append(char(Next()));
                    break;
                default:  // pixel data set to RLE escape codes and small values
                    if (d.size() > 54) d[54 + Below(int(d.size()) - 54)] = char(Below(4));
                    break;
            }
        }
        return d;
    }

private:
    quint64 state_ = 0x9E3779B97F4A7C15ull;
};

// The bitmaps the mutation tests start from: the built-in pieces and one of
// each other form.
QList<QByteArray> MutationSeeds() {
    QList<QByteArray> seeds;
    for (const QString& name : kPieces) seeds << BuiltInBytes(name);
    seeds << Bitmap(3, 2, 1, 0, Palette({kBlack, kRed}, 2), Bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0}))
          << Bitmap(4, 2, 4, 2, Palette({kBlack, kGreen, kBlue}, 16),
                    Bytes({4, 0x12, 0, 0, 0, 4, 0x21, 0x21, 0, 0, 0, 1}))
          << Bitmap(2, 1, 16, 3, Masks(0xF800, 0x07E0, 0x001F), Bytes({0x00, 0xF8, 0x1F, 0x00}))
          << Bitmap(2, -2, 32, 3, Masks(0xFF0000, 0xFF00, 0xFF), QByteArray(16, '\x7f'));
    return seeds;
}

}  // namespace

class SkinPiecesTest : public QObject {
    Q_OBJECT
private slots:
    void validFormsDecode_data();
    void validFormsDecode();
    void partIsThatPartOfTheWhole_data();
    void partIsThatPartOfTheWhole();
    void hostilePieceShowsTheBuiltInFrame_data();
    void hostilePieceShowsTheBuiltInFrame();
    void pieceLargerThanTheLargestWindowIsRefused_data();
    void pieceLargerThanTheLargestWindowIsRefused();
    void mutatedBitmapsNeverBreakTheLoader();
    void mutatedBitmapsReadInPartAsInWhole();
    void mutatedSkinsAlwaysShowAFrame();
};

// The forms of bitmap the loader takes besides those of the built-in skin:
// none of them may be refused by its checks.
void SkinPiecesTest::validFormsDecode_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRgb>>("pixels");  // row by row from the top

    // Rows run from the bottom up unless the height is negative.
    QTest::newRow("1 bit with palette")
        << Bitmap(3, 2, 1, 0, Palette({kBlack, kRed}, 2), Bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0}))
        << QSize(3, 2) << QList<QRgb>{kBlack, kRed, kBlack, kRed, kBlack, kRed};
    QTest::newRow("4 bit RLE4") << Bitmap(4, 2, 4, 2, Palette({kBlack, kGreen, kBlue}, 16),
                                          Bytes({4, 0x12, 0, 0, 0, 4, 0x21, 0x21, 0, 0, 0, 1}))
                                << QSize(4, 2) << QList<QRgb>{kBlue,  kGreen, kBlue,  kGreen,
                                                              kGreen, kBlue,  kGreen, kBlue};
    QTest::newRow("8 bit RLE8 with delta")
        << Bitmap(3, 2, 8, 1, Palette({kBlack, kRed}, 256),
                  Bytes({0, 2, 1, 0, 1, 1, 0, 0, 3, 1, 0, 1}))
        << QSize(3, 2) << QList<QRgb>{kRed, kRed, kRed, kBlack, kRed, kBlack};
    QTest::newRow("16 bit colour masks")
        << Bitmap(2, 1, 16, 3, Masks(0xF800, 0x07E0, 0x001F), Bytes({0x00, 0xF8, 0x1F, 0x00}))
        << QSize(2, 1) << QList<QRgb>{kRed, kBlue};
    QByteArray v5 = Bitmap(1, -2, 32, 3, {}, Bytes({0, 0, 0xFF, 0, 0xFF, 0, 0, 0}), 124);
    Put32(v5, 54, 0x00FF0000);
    Put32(v5, 58, 0x0000FF00);
    Put32(v5, 62, 0x000000FF);
    QTest::newRow("32 bit masks in a 124-byte header, top down")
        << v5 << QSize(1, 2) << QList<QRgb>{kRed, kBlue};
    QByteArray core(14 + 12, '\0');
    core[0] = 'B';
    core[1] = 'M';
    Put32(core, 10, 26);
    Put32(core, 14, 12);
    Put16(core, 18, 2);
    Put16(core, 20, 1);
    Put16(core, 22, 1);
    Put16(core, 24, 24);
    core += Bytes({0, 0, 0xFF, 0, 0xFF, 0, 0, 0});
    QTest::newRow("old core header, 24 bit") << core << QSize(2, 1) << QList<QRgb>{kRed, kGreen};
}

void SkinPiecesTest::validFormsDecode() {
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QFETCH(QList<QRgb>, pixels);
    const QImage image = ReadWindowsBitmap(data, "valid form");
    QCOMPARE(image.size(), size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb got = image.pixel(x, y);
            const QRgb want = pixels[y * size.width() + x];
            // Five- and six-bit channels come out a little short of 255.
            const auto near = [](int a, int b) { return qAbs(a - b) <= 8; };
            QVERIFY2(
                near(qRed(got), qRed(want)) && near(qGreen(got), qGreen(want)) &&
                    near(qBlue(got), qBlue(want)),
                qPrintable(QStringLiteral("pixel (%1,%2) is %3").arg(x).arg(y).arg(got, 0, 16)));
        }
}

// Every form read in part: only the part's rows and bytes are decoded of the
// uncompressed ones, and what comes out is the same rectangle of the whole.
void SkinPiecesTest::partIsThatPartOfTheWhole_data() {
    QTest::addColumn<QByteArray>("data");
    const QSize size(37, 23);
    QTest::newRow("1 bit") << Patterned(1, 0, size);
    QTest::newRow("4 bit") << Patterned(4, 0, size);
    QTest::newRow("8 bit") << Patterned(8, 0, size);
    QTest::newRow("8 bit, top down") << Patterned(8, 0, size, true);
    QTest::newRow("16 bit") << Patterned(16, 0, size);
    QTest::newRow("16 bit colour masks") << Patterned(16, 3, size);
    QTest::newRow("24 bit") << Patterned(24, 0, size);
    QTest::newRow("24 bit, top down") << Patterned(24, 0, size, true);
    QTest::newRow("32 bit") << Patterned(32, 0, size);
    QTest::newRow("32 bit masks in a 124-byte header, top down") << Patterned(32, 3, size, true);
    QTest::newRow("old core header, 24 bit") << PatternedCore(size);
    QTest::newRow("RLE8") << Patterned(8, 1, size);
    QTest::newRow("RLE4") << Patterned(4, 2, size);
}

void SkinPiecesTest::partIsThatPartOfTheWhole() {
    QFETCH(QByteArray, data);
    const QImage whole = ReadWindowsBitmap(data, "whole");
    QCOMPARE(whole.size(), QSize(37, 23));
    QList<QRect> parts = {{0, 0, 10, 5},  {27, 18, 10, 5},  {3, 5, 17, 11},
                          {36, 0, 1, 23}, {0, 22, 37, 1},   {5, 7, 1, 1},
                          {0, 0, 37, 23}, {30, 20, 20, 20}, {-4, -3, 9, 8}};
    for (int x = 1; x < 9; ++x) parts << QRect(x, 2, 9, 3);  // each start within a byte
    for (const QRect& part : parts) {
        const QRect inside = part.intersected(whole.rect());
        QCOMPARE(ReadWindowsBitmap(data, "part", {}, part), whole.copy(inside));
        // The picture tells a part from its neighbour one pixel over.
        if (inside != whole.rect())
            QVERIFY(whole.copy(inside) !=
                    whole.copy(inside.translated(inside.x() > 0 ? -1 : 1, 0)));
    }

    // The same from a piece file, which is read only as far as the part
    // needs; a file cut short is refused as the whole file is.
    QTemporaryDir dir;
    const auto write = [&dir](const QByteArray& bytes) {
        QFile file(dir.filePath(QStringLiteral("topleft.bmp")));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(data));
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const PieceCut cut{QSize(10, 5), right, bottom};
            const BitmapCache piece(dir.path(), QStringLiteral("topleft"), {}, cut);
            QCOMPARE(piece.source, whole.copy(cut.In(whole.size())));
        }
    }
    const QByteArray cutShort = data.chopped(3);
    QVERIFY(write(cutShort));
    QString wholeRefusal, partRefusal;
    try {
        ReadWindowsBitmap(cutShort, dir.filePath(QStringLiteral("topleft.bmp")));
    } catch (const SkinError& e) {
        wholeRefusal = QString::fromStdString(e.what());
    }
    try {
        BitmapCache(dir.path(), QStringLiteral("topleft"), {}, PieceCut{QSize(10, 5)});
    } catch (const SkinError& e) {
        partRefusal = QString::fromStdString(e.what());
    }
    QCOMPARE(partRefusal, wholeRefusal);
}

void SkinPiecesTest::hostilePieceShowsTheBuiltInFrame_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("sparseSize");  // > 0: the file is grown to this size, unwritten
    QTest::addColumn<QString>("piece");      // the piece given the data; "" for all eight

    const QByteArray topLeft = BuiltInBytes("topleft");
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        BuiltIn("topleft").save(&buffer, "PNG");
    }
    // 20000 x 20000 at 24 bits: a 1.2 GB file whose header matches its size.
    const QByteArray huge = Bitmap(20000, 20000, 24, 0, {}, {});
    const qint64 hugeSize = huge.size() + qint64(60000) * 20000;

    QTest::newRow("zero bytes, all pieces") << QByteArray() << qint64(0) << "";
    QTest::newRow("zero bytes, close box") << QByteArray() << qint64(0) << "topright";
    QTest::newRow("cut in half, all pieces") << topLeft.left(topLeft.size() / 2) << qint64(0) << "";
    QTest::newRow("a PNG picture, topleft") << png << qint64(0) << "topleft";
    QTest::newRow("20000 x 20000, file of that size, all pieces") << huge << hugeSize << "";
    QTest::newRow("20000 x 20000 RLE8 in a small file, top")
        << Bitmap(20000, 20000, 8, 1, Palette({}, 256), Bytes({0, 1})) << qint64(0) << "top";
    QTest::newRow("4097 x 1, complete, left")
        << Bitmap(4097, 1, 24, 0, {}, QByteArray(4097 * 3 + 1, '\0')) << qint64(0) << "left";
    QTest::newRow("0x7fffffff x 0x7fffffff at 32 bits, all pieces")
        << Bitmap(0x7fffffff, 0x7fffffff, 32, 0, {}, QByteArray(64, '\0')) << qint64(0) << "";
    QTest::newRow("height -0x80000000, bottom")
        << Bitmap(4, qint32(0x80000000u), 24, 0, {}, QByteArray(64, '\0')) << qint64(0) << "bottom";
    QTest::newRow("negative width, right")
        << Bitmap(-26, 26, 24, 0, {}, QByteArray(26 * 26 * 3, '\0')) << qint64(0) << "right";
    QTest::newRow("header larger than its pixels, bottomleft")
        << Bitmap(26, 26, 24, 0, {}, QByteArray(100, '\0')) << qint64(0) << "bottomleft";
    QByteArray overrun = topLeft;
    overrun[int(quint8(topLeft[10]) | quint8(topLeft[11]) << 8)] = char(200);
    QTest::newRow("RLE8 run past its row, topleft") << overrun << qint64(0) << "topleft";
    QTest::newRow("colour masks all ones, bottomright")
        << Bitmap(2, 2, 32, 3, Masks(0xffffffff, 0xffffffff, 0xffffffff), QByteArray(16, '\0'))
        << qint64(0) << "bottomright";
}

// Each hostile piece is refused and replaced by the built-in one: the frame
// is exactly the built-in frame with its caption and close box, the message
// names the piece, nothing is thrown, and repaints read no piece again.
void SkinPiecesTest::hostilePieceShowsTheBuiltInFrame() {
    QFETCH(QByteArray, data);
    QFETCH(qint64, sparseSize);
    QFETCH(QString, piece);
    QTemporaryDir dir;
    const QStringList bad = piece.isEmpty() ? kPieces : QStringList{piece};
    for (const QString& name : bad) {
        const QString path = dir.filePath(name + ".bmp");
        WriteFile(path, data);
        if (sparseSize > 0) QVERIFY(QFile::resize(path, sparseSize));
    }
    if (!bad.contains("topleft")) WriteFile(dir.filePath("topleft.bmp"), BuiltInBytes("topleft"));

    const int W = 320, H = 200;
    QWidget owner;
    owner.resize(W, H);
    QPalette pal = owner.palette();
    pal.setColor(QPalette::Window, kBackground);
    owner.setPalette(pal);
    SkinnedFrame skinner(&owner);
    skinner.setCaption("Fintaro Calculator");
    QStringList messages;
    skinner.errorMessage = [&](const QString& title, const QString& text) {
        messages << title + "|" + text;
    };
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    const int readsBefore = skinner.PieceReads();
    skinner.setSkinDir(dir.path());

    QCOMPARE(skinner.SkinDir(), dir.path());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("Error Loading Skin|"), qPrintable(messages[0]));
    for (const QString& name : bad)
        QVERIFY2(messages[0].contains(dir.filePath(name + ".bmp")), qPrintable(messages[0]));
    for (const QString& name : kPieces)
        QCOMPARE(skinner.FindSkinPiece(name)->source, BuiltIn(name));

    int captionPixels = 0;
    const QString wrong =
        FirstWrongPixel(skinner.FrameImage(), ExpectedFrame(W, H, kBackground.rgb()),
                        QRect(15, 5, W - 15 - 26, 21), &captionPixels);
    if (!wrong.isEmpty()) QFAIL(qPrintable(wrong));
    QVERIFY2(captionPixels > 50, "the caption is drawn");
    QCOMPARE(skinner.CloseRect(), (ScreenRect{W - 26, 0, W, 26}));
    QCOMPARE(skinner.CaptionHeight(), 26);
    QVERIFY(skinner.RegionApplied());

    // Each piece was read once, a refused one once more for its built-in
    // stand-in; repaints compose the frame from the cache alone.
    const int reads = skinner.PieceReads();
    QCOMPARE(reads - readsBefore, 8 + int(bad.size()));
    for (int i = 0; i < 5; ++i) {
        owner.repaint();
        skinner.RefreshSkin(true);
    }
    QCOMPARE(skinner.PieceReads(), reads);
    QCOMPARE(messages.size(), 1);
}

void SkinPiecesTest::pieceLargerThanTheLargestWindowIsRefused_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("refused");
    const QSize window = SkinnedFrame::LargestWindow;
    QTest::newRow("topleft 4096 x 4096") << "topleft" << QSize(4096, 4096) << true;
    QTest::newRow("bottomright one wider than the window")
        << "bottomright" << QSize(window.width() + 1, 10) << true;
    QTest::newRow("topright one taller than the window")
        << "topright" << QSize(10, window.height() + 1) << true;
    QTest::newRow("left band wider than the window")
        << "left" << QSize(window.width() + 1, 22) << true;
    QTest::newRow("bottom band taller than the window")
        << "bottom" << QSize(6, window.height() + 1) << true;
    // Along its band an edge is stretched: any length the loader reads.
    QTest::newRow("left band 4096 long") << "left" << QSize(6, 4096) << false;
    QTest::newRow("top band 4096 long") << "top" << QSize(4096, 26) << false;
    QTest::newRow("bottomleft 100 x 80") << "bottomleft" << QSize(100, 80) << false;
}

// A piece larger than the largest window the frame allows could never be
// shown whole: it is refused with the message of any refused piece and the
// built-in piece takes its place; the window grows no larger than that.
void SkinPiecesTest::pieceLargerThanTheLargestWindowIsRefused() {
    QFETCH(QString, piece);
    QFETCH(QSize, size);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    // A complete 24-bit bitmap, its pixels left unwritten (a sparse file).
    const QString path = dir.filePath(piece + ".bmp");
    const qint64 stride = (qint64(size.width()) * 3 + 3) / 4 * 4;
    WriteFile(path, Bitmap(size.width(), size.height(), 24, 0, {}, {}));
    QVERIFY(QFile::resize(path, 54 + stride * size.height()));
    if (piece != "topleft") WriteFile(dir.filePath("topleft.bmp"), BuiltInBytes("topleft"));

    QWidget owner;
    owner.resize(320, 200);
    SkinnedFrame skinner(&owner);
    QCOMPARE(owner.maximumSize(), SkinnedFrame::LargestWindow);
    QStringList messages;
    skinner.errorMessage = [&](const QString& title, const QString& text) {
        messages << title + "|" + text;
    };
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    skinner.setSkinDir(dir.path());

    QCOMPARE(skinner.SkinDir(), dir.path());
    if (!refused) {
        QCOMPARE(messages, QStringList());
        QCOMPARE(skinner.FindSkinPiece(piece)->source.size(), size);
        return;
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("Error Loading Skin|Some pieces of this skin could not be "
                                    "loaded; the built-in pieces are shown in their place.\n"),
             qPrintable(messages[0]));
    QVERIFY2(
        messages[0].contains(
            path + ": " +
            QStringLiteral("%1 x %2 pixels, larger than").arg(size.width()).arg(size.height())),
        qPrintable(messages[0]));
    QCOMPARE(skinner.FindSkinPiece(piece)->source, BuiltIn(piece));
    QVERIFY(skinner.RegionApplied());
    owner.resize(5000, 5000);
    QCOMPARE(owner.size(), SkinnedFrame::LargestWindow);
}

// Mutated and hostile bitmaps: the loader either refuses one with its own
// error or returns an image within the size limit. The sanitizers watch for
// overflows and reads past the data.
void SkinPiecesTest::mutatedBitmapsNeverBreakTheLoader() {
    const QList<QByteArray> seeds = MutationSeeds();
    for (const QByteArray& seed : seeds) QVERIFY(!ReadWindowsBitmap(seed, "seed").isNull());

    Mutator mutator;
    int accepted = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray data = mutator.Mutate(seeds[i % seeds.size()]);
        try {
            const QImage image = ReadWindowsBitmap(data, "mutant");
            QVERIFY(!image.isNull());
            QVERIFY(image.width() <= BitmapCache::MaxSide &&
                    image.height() <= BitmapCache::MaxSide);
            QCOMPARE(image.format(), QImage::Format_RGB32);
            ++accepted;
        } catch (const SkinError&) {
            ++refused;
        }
    }
    // Both outcomes occur, or the mutations tell nothing.
    qInfo("%d accepted, %d refused", accepted, refused);
    QVERIFY2(accepted > 1000 && refused > 1000,
             qPrintable(QStringLiteral("%1 accepted, %2 refused").arg(accepted).arg(refused)));
}

// Skins made of mutated pieces, switched one after the other: the window
// always ends with a frame of its own size, a strip and a close box.
void SkinPiecesTest::mutatedSkinsAlwaysShowAFrame() {
    QTemporaryDir first, second;
    const QString dirs[] = {first.path(), second.path()};
    for (const QString& d : dirs) WriteFile(d + "/topleft.bmp", BuiltInBytes("topleft"));
    QWidget owner;
    owner.resize(300, 180);
    SkinnedFrame skinner(&owner);
    int messages = 0;
    skinner.errorMessage = [&](const QString&, const QString&) { ++messages; };

    Mutator mutator;
    for (int i = 0; i < 100; ++i) {
        const QString& d = dirs[i % 2];
        const QString name = kPieces[mutator.Below(int(kPieces.size()))];
        WriteFile(d + "/" + name + ".bmp", mutator.Mutate(BuiltInBytes(name)));
        skinner.setSkinDir(d);
        QCOMPARE(skinner.SkinDir(), d);
        QCOMPARE(skinner.FrameImage().size(), owner.size());
        QCOMPARE(skinner.PieceCount(), 8);
        QVERIFY(skinner.CaptionHeight() > 0);
        QVERIFY(skinner.CloseRect().width() > 0 && skinner.CloseRect().height() > 0);
        QVERIFY(!skinner.Busy());
    }
    QVERIFY(messages > 0);
}

// Mutated bitmaps read whole and in part: a part is refused exactly when the
// whole is, with the same reason, and is otherwise that part of the whole.
// The sanitizers watch the cutting of rows for reads past the data.
void SkinPiecesTest::mutatedBitmapsReadInPartAsInWhole() {
    QList<QByteArray> seeds = MutationSeeds();
    const QSize size(29, 13);
    for (int bits : {1, 4, 8, 16, 24, 32}) seeds << Patterned(bits, 0, size);
    seeds << Patterned(16, 3, size) << Patterned(32, 3, size, true) << PatternedCore(size);

    Mutator mutator;
    int accepted = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray data = mutator.Mutate(seeds[i % seeds.size()]);
        const QRect part(mutator.Below(30), mutator.Below(30), 1 + mutator.Below(30),
                         1 + mutator.Below(30));
        QImage whole, cut;
        QString wholeRefusal, cutRefusal;
        try {
            whole = ReadWindowsBitmap(data, "mutant");
        } catch (const SkinError& e) {
            wholeRefusal = e.what();
        }
        try {
            cut = ReadWindowsBitmap(data, "mutant", {}, part);
        } catch (const SkinError& e) {
            cutRefusal = e.what();
        }
        QCOMPARE(cutRefusal, wholeRefusal);
        if (!wholeRefusal.isEmpty()) {
            ++refused;
            continue;
        }
        ++accepted;
        // Qt leaves the pixels an RLE stream skips as it found the memory, and
        // such a bitmap is decoded whole either way: its pixels are compared
        // for the uncompressed forms alone.
        const bool headerOf12 = data.size() >= 18 && data[14] == 12;
        const quint32 compression = data.size() >= 34 ? quint32(uchar(data[30])) : 0;
        if (headerOf12 || compression == 0 || compression == 3) {
            const QRect inside = part.intersected(whole.rect());
            QCOMPARE(cut, inside.isEmpty() ? whole : whole.copy(inside));
        }
    }
    QVERIFY2(accepted > 1000 && refused > 1000,
             qPrintable(QStringLiteral("%1 accepted, %2 refused").arg(accepted).arg(refused)));
}

QTEST_MAIN(SkinPiecesTest)
#include "skin_pieces_test.moc"
