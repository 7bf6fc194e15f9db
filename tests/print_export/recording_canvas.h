#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/print_layout.h"

// One text written on a page, with the font height in force.
struct TextOp {
    int page;
    int x;
    int y;
    int fontHeight;
    std::string text;
};

struct LineOp {
    int page;
    int x1, y1, x2, y2;
    int penWidth;
};

// Records what a layout draws. A text is 7 units wide per byte at any font
// height (odd widths show how the centring halves); with `scaledWidths` its
// width follows the font height instead, 7 a byte at a height of 36.
class RecordingCanvas : public core::PrintCanvas {
public:
    static int WidthOf(std::string_view text) { return 7 * static_cast<int>(text.size()); }

    void SetFontHeight(int height) override { fontHeight_ = height; }
    int TextWidth(std::string_view text) override {
        return scaledWidths ? static_cast<int>(text.size()) * 7 * fontHeight_ / 36 : WidthOf(text);
    }
    void DrawText(int x, int y, std::string_view text) override {
        texts.push_back({page, x, y, fontHeight_, std::string(text)});
    }
    void SetPenWidth(int width) override { penWidth_ = width; }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        lines.push_back({page, x1, y1, x2, y2, penWidth_});
    }
    bool NewPage() override {
        if (page == failOnPage) return false;
        ++page;
        return true;
    }

    std::vector<TextOp> TextsOn(int p) const {
        std::vector<TextOp> found;
        for (const TextOp& t : texts) {
            if (t.page == p) found.push_back(t);
        }
        return found;
    }

    int page = 1;
    int failOnPage = 0;         // NewPage fails when called on this page
    bool scaledWidths = false;  // widths follow the font height
    std::vector<TextOp> texts;
    std::vector<LineOp> lines;

private:
    int fontHeight_ = 0;
    int penWidth_ = 0;
};
