// The skinned frame: cutting the window's shape out of the frame image, a
// full refresh, at the window's own size and at a full-HD size, a repaint
// under a skin whose pieces are all refused, a skin change to a skin with a
// 4096 x 4096 corner (refused) and to skins with large corners the frame
// takes, beside one to the built-in pieces, and a repaint and a paint beside
// those of a window without a frame.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/bench_support.h"
#include "skin/skinned_frame.h"

namespace {

// A borderless window of the given size with its frame composed.
struct SkinnedWindow {
    QWidget owner;
    SkinnedFrame* skinner;

    SkinnedWindow(int width, int height) {
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.resize(width, height);
        skinner = new SkinnedFrame(&owner);
        bench::RunUntilPainted(&owner, [this] { owner.show(); });
        skinner->RefreshSkin(true);
    }
};

// The shape as a refresh cuts it: the frame's plain inside taken whole.
void BM_BuildSkinRegion(benchmark::State& state) {
    SkinnedWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QImage& frame = window.skinner->FrameImage();
    const QRect interior = window.skinner->Interior();
    for (auto _ : state) benchmark::DoNotOptimize(SkinnedFrame::BuildSkinRegion(frame, interior));
}

// Floor: a plain copy of the same image; it reads every pixel once, builds no region.
void BM_BuildSkinRegion_ImageCopyFloor(benchmark::State& state) {
    SkinnedWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QImage& frame = window.skinner->FrameImage();
    for (auto _ : state) benchmark::DoNotOptimize(frame.copy());
}

// A full refresh that has to build the shape again, as after a size change,
// until the window has painted its new frame.
void BM_FullRefreshSkin(benchmark::State& state) {
    SkinnedWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        window.skinner->RefreshSkin(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        bench::RunUntilPainted(&window.owner, [&window] { window.skinner->RefreshSkin(true); });
    }
}

// Floor: the same window without a frame given the frame's shape, cut
// beforehand, again (after it was dropped), until painted; no frame composed
// and no shape cut.
void BM_FullRefreshSkin_ShapeFloor(benchmark::State& state) {
    SkinnedWindow framed(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QRegion shape =
        SkinnedFrame::BuildSkinRegion(framed.skinner->FrameImage(), framed.skinner->Interior());
    framed.owner.hide();
    QWidget owner;
    owner.setWindowFlag(Qt::FramelessWindowHint);
    owner.resize(framed.owner.size());
    bench::RunUntilPainted(&owner, [&owner] { owner.show(); });
    for (auto _ : state) {
        state.PauseTiming();
        owner.clearMask();
        owner.update();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        bench::RunUntilPainted(&owner, [&] {
            owner.setMask(shape);
            owner.update();
        });
    }
}

// A skin folder whose every piece is refused: a 20000 x 20000 bitmap (a
// sparse 1.2 GB file whose header matches its size), an empty file, a cut
// file and a text.
void WriteBadSkin(const QString& folder) {
    QByteArray huge(54, '\0');
    const auto put32 = [&huge](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) huge[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    huge[0] = 'B';
    huge[1] = 'M';
    put32(10, 54);
    put32(14, 40);
    put32(18, 20000);
    put32(22, 20000);
    huge[26] = 1;
    huge[28] = 24;
    const char* const names[] = {"left",   "top",      "topleft",    "right",
                                 "bottom", "topright", "bottomleft", "bottomright"};
    int i = 0;
    for (const char* name : names) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".bmp"));
        if (!file.open(QIODevice::WriteOnly)) continue;
        switch (i++ % 4) {
            case 0:
                file.write(huge);
                file.resize(54 + qint64(60000) * 20000);
                break;
            case 1:
                break;
            case 2:
                file.write(huge.left(30));
                break;
            default:
                file.write("not a bitmap");
        }
    }
}

// A skin folder whose "topleft" is the built-in one (an empty size), or an
// uncompressed 24-bit bitmap of the given size in the key colour with a dark
// inside.
void WriteSkinWithCorner(const QString& folder, QSize size) {
    QFile file(folder + QStringLiteral("/topleft.bmp"));
    if (!file.open(QIODevice::WriteOnly)) return;
    if (size.isEmpty()) {
        QFile builtIn(QStringLiteral(":/skin/topleft.bmp"));
        if (builtIn.open(QIODevice::ReadOnly)) file.write(builtIn.readAll());
        return;
    }
    QImage corner(size, QImage::Format_RGB32);
    corner.fill(QColor(0x32, 0x3B, 0x45));
    corner.setPixelColor(0, 0, QColor(255, 0, 255));
    corner.save(&file, "BMP");
}

