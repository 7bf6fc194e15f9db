// Skin pieces, the piece cache, the composed frame and the window shape,
// checked without a window system (offscreen platform).
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <vector>

#include "skin/bitmap_cache.h"
#include "skin/frame_close_box.h"
#include "skin/magnetic_form.h"
#include "skin/skinned_frame.h"
#include "tests/skin/built_in_frame.h"

using namespace built_in_frame;

namespace {

const QRgb kKey = qRgb(255, 0, 255);
const QColor kBackground(0xD4, 0xD0, 0xC8);

// Key pixels of the built-in corners, in image coordinates.
QSet<QPair<int, int>> ExpectedKeys(const QString& piece) {
    QSet<QPair<int, int>> keys;
    const int curve[] = {5, 3, 2, 1, 1};
    if (piece == "topleft" || piece == "topright") {
        for (int y = 0; y < 5; ++y)
            for (int i = 0; i < curve[y]; ++i) keys.insert({piece == "topleft" ? i : 25 - i, y});
    } else if (piece == "bottomleft") {
        keys.insert({0, 9});
    } else if (piece == "bottomright") {
        keys.insert({9, 9});
    }
    return keys;
}

QSet<QPair<int, int>> PixelsOf(const QImage& image, QRgb colour) {
    QSet<QPair<int, int>> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) found.insert({x, y});
    return found;
}

qint64 Area(const QRegion& r) {
    qint64 area = 0;
    for (const QRect& rect : r) area += qint64(rect.width()) * rect.height();
    return area;
}

void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A picture in which no two pixels are alike (below 3840 x 3840), and none is
// white or of the key colour, so that a piece drawn from a wrong part shows.
QImage AllPixelsDistinct(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) | (y >> 8) << 4));
    return image;
}

// A skin folder whose piece `name` is such a picture of `size`, saved as a
// 24-bit bitmap; the other pieces are the built-in ones.
void WriteSkinWithPiece(const QString& dir, const QString& name, QSize size) {
    QVERIFY(AllPixelsDistinct(size).save(dir + "/" + name + ".bmp", "BMP"));
    if (name != "topleft") WriteFile(dir + "/topleft.bmp", BuiltInBytes("topleft"));
}

// A captioned window showing the skin in `dir`, first at `size`.
struct SkinnedWindow {
    QWidget owner;
    SkinnedFrame* skinner;
    QStringList messages;

    SkinnedWindow(const QString& dir, QSize size) {
        owner.resize(size);
        QPalette pal = owner.palette();
        pal.setColor(QPalette::Window, kBackground);
        owner.setPalette(pal);
        skinner = new SkinnedFrame(&owner);
        skinner->setCaption("Fintaro Calculator");
        skinner->errorMessage = [this](const QString&, const QString& text) { messages << text; };
        skinner->setSkinDir(dir);
    }
    // A change of size as the windows make one: the shape dropped, then the
    // frame composed and the shape cut anew.
    void ComposeAt(QSize size) {
        owner.resize(size);
        skinner->RefreshSkin(false);
        skinner->RefreshSkin(true);
    }
};

// The interior, or an empty rectangle for any empty one.
QRect InteriorOf(const SkinnedFrame& skinner) {
    return skinner.Interior().isEmpty() ? QRect() : skinner.Interior();
}

// What the window shows and what a press in it hits, compared with the same
// window composed from the whole piece: the frame, the shape, the close box,
// the caption strip inside the window, the interior.
void CompareWithWholePiece(const SkinnedWindow& got, const SkinnedWindow& want) {
    QCOMPARE(got.owner.size(), want.owner.size());
    const QString wrong = FirstWrongPixel(got.skinner->FrameImage(), want.skinner->FrameImage());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(got.owner.mask(), want.owner.mask());
    QCOMPARE(got.skinner->CloseRect(), want.skinner->CloseRect());
    QCOMPARE(got.skinner->CloseBox()->Area(), want.skinner->CloseBox()->Area());
    QCOMPARE(qMin(got.skinner->CaptionHeight(), got.owner.height()),
             qMin(want.skinner->CaptionHeight(), want.owner.height()));
    QCOMPARE(InteriorOf(*got.skinner), InteriorOf(*want.skinner));
}

}  // namespace

class SkinFrameTest : public QObject {
    Q_OBJECT
private slots:
    // ---- the built-in pieces -------------------------------------------------
    void pieceFiles_data();
    void pieceFiles();
    void edgeBands_data();
    void edgeBands();
    void cornersJoinBands_data();
    void cornersJoinBands();
    void bottomCornerWhiteBlocks();
    void closePicture();
    void piecesFoundWithoutRegardToCase();
    void badPieceData_data();
    void badPieceData();

