// cube_faces.h: the six faces of the planet's cube and how their root nodes border each other.
//
// Faces in list order: top, bottom, left, right, front, back, each given by its outward normal
// `up` and in-plane axis `front` (quadtree.h). Along each of the cube's twelve edges two faces
// meet; kFaceLinks names, for every face and edge direction, the face across it and the direction
// under which that face sees the same edge. The table is symmetric: when face A's edge d names
// face B with direction e, face B's edge e names face A with direction d.
// Depends on: neighbor.h, quadtree.h, engine/core/math.h.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "planet/terrain/neighbor.h"

namespace engine::gfx {
class Texture;
}

namespace planet {

class CPlanet;
class CQuadtree;

enum CubeFace { FaceTop, FaceBottom, FaceLeft, FaceRight, FaceFront, FaceBack };

struct CubeFaceAxes {
    engine::Vec3 up, front;
};
extern const std::array<CubeFaceAxes, 6> kCubeFaceAxes;

struct FaceLink {
    CubeFace face;
    en_NeighborDirection directionThere;
};
// Indexed by face, then by en_NeighborDirection.
extern const std::array<std::array<FaceLink, 4>, 6> kFaceLinks;

// Links the six roots (in face order) with 24 SetNeighbor calls: face by face, and for each face
// in the order top, bottom, left, right. The roots have no children yet, so each call links one
// side plainly.
void LinkCubeFaces(const std::array<CQuadtree*, 6>& roots);

// Adds the six roots of `planet` (in face order, each with its face's shape texture, none without
// patches yet) to `out`, linked.
void AddLinkedFaceRoots(CPlanet& planet, const std::array<const engine::gfx::Texture*, 6>& shapes,
                        std::vector<std::unique_ptr<CQuadtree>>& out);

}  // namespace planet
