#include "core/frame_rules.h"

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

void SnapMovingRect(TRect& r, int windowWidth, int windowHeight, const SnapScreen& screen,
                    const SnapMargins& m, bool alwaysOnScreen) {
    const int sw = screen.width;
    const int sh = screen.workHeight;
    if ((m.enabled && m.leftMin < r.left && r.left < m.leftMax) || (alwaysOnScreen && r.left < 0)) {
        r.left = 0;
        r.right = windowWidth;
    }
    if ((m.enabled && m.topMin < r.top && r.top < m.topMax) || (alwaysOnScreen && r.top < 0)) {
        r.top = 0;
        r.bottom = windowHeight;
    }
    if ((m.enabled && sh - m.bottomMax < r.bottom && r.bottom < sh - m.bottomMin) ||
        (alwaysOnScreen && r.bottom > sh)) {
        r.bottom = sh;
        r.top = sh - windowHeight;
    }
    if ((m.enabled && sw - m.rightMax < r.right && r.right < sw - m.rightMin) ||
        (alwaysOnScreen && r.right > sw)) {
        r.right = sw;
        r.left = sw - windowWidth;
    }
}

}  // namespace core