    // ---- cache ---------------------------------------------------------------
    void cacheKeepsOneEntryPerName();
    void stretchRedrawsOnlyOnNewSize();
    void skinDir_data();
    void skinDir();
    void failedRefreshDoesNotStayBusy();

    // ---- composed frame and shape ---------------------------------------------
    void composedFrame();
    void captionDrawnInTheStrip();
    void narrowWindowOverlapsCorners();
    void shapeLeavesOutKeyPixels();
    void backgroundOfKeyColourRemovesInterior();
    void maskFollowsRefresh();
    void appliedShapeIsEveryPixelButTheKeys_data();
    void appliedShapeIsEveryPixelButTheKeys();
    void repaintsComposeTheFrameOnlyWhenItChanged_data();
    void repaintsComposeTheFrameOnlyWhenItChanged();
    void thePaintedWindowShowsTheWholeFrame_data();
    void thePaintedWindowShowsTheWholeFrame();
    void largePieceComposesAsReadWhole_data();
    void largePieceComposesAsReadWhole();
    void grownWindowReadsTheLargerPartAgain_data();
    void grownWindowReadsTheLargerPartAgain();

    // ---- options -------------------------------------------------------------
    void ratioSetters_data();
    void ratioSetters();
    void creationTakesOwnerSize();
    void movingFollowsOnMovingOrTheSnappingRules();
};

void SkinFrameTest::pieceFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("compression");  // 0 none, 1 RLE8
    QTest::newRow("left") << "left" << 6 << 22 << 24 << 0;
    QTest::newRow("top") << "top" << 4 << 26 << 24 << 0;
    QTest::newRow("topleft") << "topleft" << 26 << 26 << 8 << 1;
    QTest::newRow("right") << "right" << 6 << 22 << 24 << 0;
    QTest::newRow("bottom") << "bottom" << 6 << 6 << 24 << 0;
    QTest::newRow("topright") << "topright" << 26 << 26 << 8 << 1;
    QTest::newRow("bottomleft") << "bottomleft" << 10 << 10 << 8 << 1;
    QTest::newRow("bottomright") << "bottomright" << 10 << 10 << 8 << 1;
}

// Size, depth and compression from the file header; the decoded image's size
// and key pixels (magenta only where the window is cut away).
void SkinFrameTest::pieceFiles() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, compression);
    const QByteArray data = BuiltInBytes(name);
    QVERIFY(data.startsWith("BM"));
    QCOMPARE(int(uchar(data[28])), bits);
    QCOMPARE(int(uchar(data[30])), compression);
    const QImage image = ReadWindowsBitmap(data, name);
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(PixelsOf(image, kKey), ExpectedKeys(name));
}

void SkinFrameTest::edgeBands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("horizontal");  // bands are rows
    QTest::addColumn<bool>("outerAtEnd");  // outer edge is the last row/column
    QTest::addColumn<std::vector<unsigned>>("bands");
    QTest::newRow("top") << "top" << true << false << kTop;
    QTest::newRow("left") << "left" << false << false << kLeft;
    QTest::newRow("right") << "right" << false << true << kRight;
    QTest::newRow("bottom") << "bottom" << true << true << kBottom;
}

void SkinFrameTest::edgeBands() {
    QFETCH(QString, name);
    QFETCH(bool, horizontal);
    QFETCH(bool, outerAtEnd);
    QFETCH(std::vector<unsigned>, bands);
    const QImage image = BuiltIn(name);
    const int n = horizontal ? image.height() : image.width();
    QCOMPARE(n, int(bands.size()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int i = horizontal ? y : x;
            if (outerAtEnd) i = n - 1 - i;
            QCOMPARE(image.pixel(x, y), Hex(bands[i]));
        }
}

void SkinFrameTest::cornersJoinBands_data() {
    // The corner's line next to the edge piece equals the edge's bands.
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QPoint>("start");  // first pixel of the line, outer end
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<std::vector<unsigned>>("bands");
    QTest::newRow("topleft-top") << "topleft" << QPoint(25, 0) << QPoint(0, 1) << kTop;
    QTest::newRow("topleft-left") << "topleft" << QPoint(0, 25) << QPoint(1, 0) << kLeft;
    QTest::newRow("topright-top") << "topright" << QPoint(0, 0) << QPoint(0, 1) << kTop;
    QTest::newRow("topright-right") << "topright" << QPoint(25, 25) << QPoint(-1, 0) << kRight;
    QTest::newRow("bottomleft-left") << "bottomleft" << QPoint(0, 0) << QPoint(1, 0) << kLeft;
    QTest::newRow("bottomleft-bottom") << "bottomleft" << QPoint(9, 9) << QPoint(0, -1) << kBottom;
    QTest::newRow("bottomright-right") << "bottomright" << QPoint(9, 0) << QPoint(-1, 0) << kRight;
    QTest::newRow("bottomright-bottom")
        << "bottomright" << QPoint(0, 9) << QPoint(0, -1) << kBottom;
}

void SkinFrameTest::cornersJoinBands() {
    QFETCH(QString, corner);
    QFETCH(QPoint, start);
    QFETCH(QPoint, step);
    QFETCH(std::vector<unsigned>, bands);
    const QImage image = BuiltIn(corner);
    for (int i = 0; i < int(bands.size()); ++i) {
        const QPoint p = start + step * i;
        QCOMPARE(image.pixel(p), Hex(bands[i]));
    }
}

void SkinFrameTest::bottomCornerWhiteBlocks() {
    QSet<QPair<int, int>> left, right;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            left.insert({6 + x, y});
            right.insert({x, y});
        }
    QCOMPARE(PixelsOf(BuiltIn("bottomleft"), kWhite), left);
    QCOMPARE(PixelsOf(BuiltIn("bottomright"), kWhite), right);
}

