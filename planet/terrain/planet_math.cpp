// planet_math.cpp: normalisation, sphere projection, triangle normals and squared distances.
#include "planet/terrain/planet_math.h"

#include <cmath>

namespace planet {

using engine::Vec3;

Vec3 Normalized(Vec3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length <= 1e-5f) return Vec3(0, 0, 0);
    return Vec3(v.x / length, v.y / length, v.z / length);
}

Vec3 CMath::ProjectToSphere(Vec3 v, float radius) { return Normalized(v) * radius; }

Vec3 CMath::TriNormal(Vec3 v1, Vec3 v2, Vec3 v3) { return Normalized(glm::cross(v2 - v1, v3 - v2)); }

}  // namespace planet
