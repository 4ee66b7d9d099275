// plot.h: lines drawn across an element's rectangle: the traces of a chart, its limit lines and
// its markers.
//
// Each line is a polyline through points given in the rectangle's unit square (0,0 at the bottom
// left, 1,1 at the top right; points outside are drawn outside), `width` reference pixels thick,
// drawn in the order of `lines` after the element's image and before its label. A line of one
// point draws nothing. Whoever owns the plot rewrites the points as the data changes.
// Depends on: engine/core/component.h.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class Plot : public Component {
public:
    struct Line {
        std::vector<Vec2> points;
        Color color{1, 1, 1, 1};
        float width = 2;
    };
    std::vector<Line> lines;
};

}  // namespace engine::ui
