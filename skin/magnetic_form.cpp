#include "skin/magnetic_form.h"

#include <cmath>

void SizeRatio::setWidth(int v) {
    width_ = v;
    aspectRatio_ = height_ != 0 ? static_cast<float>(v) / static_cast<float>(height_) : 0.0f;
}

void SizeRatio::setHeight(int v) {
    height_ = v;
    aspectRatio_ = v != 0 ? static_cast<float>(width_) / static_cast<float>(v) : 0.0f;
}

void SizeRatio::setAspectRatio(float a) {
    aspectRatio_ = a;
    width_ = 100;
    // Integer part of 100 / a. A ratio so small that the height would not fit an
    // int gives the int's limit, and NaN gives 0, rather than undefined behaviour.
    if (a == 0.0f || std::isnan(a)) {
        height_ = 0;
    } else {
        const double h = 100.0 / static_cast<double>(a);
        if (h >= 2147483647.0)
            height_ = 2147483647;
        else if (h <= -2147483648.0)
            height_ = -2147483647 - 1;
        else
            height_ = static_cast<int>(h);
    }
}
