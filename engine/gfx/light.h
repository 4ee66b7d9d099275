// light.h: a light of the 3D view.
//
// A directional light shines along its object's forward axis; a point light from its object's
// position out to `range`. `intensity` scales its colour. A light on a hidden object is off.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::gfx {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType lightType = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    bool shadows = false;
};

}  // namespace engine::gfx
