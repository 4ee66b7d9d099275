// text_layout.h: breaking text into lines and placing its glyphs in a box.
//
// Works in "glyph pixels": the pixels of the size the glyphs are rasterised at, measured from the
// box's top-left corner with y down. Widths come from the font's advances in em, so a layout can be
// measured at any size without rasterising. Lines break at line feeds and, when wrapping, at
// spaces (a word wider than the box stays whole on its own line); spaces at a break belong to
// neither line. Shrinking to fit picks the largest whole pixel size, up to the one asked for, at
// which every line is as narrow as the box and the lines together are no taller; when even one
// pixel is too big, one pixel it is.
// Depends on: font.h, label.h.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/label.h"

namespace engine::ui {

struct TextStyle {
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool shrinkToFit = true;
    int minPixelSize = 1;  // shrinking to fit stops here (the text may then pass its box)
};

struct PlacedGlyph {
    uint32_t glyphIndex = 0;
    float penX = 0;      // glyph pixels from the box's left edge
    float baseline = 0;  // glyph pixels from the box's top edge, downwards
};

struct TextBlock {
    int pixelSize = 0;
    std::vector<PlacedGlyph> glyphs;  // characters that draw something (no spaces or controls)
    int lineCount = 0;
    float width = 0;   // the widest line, glyph pixels
    float height = 0;  // top of the first line to the lowest descent of the last, glyph pixels
};

// A line: the code points [begin, end) of the text and its width in em (trailing spaces excluded).
struct TextLine {
    size_t begin = 0, end = 0;
    float width = 0;
};

// Breaks the text into lines no wider than maxWidth em where the spaces allow (infinity: at line
// feeds only). `advances` holds each code point's advance in em.
std::vector<TextLine> breakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth);

// Lays the text out in a box of boxWidth x boxHeight glyph pixels at pixelSize, or with
// shrinkToFit at the largest size up to pixelSize at which it fits.
TextBlock layoutText(Font& font, std::u32string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                     int pixelSize);

}  // namespace engine::ui
