// planet_math.h: the small vector routines of the terrain, in 32-bit floats.
//
// Normalising a vector of length 1e-5 or less gives the zero vector rather than dividing by a
// length near zero; every normalisation of the terrain goes through Normalized(). Distances in
// level-of-detail tests are compared squared, so QuickDistance takes no square root.
// Depends on: engine/core/math.h.
#pragma once

#include "engine/core/math.h"

namespace planet {

// v divided by its length, or the zero vector when that length is 1e-5 or less.
engine::Vec3 Normalized(engine::Vec3 v);

// The points x with normal . x + distance = 0; `normal` is a unit vector.
struct Plane {
    engine::Vec3 normal{0, 0, 0};
    float distance = 0;
};

class CMath {
public:
    // v normalised, times radius: the point of the sphere of that radius in v's direction.
    static engine::Vec3 ProjectToSphere(engine::Vec3 v, float radius);
    // The unit normal (v2 - v1) x (v3 - v2).
    static engine::Vec3 TriNormal(engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3);
    // |v2 - v1|^2; inline, as the level-of-detail walk calls it for every leaf of every frame.
    static float QuickDistance(engine::Vec3 v1, engine::Vec3 v2) {
        const engine::Vec3 d = v2 - v1;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
};

}  // namespace planet