// The close box: a light square with a white X in the caption rows of
// "topright", absent from "topleft".
void SkinFrameTest::closePicture() {
    const QImage tr = BuiltIn("topright");
    const QSet<QPair<int, int>> white = PixelsOf(tr, kWhite);
    QVERIFY(white.size() >= 8);
    for (const auto& p : white) {
        QVERIFY(p.second > 4 && p.second < 22);
        QVERIFY(p.first > 5 && p.first < 20);
    }
    // both diagonals of the X
    QVERIFY(white.contains({10, 9}) && white.contains({16, 15}));
    QVERIFY(white.contains({16, 9}) && white.contains({10, 15}));
    QVERIFY(PixelsOf(BuiltIn("topleft"), kWhite).isEmpty());
}

void SkinFrameTest::piecesFoundWithoutRegardToCase() {
    BitmapCache piece(QString(), "TopLeft");
    QCOMPARE(piece.source.size(), QSize(26, 26));
    QCOMPARE(piece.pieceName, QString("TopLeft"));
    QCOMPARE(piece.bitmap, piece.source);
}

void SkinFrameTest::badPieceData_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray rle = BuiltInBytes("topleft");
    const QByteArray flat = BuiltInBytes("left");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("png header") << QByteArray("\x89PNG\r\n\x1a\n").append(60, '\0');
    QTest::newRow("rle8 cut short") << rle.left(rle.size() / 2);
    QTest::newRow("rle8 without last bytes") << rle.left(rle.size() - 2);
    QTest::newRow("24-bit cut short") << flat.left(flat.size() - 10);
    QByteArray overrun = rle;
    const int pixels = uchar(rle[10]) | uchar(rle[11]) << 8;
    overrun[pixels] = char(200);  // first run far wider than the row
    QTest::newRow("rle8 run past the row") << overrun;
}

void SkinFrameTest::badPieceData() {
    QFETCH(QByteArray, data);
    QTemporaryDir dir;
    WriteFile(dir.filePath("left.bmp"), data);
    QVERIFY_THROWS_EXCEPTION(SkinError, BitmapCache(dir.path(), "left"));
    QVERIFY_THROWS_EXCEPTION(SkinError, BitmapCache(dir.path(), "nosuchpiece"));
}

void SkinFrameTest::cacheKeepsOneEntryPerName() {
    QWidget owner;
    SkinnedFrame skinner(&owner);
    const QImage& a = skinner.GetSkinPiece("top", 0, 0);
    const QImage& b = skinner.GetSkinPiece("top", 0, 0);
    QCOMPARE(&a, &b);
    skinner.GetSkinPiece("left", 0, 0);
    skinner.GetSkinPiece("top", 100, 0);
    QCOMPARE(skinner.PieceCount(), 2);
    QVERIFY(skinner.FindSkinPiece("top"));
    QCOMPARE(&skinner.FindSkinPiece("top")->bitmap, &a);
    QVERIFY(!skinner.FindSkinPiece("Top"));  // cache keys are exact
}

void SkinFrameTest::stretchRedrawsOnlyOnNewSize() {
    BitmapCache top(QString(), "top");
    QCOMPARE(top.lastWidth, -1);
    top.StretchTo(500, 0);
    QCOMPARE(top.bitmap.size(), QSize(500, 26));
    QCOMPARE(top.redraws, 1);
    top.StretchTo(500, 0);
    QCOMPARE(top.redraws, 1);
    top.StretchTo(300, 0);
    top.StretchTo(500, 0);
    QCOMPARE(top.redraws, 3);
    QCOMPARE(top.source.size(), QSize(4, 26));
    for (int y = 0; y < 26; ++y) QCOMPARE(top.bitmap.pixel(499, y), Hex(kTop[y]));
    top.StretchTo(0, 40);  // keeps the stretched width
    QCOMPARE(top.bitmap.size(), QSize(500, 40));
}

