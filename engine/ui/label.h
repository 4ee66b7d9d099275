// label.h: a line or block of UTF-8 text on the interface.
//
// The text is drawn inside the element's rectangle (UiRect) with the given alignment. With
// shrinkToFit the font size is reduced as far as needed for the text to stay inside its box, so
// long German or Russian texts do not spill out.
// Depends on: engine/core/component.h.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };

class Label : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 32;  // reference pixels
    TextAlign align = TextAlign::Center;
    bool shrinkToFit = true;
    bool wrap = true;  // break lines at spaces to fit the width
};

}  // namespace engine::ui
