#pragma once

#include <functional>

#include "core/frame_rules.h"

class QObject;

// Option holders and event types of the skinned frame. All three are plain
// values: assigning a whole object copies its settings.

// Snapping margins in screen pixels; an edge snaps when Min < d < Max, d being
// its distance from the screen's edge (positive inside the screen).
struct SnapDistances {
    bool Enabled = true;
    int LeftMin = -5;
    int LeftMax = 10;
    int RightMin = -5;
    int RightMax = 10;
    int TopMin = -5;
    int TopMax = 10;
    int BottomMin = -5;
    int BottomMax = 10;

    core::SnapMargins rules() const {
        return {Enabled,  LeftMin,  LeftMax,   TopMin,   TopMax,
                RightMin, RightMax, BottomMin, BottomMax};
    }
};

// Width, height and their ratio, kept in step by the setters. Stored with the
// window's settings but never enforced by the move or size rules.
class SizeRatio {
public:
    bool Enabled = false;

    int Width() const { return width_; }
    int Height() const { return height_; }
    float AspectRatio() const { return aspectRatio_; }

    void setWidth(int v);
    void setHeight(int v);
    void setAspectRatio(float a);

private:
    int width_ = 0;
    int height_ = 0;
    float aspectRatio_ = 0;
};

// Resize options; the ratio is part of the object and copied with it.
struct ResizeOptions {
    bool Enabled = false;
    SizeRatio Ratio;
    int BorderWidth = 5;
};

// Rectangles given to OnMoving are half-open screen rectangles (left, top,
// right, bottom); the handler may change the one it is given.
using ScreenRect = core::ScreenRect;
using MovingHandler = std::function<void(QObject* Sender, ScreenRect& rect)>;
using ResizeHandler = std::function<void(QObject* Sender)>;
