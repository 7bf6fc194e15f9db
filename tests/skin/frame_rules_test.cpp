#include "core/frame_rules.h"

#include <gtest/gtest.h>

#include <ostream>

using core::FrameHitTest;
using core::HitCode;
using core::HitTestOptions;
using core::ScreenRect;
using core::SnapMargins;
using core::SnapMovingRect;
using core::SnapReachingRect;
using core::SnapScreen;

namespace core {
void PrintTo(const ScreenRect& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
}  // namespace core

namespace {

ScreenRect At(int left, int top, int w, int h) { return {left, top, left + w, top + h}; }

// ---- Snapping while moving -------------------------------------------------

// A 1920 x 1080 screen whose work area is 1040 high (taskbar at the bottom).
constexpr SnapScreen kScreen{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
constexpr int kW = 870;
constexpr int kH = 546;

struct SnapCase {
    const char* name;
    ScreenRect proposed;
    int w, h;
    bool marginsEnabled;
    bool alwaysOnScreen;
    ScreenRect expected;
};

std::ostream& operator<<(std::ostream& os, const SnapCase& c) { return os << c.name; }

class SnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, MovesTheProposedRectangle) {
    const SnapCase& c = GetParam();
    SnapMargins margins;  // -5 / 10 on every side
    margins.enabled = c.marginsEnabled;
    ScreenRect r = c.proposed;
    SnapMovingRect(r, c.w, c.h, kScreen, margins, c.alwaysOnScreen);
    EXPECT_EQ(r, c.expected);
}

// Bottom edges: the top is chosen so that the bottom is the value named.
ScreenRect Bottom(int left, int bottom) { return At(left, bottom - kH, kW, kH); }
ScreenRect Right(int right, int top) { return At(right - kW, top, kW, kH); }

INSTANTIATE_TEST_SUITE_P(
    Edges, SnapTest,
    testing::Values(
        // left edge, margins (-5, 10) excluded at both ends
        SnapCase{"left_9_snaps", At(9, 100, kW, kH), kW, kH, true, true, At(0, 100, kW, kH)},
        SnapCase{"left_minus4_snaps", At(-4, 100, kW, kH), kW, kH, true, false, At(0, 100, kW, kH)},
        SnapCase{"left_10_stays", At(10, 100, kW, kH), kW, kH, true, true, At(10, 100, kW, kH)},
        SnapCase{"left_minus5_clamped_on_screen", At(-5, 100, kW, kH), kW, kH, true, true,
                 At(0, 100, kW, kH)},
        SnapCase{"left_minus5_free_off_screen", At(-5, 100, kW, kH), kW, kH, true, false,
                 At(-5, 100, kW, kH)},
        // top edge
        SnapCase{"top_9_snaps", At(100, 9, kW, kH), kW, kH, true, true, At(100, 0, kW, kH)},
        SnapCase{"top_10_stays", At(100, 10, kW, kH), kW, kH, true, true, At(100, 10, kW, kH)},
        SnapCase{"top_minus30_clamped", At(100, -30, kW, kH), kW, kH, true, true,
                 At(100, 0, kW, kH)},
        // bottom edge against the work area's height 1040
        SnapCase{"bottom_1031_snaps", Bottom(100, 1031), kW, kH, true, true, Bottom(100, 1040)},
        SnapCase{"bottom_1044_snaps", Bottom(100, 1044), kW, kH, true, false, Bottom(100, 1040)},
        SnapCase{"bottom_1030_stays", Bottom(100, 1030), kW, kH, true, true, Bottom(100, 1030)},
        SnapCase{"bottom_1045_clamped", Bottom(100, 1045), kW, kH, true, true, Bottom(100, 1040)},
        SnapCase{"bottom_1045_free", Bottom(100, 1045), kW, kH, true, false, Bottom(100, 1045)},
        // right edge against the full screen width 1920
        SnapCase{"right_1911_snaps", Right(1911, 100), kW, kH, true, true, Right(1920, 100)},
        SnapCase{"right_1910_stays", Right(1910, 100), kW, kH, true, true, Right(1910, 100)},
        SnapCase{"right_1924_snaps", Right(1924, 100), kW, kH, true, false, Right(1920, 100)},
        SnapCase{"right_1925_clamped", Right(1925, 100), kW, kH, true, true, Right(1920, 100)},
        SnapCase{"right_1925_free", Right(1925, 100), kW, kH, true, false, Right(1925, 100)},
        // margins off: clamping only, or nothing at all
        SnapCase{"no_margins_no_snap", At(9, 9, kW, kH), kW, kH, false, true, At(9, 9, kW, kH)},
        SnapCase{"no_margins_clamps", At(-4, -4, kW, kH), kW, kH, false, true, At(0, 0, kW, kH)},
        SnapCase{"free_movement", At(-300, -200, kW, kH), kW, kH, false, false,
                 At(-300, -200, kW, kH)},
        // opposite rules: the later one wins, but a window larger than the
        // work area keeps its strip's top-left on it; the rest hangs off
        SnapCase{"taller_than_work_area", At(100, -10, kW, 1100), kW, 1100, true, true,
                 At(100, 0, kW, 1100)},
        SnapCase{"wider_than_screen", At(-10, 100, 2000, kH), 2000, kH, true, true,
                 At(0, 100, 2000, kH)},
        SnapCase{"taller_snapped_by_margin_only", At(100, -57, kW, 1100), kW, 1100, true, false,
                 At(100, 0, kW, 1100)},
        SnapCase{"taller_moved_freely", At(100, -300, kW, 1100), kW, 1100, false, false,
                 At(100, -300, kW, 1100)},
        // a corner: two rules apply independently
        SnapCase{"bottom_right_corner", At(1920 - kW + 3, 1040 - kH + 3, kW, kH), kW, kH, true,
                 true, At(1920 - kW, 1040 - kH, kW, kH)}),
    [](const testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

// The rules place the window by its own size, not by the proposed rectangle's.
TEST(Snap, UsesTheWindowSizeNotTheProposedOne) {
    ScreenRect r{3, 3, 3 + 100, 3 + 50};
    SnapMovingRect(r, kW, kH, kScreen, SnapMargins{}, true);
    EXPECT_EQ(r, At(0, 0, kW, kH));
}

// ---- Moves that reach every part of the window ----------------------------------

class ReachTest : public testing::TestWithParam<SnapCase> {};

// A move with Alt or by the keyboard: a window larger than the work area may
// go up or left until its far edge meets the work area's, never further; a
// window that fits is snapped as by its strip.
TEST_P(ReachTest, LetsTheFarPartOfALargeWindowComeIntoView) {
    const SnapCase& c = GetParam();
    SnapMargins margins;
    margins.enabled = c.marginsEnabled;
    ScreenRect r = c.proposed;
    SnapReachingRect(r, c.w, c.h, kScreen, margins, c.alwaysOnScreen);
    EXPECT_EQ(r, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, ReachTest,
    testing::Values(
        // 1100 high on a work area 1040 high: the top may go from 0 up to -60
        SnapCase{"taller_moved_up", At(100, -30, kW, 1100), kW, 1100, true, true,
                 At(100, -30, kW, 1100)},
        SnapCase{"taller_bottom_meets_work_area", At(100, -60, kW, 1100), kW, 1100, true, true,
                 At(100, -60, kW, 1100)},
        SnapCase{"taller_no_further", At(100, -400, kW, 1100), kW, 1100, true, true,
                 At(100, -60, kW, 1100)},
        SnapCase{"taller_not_below_the_top", At(100, 50, kW, 1100), kW, 1100, true, true,
                 At(100, 0, kW, 1100)},
        SnapCase{"taller_free_within_reach", At(100, -3, kW, 1100), kW, 1100, true, false,
                 At(100, -3, kW, 1100)},
        SnapCase{"taller_free_beyond_reach", At(100, -300, kW, 1100), kW, 1100, false, false,
                 At(100, -300, kW, 1100)},
        // 2000 wide on a screen 1920 wide: the left may go from 0 to -80
        SnapCase{"wider_moved_left", At(-50, 100, 2000, kH), 2000, kH, true, true,
                 At(-50, 100, 2000, kH)},
        SnapCase{"wider_no_further", At(-500, 100, 2000, kH), 2000, kH, true, true,
                 At(-80, 100, 2000, kH)},
        // both sides larger
        SnapCase{"both_larger", At(-500, -500, 2000, 1100), 2000, 1100, true, true,
                 At(-80, -60, 2000, 1100)},
        // a window that fits snaps and stays on the work area as before
        SnapCase{"fitting_snaps", At(9, 9, kW, kH), kW, kH, true, true, At(0, 0, kW, kH)},
        SnapCase{"fitting_kept_on", At(-40, -40, kW, kH), kW, kH, true, true, At(0, 0, kW, kH)}),
    [](const testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

// ---- Several screens and small screens ----------------------------------------

// Two screens side by side: a 1920 x 1080 one on the left and, right of it, a
// 1280 x 1024 one whose top bar takes 30 and bottom bar 40 rows.
constexpr SnapScreen kLeftScreen{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
constexpr SnapScreen kRightScreen{{1920, 0, 3200, 1024}, {1920, 30, 3200, 984}};
// 640 x 480 with a 24-row bar along the top.
constexpr SnapScreen kSmallScreen{{0, 0, 640, 480}, {0, 24, 640, 480}};

struct ScreenSnapCase {
    const char* name;
    SnapScreen screen;
    ScreenRect proposed;
    bool alwaysOnScreen;
    ScreenRect expected;
};

std::ostream& operator<<(std::ostream& os, const ScreenSnapCase& c) { return os << c.name; }

class ScreenSnapTest : public testing::TestWithParam<ScreenSnapCase> {};

TEST_P(ScreenSnapTest, MeasuresFromTheScreenThatHoldsThePointer) {
    const ScreenSnapCase& c = GetParam();
    ScreenRect r = c.proposed;
    SnapMovingRect(r, c.proposed.width(), c.proposed.height(), c.screen, SnapMargins{},
                   c.alwaysOnScreen);
    EXPECT_EQ(r, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenSnapTest,
    testing::Values(
        // on the left screen, crossing the seam is held at its right edge
        ScreenSnapCase{"left_screen_holds_right_edge", kLeftScreen, At(1500, 100, kW, kH), true,
                       At(1920 - kW, 100, kW, kH)},
        // on the right screen: the rules measure from its own edges
        ScreenSnapCase{"right_screen_free_in_middle", kRightScreen, At(2100, 300, kW, kH), true,
                       At(2100, 300, kW, kH)},
        ScreenSnapCase{"right_screen_left_margin", kRightScreen, At(1927, 300, kW, kH), true,
                       At(1920, 300, kW, kH)},
        ScreenSnapCase{"right_screen_pulled_onto_it", kRightScreen, At(1500, 300, kW, kH), true,
                       At(1920, 300, kW, kH)},
        ScreenSnapCase{"right_screen_top_edge", kRightScreen, At(2100, 6, kW, kH), true,
                       At(2100, 0, kW, kH)},
        ScreenSnapCase{"right_screen_bottom_bar", kRightScreen, At(2100, 984 - kH + 4, kW, kH),
                       true, At(2100, 984 - kH, kW, kH)},
        ScreenSnapCase{"right_screen_right_edge", kRightScreen, At(3200 - kW + 3, 300, kW, kH),
                       true, At(3200 - kW, 300, kW, kH)},
        ScreenSnapCase{"right_screen_free_off", kRightScreen, At(1800, -50, kW, kH), false,
                       At(1800, -50, kW, kH)},
        // a window larger than the small screen's work area: the strip's
        // top-left stays on the work area, below the top bar
        ScreenSnapCase{"small_screen_larger_window", kSmallScreen, At(-82, -30, 804, 540), true,
                       At(0, 24, 804, 540)},
        ScreenSnapCase{"small_screen_dragged_down_right", kSmallScreen, At(200, 100, 804, 540),
                       true, At(0, 24, 804, 540)},
        ScreenSnapCase{"small_screen_fitting_window", kSmallScreen, At(-20, -20, 400, 300), true,
                       At(0, 0, 400, 300)}),
    [](const testing::TestParamInfo<ScreenSnapCase>& info) {
        return std::string(info.param.name);
    });

struct PlacementCase {
    const char* name;
    SnapScreen screen;
    int w, h;
    core::ScreenPoint centredOnWorkArea;
    core::ScreenPoint centredOnScreen;
};

std::ostream& operator<<(std::ostream& os, const PlacementCase& c) { return os << c.name; }

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, CentresOnTheWindowsOwnScreen) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(core::CentredOnWorkArea(c.w, c.h, c.screen), c.centredOnWorkArea);
    EXPECT_EQ(core::CentredOnScreen(c.w, c.h, c.screen), c.centredOnScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    testing::Values(
        // work-area size measured from the screen's corner; whole screen at start
        PlacementCase{"single_screen", kLeftScreen, kW, kH, {525, 247}, {525, 267}},
        PlacementCase{"odd_sizes_truncate", kLeftScreen, 871, 547, {524, 246}, {524, 266}},
        PlacementCase{"second_screen", kRightScreen, kW, kH, {1920 + 205, 204}, {1920 + 205, 239}},
        // larger than the work area: top-left on the work area, never negative
        PlacementCase{"small_screen", kSmallScreen, 804, 540, {0, 24}, {0, 24}},
        PlacementCase{"small_screen_taller_only", kSmallScreen, 600, 470, {20, 24}, {20, 24}},
        PlacementCase{"small_screen_fits", kSmallScreen, 400, 300, {120, 78}, {120, 90}},
        PlacementCase{"second_screen_too_wide", kRightScreen, 1400, 500, {1920, 227}, {1920, 262}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// ---- A window opened beside another ---------------------------------------------

// The chart window's sizes and gap: 900 x 660 at the start, 520 x 420 at least.
constexpr core::WindowSizes kBesideSizes{900, 660, 520, 420};
constexpr int kGap = 8;
// 1920 x 1080 with a 24-row bar along the top.
constexpr SnapScreen kTopBarScreen{{0, 0, 1920, 1080}, {0, 24, 1920, 1080}};

struct BesideCase {
    const char* name;
    ScreenRect work;
    ScreenRect owner;
    ScreenRect expected;
};

std::ostream& operator<<(std::ostream& os, const BesideCase& c) { return os << c.name; }

class BesideTest : public testing::TestWithParam<BesideCase> {};

TEST_P(BesideTest, OpensRightLeftOrBelowWhereThereIsRoom) {
    const BesideCase& c = GetParam();
    EXPECT_EQ(core::PlacedBeside(c.owner, kBesideSizes, c.work, kGap), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BesideTest,
    testing::Values(
        // right first, the tops aligned, at the start size
        BesideCase{"right", kLeftScreen.work, At(100, 100, kW, kH), At(978, 100, 900, 660)},
        BesideCase{"right_before_left", kLeftScreen.work, At(600, 100, 600, 400),
                   At(1208, 100, 712, 660)},
        // cut to the room, down to the least width and not below it
        BesideCase{"right_cut_to_least_width", kLeftScreen.work, At(522, 100, kW, kH),
                   At(1400, 100, 520, 660)},
        BesideCase{"right_one_short_of_least_width", kLeftScreen.work, At(523, 100, kW, kH),
                   At(510, 190, 900, 660)},
        // left when the right has no room, before below
        BesideCase{"left", kLeftScreen.work, At(1000, 100, kW, kH), At(92, 100, 900, 660)},
        BesideCase{"left_before_below", kLeftScreen.work, At(1100, 0, 800, 300),
                   At(192, 0, 900, 660)},
        BesideCase{"left_cut_to_room", kLeftScreen.work, At(700, 100, kW, kH),
                   At(0, 100, 692, 660)},
        // below when neither side has room: the lefts aligned, cut to the room
        BesideCase{"below_on_second_screen", kRightScreen.work, At(2120, 30, kW, 400),
                   At(2120, 438, 900, 546)},
        BesideCase{"below_moved_onto_work_area", kRightScreen.work, At(2380, 30, 800, 400),
                   At(2300, 438, 900, 546)},
        // nowhere: over it, in the middle of the work area at the start size
        BesideCase{"nowhere_centred", kLeftScreen.work, At(525, 247, kW, kH),
                   At(510, 190, 900, 660)},
        BesideCase{"nowhere_small_screen_top_left_kept", kSmallScreen.work, At(0, 24, 804, 540),
                   At(0, 24, 900, 660)},
        // the top moved so that the window stays on the work area
        BesideCase{"top_moved_up", kLeftScreen.work, At(100, 600, kW, 400), At(978, 380, 900, 660)},
        BesideCase{"top_below_bar", kTopBarScreen.work, At(100, 0, kW, kH), At(978, 24, 900, 660)},
        // an owner partly off its screen leaves more room on the far side
        BesideCase{"owner_off_left", kLeftScreen.work, At(-400, 200, kW, kH),
                   At(478, 200, 900, 660)},
        BesideCase{"owner_off_right", kLeftScreen.work, At(1500, 200, kW, kH),
                   At(592, 200, 900, 660)},
        BesideCase{"owner_off_top", kLeftScreen.work, At(300, -200, kW, kH), At(1178, 0, 742, 660)},
        BesideCase{"owner_mostly_above", kRightScreen.work, At(2100, -530, kW, kH),
                   At(2100, 30, 900, 660)},
        BesideCase{"owner_across_seam", kRightScreen.work, At(1700, 100, kW, kH),
                   At(2578, 100, 622, 660)}),
    [](const testing::TestParamInfo<BesideCase>& info) { return std::string(info.param.name); });

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// For an owner anywhere on the screen or off it: the window lies on
// the work area, at least at its least size and at most at its start size,
// and keeps the gap to the owner, or it lies where no side has room.
TEST(Beside, NeverOverlapsTheOwnerWhileASideHasRoom) {
    const SnapScreen screens[] = {kLeftScreen, kRightScreen, kTopBarScreen};
    const ScreenRect owners[] = {At(0, 0, kW, kH), At(0, 0, 400, 300), At(0, 0, 1300, 900)};
    for (const SnapScreen& screen : screens) {
        const ScreenRect work = screen.work;
        const ScreenRect centred = At(work.left + (work.width() - 900) / 2,
                                      work.top + (work.height() - 660) / 2, 900, 660);
        for (const ScreenRect& size : owners) {
            for (int x = work.left - size.width() - 50; x < work.right + 50; x += 37) {
                for (int y = work.top - size.height() - 50; y < work.bottom + 50; y += 41) {
                    const ScreenRect owner = At(x, y, size.width(), size.height());
                    const ScreenRect r = core::PlacedBeside(owner, kBesideSizes, work, kGap);
                    SCOPED_TRACE(testing::Message() << "owner at " << x << "," << y);
                    ASSERT_TRUE(Inside(r, work));
                    ASSERT_GE(r.width(), kBesideSizes.minWidth);
                    ASSERT_LE(r.width(), kBesideSizes.startWidth);
                    ASSERT_GE(r.height(), kBesideSizes.minHeight);
                    ASSERT_LE(r.height(), kBesideSizes.startHeight);
                    const ScreenRect withGap{owner.left - kGap, owner.top - kGap,
                                             owner.right + kGap, owner.bottom + kGap};
                    if (Overlap(r, withGap)) {
                        ASSERT_EQ(r, centred);
                    }
                }
            }
        }
    }
}

// ---- Hit test -----------------------------------------------------------------

struct HitCase {
    const char* name;
    int x, y;
    bool resize;
    bool moveable;
    HitCode expected;
};

std::ostream& operator<<(std::ostream& os, const HitCase& c) { return os << c.name; }

class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, AnswersByBandAndStrip) {
    const HitCase& c = GetParam();
    HitTestOptions o;
    o.resizeEnabled = c.resize;
    o.borderWidth = 5;
    o.alwaysMoveable = c.moveable;
    o.captionHeight = 26;
    EXPECT_EQ(FrameHitTest(c.x, c.y, 870, 546, o), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, HitTest,
    testing::Values(
        // 870 x 546, border 5: left x 0-4, right x 865-869, top y 0-4, bottom y 542-545
        HitCase{"left_0", 0, 300, true, true, HitCode::Left},
        HitCase{"left_4", 4, 300, true, true, HitCode::Left},
        HitCase{"inside_5", 5, 300, true, true, HitCode::Client},
        HitCase{"inside_864", 864, 300, true, true, HitCode::Client},
        HitCase{"right_865", 865, 300, true, true, HitCode::Right},
        HitCase{"right_869", 869, 300, true, true, HitCode::Right},
        HitCase{"top_0", 300, 0, true, true, HitCode::Top},
        HitCase{"top_4", 300, 4, true, true, HitCode::Top},
        HitCase{"strip_5", 300, 5, true, true, HitCode::Caption},
        HitCase{"strip_25", 300, 25, true, true, HitCode::Caption},
        HitCase{"below_strip_26", 300, 26, true, true, HitCode::Client},
        HitCase{"inside_541", 300, 541, true, true, HitCode::Client},
        HitCase{"bottom_542", 300, 542, true, true, HitCode::Bottom},
        HitCase{"bottom_545", 300, 545, true, true, HitCode::Bottom},
        HitCase{"top_left", 4, 4, true, true, HitCode::TopLeft},
        HitCase{"bottom_left", 0, 542, true, true, HitCode::BottomLeft},
        HitCase{"top_right", 865, 0, true, true, HitCode::TopRight},
        HitCase{"bottom_right", 869, 545, true, true, HitCode::BottomRight},
        HitCase{"left_in_strip", 2, 10, true, true, HitCode::Left},
        // without sizing borders the strip reaches the edges
        HitCase{"no_resize_corner_is_strip", 0, 0, false, true, HitCode::Caption},
        HitCase{"no_resize_edge_is_client", 0, 300, false, true, HitCode::Client},
        // not moveable: no caption anywhere
        HitCase{"not_moveable_strip", 300, 10, true, false, HitCode::Client},
        HitCase{"not_moveable_band_stays", 300, 2, true, false, HitCode::Top}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// A point answered by a child window is not the owner's surface.
TEST(HitTest, KeepsAnswerThatIsNotClient) {
    HitTestOptions o;
    o.captionHeight = 26;
    EXPECT_EQ(FrameHitTest(300, 10, 870, 546, o, HitCode::Caption), HitCode::Caption);
    EXPECT_EQ(FrameHitTest(300, 10, 870, 546, o, HitCode::Right), HitCode::Right);
}

}  // namespace