void SkinFrameTest::skinDir_data() {
    QTest::addColumn<QString>("files");  // pieces written into the directory
    QTest::addColumn<QString>("first");  // SkinDir set before, "" for none; "@" is the dir
    QTest::addColumn<QString>("value");  // "@" is replaced by the directory
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("expected");  // SkinDir afterwards
    QTest::addColumn<bool>("reloaded");
    const QString allButTopLeft = "left top right bottom topright bottomleft bottomright";
    QTest::newRow("only topleft") << "topleft"
                                  << ""
                                  << "@" << false << "@" << true;
    QTest::newRow("all but topleft") << allButTopLeft << ""
                                     << "@" << true << "" << false;
    QTest::newRow("missing directory") << ""
                                       << ""
                                       << "@/none" << true << "" << false;
    QTest::newRow("same value") << "topleft"
                                << "@"
                                << "@" << false << "@" << false;
    QTest::newRow("trailing slash") << "topleft"
                                    << "@"
                                    << "@/" << false << "@" << true;
    QTest::newRow("trailing backslash") << "topleft"
                                        << "@"
                                        << "@\\" << false << "@" << true;
}

void SkinFrameTest::skinDir() {
    QFETCH(QString, files);
    QFETCH(QString, first);
    QFETCH(QString, value);
    QFETCH(bool, message);
    QFETCH(QString, expected);
    QFETCH(bool, reloaded);
    QTemporaryDir dir;
    const QString d = dir.path();
    // A green top-left piece tells a file from the built-in one.
    QImage green(26, 26, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.setPixel(0, 0, kKey);
    for (const QString& f : files.split(' ', Qt::SkipEmptyParts)) {
        if (f == "topleft")
            QVERIFY(green.save(dir.filePath("topleft.bmp"), "BMP"));
        else
            WriteFile(dir.filePath(f + ".bmp"), BuiltInBytes(f));
    }

    QWidget owner;
    owner.resize(200, 100);
    SkinnedFrame skinner(&owner);
    QStringList messages;
    skinner.errorMessage = [&](const QString& title, const QString& text) {
        messages << title + "|" + text;
    };
    if (!first.isEmpty()) skinner.setSkinDir(QString(first).replace("@", d));
    skinner.RefreshSkin(true);
    BitmapCache* before = skinner.FindSkinPiece("left");
    QVERIFY(before);
    before->redraws = 1000;  // marks the entry loaded before the change

    skinner.setSkinDir(QString(value).replace("@", d));

    QCOMPARE(messages, message
                           ? QStringList{"Error Loading Skin|This is not a valid skin directory"}
                           : QStringList{});
    QCOMPARE(skinner.SkinDir(), QString(expected).replace("@", d));
    QCOMPARE(skinner.PieceCount(), 8);
    QCOMPARE(skinner.FindSkinPiece("left")->redraws != 1000, reloaded);
    if (skinner.SkinDir() == d) {
        QCOMPARE(skinner.FindSkinPiece("topleft")->source.pixel(5, 5), qRgb(0, 255, 0));
        QCOMPARE(skinner.FrameImage().pixel(5, 5), qRgb(0, 255, 0));
        QCOMPARE(skinner.FindSkinPiece("topright")->source, BuiltIn("topright"));
    }
}

// A piece that cannot be loaded is replaced by the built-in one, said in the
// error message; nothing is thrown and the busy flag does not stay set.
void SkinFrameTest::failedRefreshDoesNotStayBusy() {
    QTemporaryDir dir;
    WriteFile(dir.filePath("topleft.bmp"), BuiltInBytes("topleft"));
    WriteFile(dir.filePath("top.bmp"), "BMbroken");
    QWidget owner;
    owner.resize(200, 100);
    SkinnedFrame skinner(&owner);
    QStringList messages;
    skinner.errorMessage = [&](const QString&, const QString& text) { messages << text; };
    skinner.setSkinDir(dir.path());
    QVERIFY(!skinner.Busy());
    QCOMPARE(skinner.FrameImage().size(), QSize(200, 100));
    QCOMPARE(skinner.PieceCount(), 8);
    QCOMPARE(skinner.FindSkinPiece("top")->source, BuiltIn("top"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(dir.filePath("top.bmp")), qPrintable(messages[0]));
}

// The frame of an 870 x 546 window: bands between the corners, corners as
// drawn, bottom corners with the background for white, interior background.
void SkinFrameTest::composedFrame() {
    const int W = 870, H = 546;
    QWidget owner;
    owner.resize(W, H);
    QPalette pal = owner.palette();
    pal.setColor(QPalette::Window, kBackground);
    owner.setPalette(pal);
    SkinnedFrame skinner(&owner);
    skinner.setCaption(QString());
    skinner.RefreshSkin(true);
    const QImage f = skinner.FrameImage();
    QCOMPARE(f.size(), QSize(W, H));
    QCOMPARE(skinner.CaptionHeight(), 26);
    QCOMPARE(skinner.CloseRect(), (ScreenRect{W - 26, 0, W, 26}));

    const QString wrong = FirstWrongPixel(f, ExpectedFrame(W, H, kBackground.rgb()));
    if (!wrong.isEmpty()) QFAIL(qPrintable(wrong));
}

// The caption only changes pixels to its colour, right of x 15 and below y 5,
// without a background box.
void SkinFrameTest::captionDrawnInTheStrip() {
    QWidget owner;
    owner.resize(400, 200);
    SkinnedFrame skinner(&owner);
    skinner.setCaption(QString());
    skinner.RefreshSkin(true);
    const QImage plain = skinner.FrameImage();
    skinner.setCaption("Fintaro Calculator");
    skinner.RefreshSkin(true);
    const QImage titled = skinner.FrameImage();
    int changed = 0, minX = 400, minY = 200, maxY = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            if (titled.pixel(x, y) != plain.pixel(x, y)) {
                ++changed;
                QCOMPARE(titled.pixel(x, y), kWhite);
                minX = qMin(minX, x);
                minY = qMin(minY, y);
                maxY = qMax(maxY, y);
            }
    QVERIFY(changed > 50);
    QVERIFY(minX >= 15 && minX <= 17);
    QVERIFY(minY >= 5 && minY <= 8);
    QVERIFY(maxY < 26);
}

// Narrower than the two upper corners: topright is drawn over topleft.
void SkinFrameTest::narrowWindowOverlapsCorners() {
    QWidget owner;
    owner.resize(40, 60);
    SkinnedFrame skinner(&owner);
    skinner.setCaption(QString());
    skinner.RefreshSkin(true);
    const QImage f = skinner.FrameImage();
    const QImage tr = BuiltIn("topright");
    for (int x = 14; x < 40; ++x) QCOMPARE(f.pixel(x, 10), tr.pixel(x - 14, 10));
    QCOMPARE(f.pixel(0, 0), kKey);
}

// The shape holds every pixel but the 12 + 12 + 1 + 1 key pixels.
void SkinFrameTest::shapeLeavesOutKeyPixels() {
    const int W = 870, H = 546;
    QWidget owner;
    owner.resize(W, H);
    SkinnedFrame skinner(&owner);
    skinner.RefreshSkin(true);
    const QRegion shape = SkinnedFrame::BuildSkinRegion(skinner.FrameImage());
    QCOMPARE(Area(shape), qint64(W) * H - 26);
    QSet<QPair<int, int>> keys;
    for (const auto& p : ExpectedKeys("topleft")) keys.insert(p);
    for (const auto& p : ExpectedKeys("topright")) keys.insert({p.first + W - 26, p.second});
    keys.insert({0, H - 1});
    keys.insert({W - 1, H - 1});
    QCOMPARE(keys.size(), 26);
    for (const auto& p : keys) QVERIFY(!shape.contains(QPoint(p.first, p.second)));
    QVERIFY(shape.contains(QPoint(5, 0)));
    QVERIFY(shape.contains(QPoint(W / 2, H / 2)));
    QVERIFY(shape.contains(QPoint(1, H - 1)));
}

void SkinFrameTest::backgroundOfKeyColourRemovesInterior() {
    const int W = 300, H = 200;
    QWidget owner;
    owner.resize(W, H);
    QPalette pal = owner.palette();
    pal.setColor(QPalette::Window, QColor(kKey));
    owner.setPalette(pal);
    SkinnedFrame skinner(&owner);
    skinner.setCaption(QString());
    skinner.RefreshSkin(true);
    const QImage f = skinner.FrameImage();
    const QRegion shape = SkinnedFrame::BuildSkinRegion(f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            QCOMPARE(shape.contains(QPoint(x, y)), (f.pixel(x, y) & 0xFFFFFF) != (kKey & 0xFFFFFF));
    QVERIFY(!shape.contains(QPoint(W / 2, H / 2)));
    QVERIFY(!shape.contains(QPoint(7, H - 8)));  // a white block of bottomleft
    // interior (6..W-7) x (26..H-7) plus the 26 key pixels and the two 4x4 blocks
    QCOMPARE(Area(shape), qint64(W) * H - qint64(W - 12) * (H - 32) - 26);
}

// The shape applied (which skips over the frame's plain inside) is the one
// read pixel by pixel from the whole frame.
void SkinFrameTest::appliedShapeIsEveryPixelButTheKeys_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    const QColor face(239, 239, 239);
    QTest::newRow("window") << QSize(870, 546) << QStringLiteral("Balance Chart") << face;
    QTest::newRow("no caption") << QSize(300, 200) << QString() << face;
    QTest::newRow("long caption") << QSize(120, 90) << QString(60, QLatin1Char('W')) << face;
    QTest::newRow("narrower than its corners") << QSize(40, 60) << QString() << face;
    QTest::newRow("white inside") << QSize(300, 200) << QStringLiteral("x") << QColor(Qt::white);
    QTest::newRow("inside of the key colour") << QSize(300, 200) << QString() << QColor(kKey);
}

void SkinFrameTest::appliedShapeIsEveryPixelButTheKeys() {
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    QWidget owner;
    owner.resize(size);
    QPalette pal = owner.palette();
    pal.setColor(QPalette::Window, background);
    owner.setPalette(pal);
    SkinnedFrame skinner(&owner);
    skinner.setCaption(caption);
    skinner.RefreshSkin(true);
    QVERIFY(skinner.RegionApplied());
    QCOMPARE(owner.mask(), SkinnedFrame::BuildSkinRegion(skinner.FrameImage()));
}

// A full refresh applies the shape once; a refresh without Full drops it.
void SkinFrameTest::maskFollowsRefresh() {
    QWidget owner;
    owner.resize(300, 200);
    SkinnedFrame skinner(&owner);
    QVERIFY(!skinner.RegionApplied());
    skinner.RefreshSkin(true);
    QVERIFY(skinner.RegionApplied());
    QVERIFY(!skinner.RepaintFrame());
    QCOMPARE(owner.mask(), SkinnedFrame::BuildSkinRegion(skinner.FrameImage()));
    skinner.RefreshSkin(false);
    QVERIFY(!skinner.RegionApplied());
    QVERIFY(owner.mask().isEmpty());
    QCOMPARE(skinner.LastOutline(), (ScreenRect{0, 0, 300, 200}));
    QVERIFY(!skinner.Busy());
}

// A paint draws the frame composed before; what the frame is made of (the
// size, the caption, its font and colour, the background) composes it once
// more at the next paint, and never again until the next change.
void SkinFrameTest::repaintsComposeTheFrameOnlyWhenItChanged_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("compositions");
    QTest::newRow("nothing") << "nothing" << 0;
    QTest::newRow("size") << "size" << 1;
    QTest::newRow("caption") << "caption" << 1;
    QTest::newRow("caption font") << "font" << 1;
    QTest::newRow("caption colour") << "colour" << 1;
    QTest::newRow("background") << "background" << 1;
}

void SkinFrameTest::repaintsComposeTheFrameOnlyWhenItChanged() {
    QFETCH(QString, change);
    QFETCH(int, compositions);
    QWidget owner;
    owner.resize(300, 200);
    SkinnedFrame skinner(&owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    owner.repaint();
    const QImage before = skinner.FrameImage();
    const int composedBefore = skinner.Compositions();
    QVERIFY(composedBefore > 0);

    if (change == "size") {
        owner.resize(320, 210);
    } else if (change == "caption") {
        skinner.setCaption(QStringLiteral("Fintaro Calculator"));
    } else if (change == "font") {
        QFont font = skinner.captionFont();
        font.setPixelSize(16);
        skinner.setCaption(QStringLiteral("Fintaro Calculator"));
        skinner.RefreshSkin(true);
        skinner.setCaptionFont(font);
    } else if (change == "colour") {
        skinner.setCaption(QStringLiteral("Fintaro Calculator"));
        skinner.RefreshSkin(true);
        skinner.setCaptionColor(Qt::yellow);
    } else if (change == "background") {
        QPalette pal = owner.palette();
        pal.setColor(QPalette::Window, kBackground);
        owner.setPalette(pal);
    }
    const int composedAfterChange = skinner.Compositions();
    for (int i = 0; i < 3; ++i) owner.repaint();
    QCOMPARE(skinner.Compositions() - composedAfterChange, compositions);
    QCOMPARE(skinner.FrameImage().size(), owner.size());
    QCOMPARE(skinner.FrameImage() != before, compositions > 0);
}

// A paint draws only the pieces and the caption over the background the
// window fills itself with; what shows is the whole frame, pixel for pixel,
// whatever the caption reaches into.
void SkinFrameTest::thePaintedWindowShowsTheWholeFrame_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("captionPixels");
    QTest::newRow("caption in the strip") << "Fintaro Calculator" << 11;
    QTest::newRow("caption below the strip") << "Fintaro Calculator" << 40;
    QTest::newRow("no caption") << "" << 11;
}

void SkinFrameTest::thePaintedWindowShowsTheWholeFrame() {
    QFETCH(QString, caption);
    QFETCH(int, captionPixels);
    QWidget owner;
    owner.resize(300, 200);
    QPalette pal = owner.palette();
    pal.setColor(QPalette::Window, kBackground);
    owner.setPalette(pal);
    SkinnedFrame skinner(&owner);
    QFont font = skinner.captionFont();
    font.setPixelSize(captionPixels);
    skinner.setCaptionFont(font);
    skinner.setCaption(caption);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QImage shown = owner.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frame = skinner.FrameImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), frame.size());
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((frame.pixel(x, y) & 0xFFFFFF) != (kKey & 0xFFFFFF) &&
                shown.pixel(x, y) != frame.pixel(x, y))
                ++differing;
    QCOMPARE(differing, 0);
}

