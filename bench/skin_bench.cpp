// The skinned frame: cutting the window's shape out of the frame image, and a
// full refresh, at the window's own size and at a full-HD size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "bench/bench_support.h"
#include "skin/Skinner.h"

namespace {

// A borderless window of the given size with its frame composed.
struct SkinnedWindow {
    QWidget owner;
    TSkinner* skinner;

    SkinnedWindow(int width, int height) {
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.resize(width, height);
        skinner = new TSkinner(&owner);
        bench::RunUntilPainted(&owner, [this] { owner.show(); });
        skinner->RefreshSkin(true);
    }
};

void BM_BuildSkinRegion(benchmark::State& state) {
    SkinnedWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QImage& frame = window.skinner->FrameImage();
    for (auto _ : state) benchmark::DoNotOptimize(TSkinner::BuildSkinRegion(frame));
}

// The floor: a plain copy of the same image.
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

}  // namespace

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
