// math.h: the vector, quaternion and colour types of the engine.
//
// Positions and directions are GLM vectors of 32-bit floats. The world is left-handed as in most
// game engines: +x right, +y up, +z forward (a camera looks along its own +z).
// Depends on: GLM.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An RGBA colour of 32-bit floats, each channel nominally 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Every channel, alpha included, multiplied by k.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

    Vec4 toVec4() const { return {r, g, b, a}; }
};

}  // namespace engine