// A piece larger than the window, in one direction or both, is read only as
// far as the window shows it, on the side ComposeAt draws against the
// window's edge; the window is what it is with the whole piece. The whole
// piece is read by a window at least the piece's size, then made smaller.
void SkinFrameTest::largePieceComposesAsReadWhole_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QSize>("pieceSize");
    QTest::addColumn<QSize>("window");
    const QSize corner(1000, 700);
    for (const char* name : {"topleft", "topright", "bottomleft", "bottomright"}) {
        QTest::addRow("%s, larger both ways", name) << name << corner << QSize(300, 200);
        QTest::addRow("%s, wider only", name) << name << corner << QSize(600, 900);
        QTest::addRow("%s, taller only", name) << name << corner << QSize(1200, 400);
    }
    // Edges thicker than the window; along the window they are stretched.
    for (const char* name : {"left", "right"}) {
        QTest::addRow("%s, longer than the window", name)
            << name << QSize(700, 300) << QSize(300, 200);
        QTest::addRow("%s, shorter than the window", name)
            << name << QSize(700, 50) << QSize(600, 900);
    }
    for (const char* name : {"top", "bottom"}) {
        QTest::addRow("%s, longer than the window", name)
            << name << QSize(400, 700) << QSize(300, 200);
        QTest::addRow("%s, shorter than the window", name)
            << name << QSize(40, 700) << QSize(1200, 400);
    }
}

