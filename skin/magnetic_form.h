#pragma once

#include <functional>

#include "core/frame_rules.h"

class QObject;

// Option holders and event types of the skinned frame. All three are plain
// values: assigning a whole object copies its settings.

// Snapping margins in screen pixels; an edge snaps when Min < d < Max, d being
// its distance from the screen's edge (positive inside the screen).
struct SnapDistances {
    bool enabled = true;
    int leftMin = -5;
    int leftMax = 10;
    int rightMin = -5;
    int rightMax = 10;
    int topMin = -5;
    int topMax = 10;
    int bottomMin = -5;
    int bottomMax = 10;

    core::SnapMargins rules() const {
        return {enabled,  leftMin,  leftMax,   topMin,   topMax,
                rightMin, rightMax, bottomMin, bottomMax};
    }
};

// Width, height and their ratio, kept in step by the setters. Stored with the
// window's settings but never enforced by the move or size rules.
class SizeRatio {
public:
    bool enabled = false;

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
    bool enabled = false;
    SizeRatio ratio;
    int borderWidth = 5;
};

// Rectangles given to OnMoving are half-open screen rectangles (left, top,
// right, bottom); the handler may change the one it is given.
using ScreenRect = core::ScreenRect;
using MovingHandler = std::function<void(QObject* sender, ScreenRect& rect)>;
using ResizeHandler = std::function<void(QObject* sender)>;
