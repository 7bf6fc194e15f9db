#pragma once

// Pure rules of the skinned window frame: which part of the window a point is
// on, where a dragged window snaps to the screen's edges, and where a window
// is first placed.

namespace core {

// Half-open rectangle: left and top belong to it, right and bottom do not.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Hit-test answers, with the window system's numbering.
enum class HitCode {
    Client = 1,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

struct HitTestOptions {
    bool resizeEnabled = false;
    int borderWidth = 5;
    bool alwaysMoveable = true;
    int captionHeight = 20;
};

// What lies under the client point (x, y) of a window of clientWidth x
// clientHeight, starting from `start` (client for the window's own surface).
// Sizing bands come first, then the caption strip of captionHeight rows.
HitCode FrameHitTest(int x, int y, int clientWidth, int clientHeight, const HitTestOptions& options,
                     HitCode start = HitCode::Client);

// Snapping margins: an edge at distance d from the screen's edge (positive
// inside) snaps when min < d < max.
struct SnapMargins {
    bool enabled = true;
    int leftMin = -5, leftMax = 10;
    int topMin = -5, topMax = 10;
    int rightMin = -5, rightMax = 10;
    int bottomMin = -5, bottomMax = 10;
};

// The screen a rule measures against, and its work area (the screen less the
// task bar and similar bars), both in desktop coordinates.
struct SnapScreen {
    ScreenRect screen;
    ScreenRect work;
};

// Applies the left, top, bottom and right rules in that order to the proposed
// rectangle r of a window of windowWidth x windowHeight; a later rule wins
// over an earlier one on the opposite side. The rules measure from the
// screen's top-left corner: left and top from 0, right from the full screen
// width (SW), bottom from the work area's bottom (SH). A window larger than
// the work area keeps its top-left corner, and so its drag strip, on the work
// area instead of being pushed off its top or left by the bottom or right rule.
void SnapMovingRect(ScreenRect& r, int windowWidth, int windowHeight, const SnapScreen& screen,
                    const SnapMargins& margins, bool alwaysOnScreen);

// A move that may reach every part of the window (a drag with Alt held
// anywhere in it, or a move by the keyboard): the rules above, except that
// along a side where the window is larger than the work area it may also
// leave the work area's top or left by as much as it is larger, so that its
// bottom or right part comes into view; never further, so that it still
// spans the work area along that side. Along such a side it follows the move
// without snapping.
void SnapReachingRect(ScreenRect& r, int windowWidth, int windowHeight, const SnapScreen& screen,
                      const SnapMargins& margins, bool alwaysOnScreen);

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Re-centring: the work area's size, measured from the screen's top-left
// corner. Where the window is larger than the work area, its top-left corner
// stays on the work area and the rest hangs off the bottom or right.
ScreenPoint CentredOnWorkArea(int windowWidth, int windowHeight, const SnapScreen& screen);

// The first placement: the middle of the whole screen (bars included), never
// left of or above it, with the same rule for a window larger than the work area.
ScreenPoint CentredOnScreen(int windowWidth, int windowHeight, const SnapScreen& screen);

// The size a window opens at, and the least it may be cut down to.
struct WindowSizes {
    int startWidth = 0;
    int startHeight = 0;
    int minWidth = 0;
    int minHeight = 0;
};

// Where a window of `sizes` first opens beside the window `owner` (both frame
// rectangles in desktop coordinates), on the work area `work` of the owner's
// screen, so that both are seen at once: right of the owner, else left of it,
// else below it, `gap` away from it. A side has room when the window fits
// there at least at its least size; the window then takes its start size cut
// to that room and to the work area. Beside the owner its top is the owner's,
// below it its left is the owner's, each moved as little as keeps it on the
// work area. Where no side has room it lies over the owner, at its start
// size in the middle of the work area; a window larger than the work area
// keeps its top-left corner on it.
ScreenRect PlacedBeside(const ScreenRect& owner, const WindowSizes& sizes, const ScreenRect& work,
                        int gap);

}  // namespace core