void SkinFrameTest::largePieceComposesAsReadWhole() {
    QFETCH(QString, piece);
    QFETCH(QSize, pieceSize);
    QFETCH(QSize, window);
    QTemporaryDir dir;
    WriteSkinWithPiece(dir.path(), piece, pieceSize);
    SkinnedWindow whole(dir.path(), pieceSize.expandedTo(window));
    QCOMPARE(whole.skinner->FindSkinPiece(piece)->source.size(), pieceSize);
    whole.ComposeAt(window);

    SkinnedWindow cut(dir.path(), window);
    QCOMPARE(cut.messages, QStringList());
    const QSize read = cut.skinner->FindSkinPiece(piece)->source.size();
    QVERIFY2(read.width() < pieceSize.width() || read.height() < pieceSize.height(),
             "the piece is read only in part");
    CompareWithWholePiece(cut, whole);
}

// A window that grows past the part of a piece read for it reads the piece
// again, once, for its new size, and shows what it shows with the whole
// piece; one that shrinks, or grows where the piece was read whole, reads
// nothing. Repaints read nothing.
void SkinFrameTest::grownWindowReadsTheLargerPartAgain_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QSize>("pieceSize");
    QTest::addColumn<QList<QSize>>("sizes");  // the window's, the first at the skin change
    QTest::addColumn<QList<int>>("reads");    // the reads at each later size
    const QSize corner(1000, 700);
    QTest::newRow("topright grows, shrinks, grows past the piece")
        << "topright" << corner
        << QList<QSize>{{300, 200}, {800, 600}, {500, 300}, {1200, 900}, {1300, 950}}
        << QList<int>{1, 0, 1, 0};
    QTest::newRow("bottomleft grows where it was cut")
        << "bottomleft" << corner << QList<QSize>{{300, 800}, {300, 900}, {900, 900}}
        << QList<int>{0, 1};
    QTest::newRow("bottomright grows in both directions")
        << "bottomright" << corner << QList<QSize>{{300, 200}, {301, 201}, {1000, 700}}
        << QList<int>{1, 1};
    QTest::newRow("left grows across")
        << "left" << QSize(700, 50) << QList<QSize>{{300, 200}, {300, 400}, {650, 400}, {800, 400}}
        << QList<int>{0, 1, 1};
    QTest::newRow("bottom grows across")
        << "bottom" << QSize(40, 700) << QList<QSize>{{300, 200}, {900, 200}, {900, 650}}
        << QList<int>{0, 1};
}

