#include "core/frame_rules.h"

#include <algorithm>

namespace core {

HitCode FrameHitTest(int x, int y, int clientWidth, int clientHeight, const HitTestOptions& options,
                     HitCode start) {
    HitCode answer = start;
    if (options.resizeEnabled) {
        const int b = options.borderWidth;
        const bool nearLeft = x < b;
        const bool nearTop = y < b;
        const bool nearRight = x >= clientWidth - b;
        // Strict on purpose: the bottom band is one row narrower than the others.
        const bool nearBottom = y > clientHeight - b;
        if (nearLeft && nearTop)
            answer = HitCode::TopLeft;
        else if (nearLeft && nearBottom)
            answer = HitCode::BottomLeft;
        else if (nearLeft)
            answer = HitCode::Left;
        else if (nearRight && nearTop)
            answer = HitCode::TopRight;
        else if (nearRight && nearBottom)
            answer = HitCode::BottomRight;
        else if (nearRight)
            answer = HitCode::Right;
        else if (nearTop)
            answer = HitCode::Top;
        else if (nearBottom)
            answer = HitCode::Bottom;
    }
    if (answer == HitCode::Client && options.alwaysMoveable && y < options.captionHeight)
        answer = HitCode::Caption;
    return answer;
}

namespace {

// Where a window is larger than the work area along an axis and its leading
// edge lies before the work area's, that edge moves onto the work area.
void KeepLeadingEdgeOnWorkArea(int& position, int size, int workStart, int workSize) {
    if (size > workSize && position < workStart) position = workStart;
}

// The position nearest to `position` at which `size` lies between `from` and
// `to`; `from` where it is larger than that.
int MovedInside(int position, int size, int from, int to) {
    return std::max(from, std::min(position, to - size));
}

}  // namespace

void SnapMovingRect(ScreenRect& r, int windowWidth, int windowHeight, const SnapScreen& screen,
                    const SnapMargins& m, bool alwaysOnScreen) {
    // The rules work in the screen's own coordinates.
    const int ox = screen.screen.left;
    const int oy = screen.screen.top;
    ScreenRect p{r.left - ox, r.top - oy, r.right - ox, r.bottom - oy};
    const int sw = screen.screen.width();
    const int sh = screen.work.bottom - oy;
    if ((m.enabled && m.leftMin < p.left && p.left < m.leftMax) || (alwaysOnScreen && p.left < 0)) {
        p.left = 0;
        p.right = windowWidth;
    }
    if ((m.enabled && m.topMin < p.top && p.top < m.topMax) || (alwaysOnScreen && p.top < 0)) {
        p.top = 0;
        p.bottom = windowHeight;
    }
    const bool bottomRule =
        (m.enabled && sh - m.bottomMax < p.bottom && p.bottom < sh - m.bottomMin) ||
        (alwaysOnScreen && p.bottom > sh);
    if (bottomRule) {
        p.bottom = sh;
        p.top = sh - windowHeight;
    }
    const bool rightRule = (m.enabled && sw - m.rightMax < p.right && p.right < sw - m.rightMin) ||
                           (alwaysOnScreen && p.right > sw);
    if (rightRule) {
        p.right = sw;
        p.left = sw - windowWidth;
    }
    r = {p.left + ox, p.top + oy, p.right + ox, p.bottom + oy};
    if (alwaysOnScreen || rightRule) {
        KeepLeadingEdgeOnWorkArea(r.left, windowWidth, screen.work.left, screen.work.width());
        r.right = r.left + windowWidth;
    }
    if (alwaysOnScreen || bottomRule) {
        KeepLeadingEdgeOnWorkArea(r.top, windowHeight, screen.work.top, screen.work.height());
        r.bottom = r.top + windowHeight;
    }
}

void SnapReachingRect(ScreenRect& r, int windowWidth, int windowHeight, const SnapScreen& screen,
                      const SnapMargins& margins, bool alwaysOnScreen) {
    const ScreenRect proposed = r;
    SnapMovingRect(r, windowWidth, windowHeight, screen, margins, alwaysOnScreen);
    // Along a side larger than the work area: anywhere from the far edge on
    // the work area's far edge to the near edge on its near edge.
    const auto reach = [alwaysOnScreen](int proposedStart, int& start, int& end, int size,
                                        int workStart, int workSize) {
        if (size <= workSize) return;
        const int least = workStart + workSize - size;
        if (alwaysOnScreen)
            start = std::clamp(proposedStart, least, workStart);
        else if (proposedStart >= least && proposedStart <= workStart)
            start = proposedStart;
        end = start + size;
    };
    reach(proposed.left, r.left, r.right, windowWidth, screen.work.left, screen.work.width());
    reach(proposed.top, r.top, r.bottom, windowHeight, screen.work.top, screen.work.height());
}

ScreenPoint CentredOnWorkArea(int windowWidth, int windowHeight, const SnapScreen& s) {
    ScreenPoint p{s.screen.left + (s.work.width() - windowWidth) / 2,
                  s.screen.top + (s.work.height() - windowHeight) / 2};
    KeepLeadingEdgeOnWorkArea(p.x, windowWidth, s.work.left, s.work.width());
    KeepLeadingEdgeOnWorkArea(p.y, windowHeight, s.work.top, s.work.height());
    return p;
}

ScreenPoint CentredOnScreen(int windowWidth, int windowHeight, const SnapScreen& s) {
    ScreenPoint p{s.screen.left + std::max(0, (s.screen.width() - windowWidth) / 2),
                  s.screen.top + std::max(0, (s.screen.height() - windowHeight) / 2)};
    KeepLeadingEdgeOnWorkArea(p.x, windowWidth, s.work.left, s.work.width());
    KeepLeadingEdgeOnWorkArea(p.y, windowHeight, s.work.top, s.work.height());
    return p;
}

ScreenRect PlacedBeside(const ScreenRect& owner, const WindowSizes& sizes, const ScreenRect& work,
                        int gap) {
    // Beside the owner the window may take the work area's height, below it
    // the work area's width. The room on a side is the work area beyond the
    // owner and the gap: an owner partly off the work area leaves more.
    const int height = std::min(sizes.startHeight, work.height());
    if (height >= sizes.minHeight) {
        const int top = MovedInside(owner.top, height, work.top, work.bottom);
        const int rightFrom = std::max(owner.right + gap, work.left);
        const int rightRoom = work.right - rightFrom;
        if (rightRoom >= sizes.minWidth) {
            const int width = std::min(sizes.startWidth, rightRoom);
            return {rightFrom, top, rightFrom + width, top + height};
        }
        const int leftTo = std::min(owner.left - gap, work.right);
        const int leftRoom = leftTo - work.left;
        if (leftRoom >= sizes.minWidth) {
            const int width = std::min(sizes.startWidth, leftRoom);
            return {leftTo - width, top, leftTo, top + height};
        }
    }
    const int width = std::min(sizes.startWidth, work.width());
    if (width >= sizes.minWidth) {
        const int belowFrom = std::max(owner.bottom + gap, work.top);
        const int belowRoom = work.bottom - belowFrom;
        if (belowRoom >= sizes.minHeight) {
            const int left = MovedInside(owner.left, width, work.left, work.right);
            const int belowHeight = std::min(sizes.startHeight, belowRoom);
            return {left, belowFrom, left + width, belowFrom + belowHeight};
        }
    }
    const int left = MovedInside(work.left + (work.width() - sizes.startWidth) / 2,
                                 sizes.startWidth, work.left, work.right);
    const int top = MovedInside(work.top + (work.height() - sizes.startHeight) / 2,
                                sizes.startHeight, work.top, work.bottom);
    return {left, top, left + sizes.startWidth, top + sizes.startHeight};
}

}  // namespace core