// A change of skin of an 870 x 546 window and the events it posts: every
// piece read again, the frame composed and its shape cut, all of it while
// the window answers nothing else. The folder is given with and without a
// trailing slash in turns, so that each change reads the skin anew.
void SkinChange(benchmark::State& state, QSize corner) {
    QTemporaryDir folder;
    WriteSkinWithCorner(folder.path(), corner);
    SkinnedWindow window(870, 546);
    QStringList messages;
    window.skinner->errorMessage = [&messages](const QString&, const QString& text) {
        messages << text;
    };
    bool slash = false;
    for (auto _ : state) {
        const QString dir = folder.path() + (slash ? QStringLiteral("/") : QString());
        slash = !slash;
        window.skinner->setSkinDir(dir);
        QCoreApplication::processEvents();
    }
    state.counters["messages"] = static_cast<double>(messages.size());
}

// Floor: the same change to a skin with the built-in corner; no large bitmap to refuse.
void BM_SkinChangeBuiltInCorner(benchmark::State& state) { SkinChange(state, {}); }

// 4096 x 4096 (48 MiB): inside the sizes the loader reads, larger than any
// window the frame draws, so refused from its header.
void BM_SkinChangeLargeCorner(benchmark::State& state) { SkinChange(state, {4096, 4096}); }

// Corners the frame takes: 2160 x 2160 (14 MB) and the largest, 3840 x 2160
// (25 MB), the size of the largest window.
void BM_SkinChangeAcceptedCorner(benchmark::State& state) {
    SkinChange(state, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
}

// A repaint of an 870 x 546 window under that skin, until painted: the frame
// comes from the built-in stand-ins cached at the skin change, and no piece is
// read again ("piece_reads" counts reads during the timed repaints).
void BM_RepaintWithBadSkin(benchmark::State& state) {
    QTemporaryDir folder;
    WriteBadSkin(folder.path());
    SkinnedWindow window(870, 546);
    window.skinner->errorMessage = [](const QString&, const QString&) {};
    window.skinner->setSkinDir(folder.path());
    const int reads = window.skinner->PieceReads();
    for (auto _ : state)
        bench::RunUntilPainted(&window.owner, [&window] { window.owner.update(); });
    state.counters["piece_reads"] = window.skinner->PieceReads() - reads;
}

// Floor: the same repaint with the built-in skin; no stand-in for a refused piece.
void BM_RepaintBuiltInSkin(benchmark::State& state) {
    SkinnedWindow window(870, 546);
    for (auto _ : state)
        bench::RunUntilPainted(&window.owner, [&window] { window.owner.update(); });
}

// Floor: the same borderless window repainted; no frame drawn, no shape to clip to.
void BM_RepaintPlainWindow(benchmark::State& state) {
    QWidget owner;
    owner.setWindowFlag(Qt::FramelessWindowHint);
    owner.resize(870, 546);
    bench::RunUntilPainted(&owner, [&owner] { owner.show(); });
    for (auto _ : state) bench::RunUntilPainted(&owner, [&owner] { owner.update(); });
}

// The paint alone, without the trip to the window system: the window drawn
// into an image of its size, with its frame and without one.
void PaintIntoImage(benchmark::State& state, QWidget& owner) {
    QImage image(owner.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        owner.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintFramedWindow(benchmark::State& state) {
    SkinnedWindow window(870, 546);
    const int compositions = window.skinner->Compositions();
    PaintIntoImage(state, window.owner);
    state.counters["compositions"] = window.skinner->Compositions() - compositions;
}

// Floor: the same window painted into the image; no frame drawn, no shape to clip to.
void BM_PaintPlainWindow(benchmark::State& state) {
    QWidget owner;
    owner.setWindowFlag(Qt::FramelessWindowHint);
    owner.resize(870, 546);
    bench::RunUntilPainted(&owner, [&owner] { owner.show(); });
    PaintIntoImage(state, owner);
}

// The same window cut to the frame's shape: what the shape alone costs a
// paint, since Qt clips all painting to it.
void BM_PaintPlainShapedWindow(benchmark::State& state) {
    const SkinnedWindow framed(870, 546);
    QWidget owner;
    owner.setWindowFlag(Qt::FramelessWindowHint);
    owner.resize(870, 546);
    owner.setMask(SkinnedFrame::BuildSkinRegion(framed.skinner->FrameImage()));
    bench::RunUntilPainted(&owner, [&owner] { owner.show(); });
    PaintIntoImage(state, owner);
}

}  // namespace

BENCHMARK(BM_SkinChangeBuiltInCorner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SkinChangeLargeCorner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SkinChangeAcceptedCorner)
    ->Args({2160, 2160})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RepaintWithBadSkin)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintBuiltInSkin)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintPlainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintFramedWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPlainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPlainShapedWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSkinRegion)->Args({870, 546})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSkinRegion_ImageCopyFloor)
    ->Args({870, 546})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRefreshSkin)
    ->Args({870, 546})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FullRefreshSkin_ShapeFloor)
    ->Args({870, 546})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