void SkinFrameTest::grownWindowReadsTheLargerPartAgain() {
    QFETCH(QString, piece);
    QFETCH(QSize, pieceSize);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<int>, reads);
    QTemporaryDir dir;
    WriteSkinWithPiece(dir.path(), piece, pieceSize);
    QSize largest = pieceSize;
    for (const QSize& size : sizes) largest = largest.expandedTo(size);
    SkinnedWindow whole(dir.path(), largest);
    SkinnedWindow cut(dir.path(), sizes[0]);
    QCOMPARE(cut.messages, QStringList());

    for (int i = 1; i < sizes.size(); ++i) {
        const int readsBefore = cut.skinner->PieceReads();
        cut.ComposeAt(sizes[i]);
        QCOMPARE(cut.skinner->PieceReads() - readsBefore, reads[i - 1]);
        cut.skinner->RefreshSkin(true);
        cut.owner.repaint();
        QCOMPARE(cut.skinner->PieceReads() - readsBefore, reads[i - 1]);
        whole.ComposeAt(sizes[i]);
        QCOMPARE(whole.skinner->FindSkinPiece(piece)->source.size(), pieceSize);
        CompareWithWholePiece(cut, whole);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(
                QStringLiteral("at %1 x %2").arg(sizes[i].width()).arg(sizes[i].height())));
    }
    QCOMPARE(cut.messages, QStringList());
}

