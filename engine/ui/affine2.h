// affine2.h: a 2D affine map (linear part and translation) for placing interface elements.
//
// An element's map takes points of its own frame (reference pixels, origin at its pivot, y up) to
// window pixels (y down). Maps compose parent * child, as transforms do.
// Depends on: engine/core/math.h.
#pragma once

#include <cmath>
#include <optional>

#include "engine/core/math.h"

namespace engine::ui {

struct Affine2 {
    Vec2 xAxis{1, 0};  // image of (1, 0) without translation
    Vec2 yAxis{0, 1};  // image of (0, 1) without translation
    Vec2 origin{0, 0};

    Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    Vec2 applyLinear(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }

    Affine2 operator*(const Affine2& child) const {
        return {applyLinear(child.xAxis), applyLinear(child.yAxis), apply(child.origin)};
    }

    // The point of this map's frame that lands on `p`; none when the map collapses an axis.
    std::optional<Vec2> inverseApply(Vec2 p) const {
        const float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (!(std::fabs(det) > 1e-12f)) return std::nullopt;
        const Vec2 d = p - origin;
        return Vec2{(d.x * yAxis.y - yAxis.x * d.y) / det, (xAxis.x * d.y - d.x * xAxis.y) / det};
    }

    // True when the frame's axes stay along the window's axes (no rotation or shear).
    bool axisAligned() const { return std::fabs(xAxis.y) < 1e-6f && std::fabs(yAxis.x) < 1e-6f; }

    static Affine2 translation(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
};

}  // namespace engine::ui
