// label.h: a line or block of UTF-8 text on the interface.
//
// The text is drawn inside the element's rectangle (UiRect) with the given alignment, in the
// interface's font (DejaVu Sans, found through fontconfig). Lines break at line feeds and, with
// wrap, at spaces where the next word would pass the right edge; a single word wider than the box
// stays whole. With shrinkToFit the font size is reduced as far as needed for the text to stay
// inside its box, so long German or Russian texts do not spill out. Labels that share a sizeGroup
// (other than 0) shrink together: when one of them must shrink to fit, the others are drawn no
// larger than it, so that the names of a list or the captions of a row of buttons do not each
// shrink to a size of their own (one that asks for less keeps its size). A character the font lacks is
// drawn as the font's box for missing characters; bytes that are not valid UTF-8 draw as U+FFFD.
// Depends on: engine/core/component.h.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class Label : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 32;  // reference pixels
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool shrinkToFit = true;
    bool wrap = true;   // break lines at spaces to fit the width
    int sizeGroup = 0;  // 0: its size is its own
};

}  // namespace engine::ui