void SkinFrameTest::ratioSetters_data() {
    QTest::addColumn<QString>("steps");  // w=<int>, h=<int>, a=<float>, in order
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("aspect");
    QTest::newRow("aspect 1.45") << "a=1.45" << 100 << 68 << 1.45f;
    QTest::newRow("aspect 0") << "a=0" << 100 << 0 << 0.0f;
    QTest::newRow("width then height") << "w=870 h=546" << 870 << 546 << 870.0f / 546.0f;
    QTest::newRow("height 0") << "w=870 h=546 h=0" << 870 << 0 << 0.0f;
    QTest::newRow("width without height") << "w=50" << 50 << 0 << 0.0f;
    QTest::newRow("width after aspect") << "a=2 w=150" << 150 << 50 << 3.0f;
    QTest::newRow("aspect tiny") << "a=1e-30" << 100 << 2147483647 << 1e-30f;
}

void SkinFrameTest::ratioSetters() {
    QFETCH(QString, steps);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, aspect);
    SizeRatio r;
    for (const QString& step : steps.split(' ')) {
        const QString v = step.mid(2);
        if (step.startsWith("w="))
            r.setWidth(v.toInt());
        else if (step.startsWith("h="))
            r.setHeight(v.toInt());
        else
            r.setAspectRatio(v.toFloat());
    }
    QCOMPARE(r.Width(), width);
    QCOMPARE(r.Height(), height);
    QCOMPARE(r.AspectRatio(), aspect);
}

void SkinFrameTest::creationTakesOwnerSize() {
    QWidget owner;
    owner.setWindowTitle("Form1");
    owner.resize(870, 546);
    SkinnedFrame skinner(&owner);
    QCOMPARE(skinner.caption(), QString("Form1"));
    // The window keeps its title as its name for window managers and task lists.
    QCOMPARE(owner.windowTitle(), QString("Form1"));
    skinner.setCaption("Fintaro Calculator");
    QCOMPARE(owner.windowTitle(), QString("Fintaro Calculator"));
    QVERIFY(owner.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(skinner.resizeOptions.enabled);
    QCOMPARE(skinner.resizeOptions.ratio.Width(), 870);
    QCOMPARE(skinner.resizeOptions.ratio.Height(), 546);
    QCOMPARE(skinner.resizeOptions.ratio.AspectRatio(), 870.0f / 546.0f);
    QCOMPARE(skinner.CaptionHeight(), 20);
    QCOMPARE(skinner.captionFont().family(), QString("Arial"));
    QCOMPARE(skinner.captionFont().pixelSize(), 11);
    QVERIFY(skinner.captionFont().bold());
}

// Without OnMoving the proposed rectangle snaps to the screen's edges; with
// it, the handler alone decides: no snapping, no clamping.
void SkinFrameTest::movingFollowsOnMovingOrTheSnappingRules() {
    QWidget owner;
    owner.resize(200, 100);
    SkinnedFrame skinner(&owner);
    ScreenRect r{5, 100, 205, 200};
    skinner.MoveStep(r);
    QCOMPARE(r, (ScreenRect{0, 100, 200, 200}));

    QObject* sender = nullptr;
    skinner.onMoving = [&](QObject* s, ScreenRect& rect) {
        sender = s;
        rect.top += 1;
        rect.bottom += 1;
    };
    for (const ScreenRect proposed :
         {ScreenRect{5, 100, 205, 200}, ScreenRect{-50, -40, 150, 60}}) {
        r = proposed;
        skinner.MoveStep(r);
        QCOMPARE(sender, &skinner);
        QCOMPARE(
            r, (ScreenRect{proposed.left, proposed.top + 1, proposed.right, proposed.bottom + 1}));
    }
}

QTEST_MAIN(SkinFrameTest)
#include "skin_frame_test.moc"
