#pragma once
// The built-in skin as the tests expect it: its band colours, its pieces, and
// the frame they compose for a window of a given size and background.
#include <QFile>
#include <QImage>
#include <QString>
#include <vector>

#include "skin/bitmap_cache.h"

namespace built_in_frame {

inline const QRgb kWhite = qRgb(255, 255, 255);

inline QRgb Hex(unsigned v) { return qRgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }

// Bands from the outer edge inwards.
inline const std::vector<unsigned> kTop = {
    0x000000, 0x8B8F94, 0x858A8F, 0x7E8388, 0x757A80, 0x6B7177, 0x60666E, 0x555C65, 0x4B535B,
    0x424A53, 0x3A424C, 0x343D47, 0x323B45, 0x323B45, 0x323B45, 0x323B45, 0x323B45, 0x323B45,
    0x323B45, 0x323B45, 0x323B45, 0x323B45, 0x000000, 0x4D4D4D, 0x7C7C7C, 0xB3B3B3};
inline const std::vector<unsigned> kLeft = {0x000000, 0x323B45, 0x323B45,
                                            0x000000, 0x7C7C7C, 0xB3B3B3};
inline const std::vector<unsigned> kRight = {0x000000, 0x323B45, 0x323B45,
                                             0x000000, 0x5B5B5B, 0x909090};
inline const std::vector<unsigned> kBottom = {0x000000, 0x323B45, 0x323B45,
                                              0x000000, 0x909090, 0xC2C2C2};

inline QByteArray BuiltInBytes(const QString& name) {
    QFile f(BitmapCache::BuiltInPath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline QImage BuiltIn(const QString& name) { return ReadWindowsBitmap(BuiltInBytes(name), name); }

// The frame of a W x H window: corners as drawn (the bottom corners' white
// replaced by the background), bands between them, the background inside.
inline QImage ExpectedFrame(int W, int H, QRgb background) {
    const QImage topLeft = BuiltIn("topleft"), topRight = BuiltIn("topright"),
                 bottomLeft = BuiltIn("bottomleft"), bottomRight = BuiltIn("bottomright");
    auto expected = [&](int x, int y) -> QRgb {
        auto bottomCorner = [&](const QImage& piece, int ox, int oy) {
            const QRgb c = piece.pixel(x - ox, y - oy);
            return c == kWhite ? background : c;
        };
        if (x >= W - 26 && y < 26) return topRight.pixel(x - (W - 26), y);
        if (x < 26 && y < 26) return topLeft.pixel(x, y);
        if (x < 10 && y >= H - 10) return bottomCorner(bottomLeft, 0, H - 10);
        if (x >= W - 10 && y >= H - 10) return bottomCorner(bottomRight, W - 10, H - 10);
        if (y >= H - 6) return Hex(kBottom[H - 1 - y]);
        if (x >= W - 6) return Hex(kRight[W - 1 - x]);
        if (y < 26) return Hex(kTop[y]);
        if (x < 6) return Hex(kLeft[x]);
        return background;
    };
    QImage want(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) want.setPixel(x, y, expected(x, y));
    return want;
}

// The first pixel where `got` differs from `want`, named for a failure
// message; empty when they agree. A pixel inside `whiteAllowed` may be white
// instead (the caption's glyphs); those are counted in `whitePixels`.
inline QString FirstWrongPixel(const QImage& got, const QImage& want,
                               const QRect& whiteAllowed = {}, int* whitePixels = nullptr) {
    if (got.size() != want.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb g = got.pixel(x, y) | 0xFF000000u;
            const QRgb w = want.pixel(x, y) | 0xFF000000u;
            if (g == w) continue;
            if (g == kWhite && whiteAllowed.contains(x, y)) {
                if (whitePixels) ++*whitePixels;
                continue;
            }
            return QStringLiteral("pixel (%1,%2) is %3, expected %4")
                .arg(x)
                .arg(y)
                .arg(g, 8, 16)
                .arg(w, 8, 16);
        }
    return {};
}

}  // namespace built_in_frame
