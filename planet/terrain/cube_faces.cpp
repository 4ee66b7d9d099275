// cube_faces.cpp: face axes and the links along the cube's twelve edges.
#include "planet/terrain/cube_faces.h"

#include "planet/terrain/quadtree.h"

namespace planet {

// The row number is the face number: the roots are built in this order and then looked up by the
// `face` of a link, so these rows, those of kFaceLinks and the face constants must keep one order.
const std::array<CubeFaceAxes, 6> kCubeFaceAxes = {{
    {{0, 1, 0}, {0, 0, -1}},  // top
    {{0, -1, 0}, {0, 0, 1}},  // bottom
    {{-1, 0, 0}, {0, 1, 0}},  // left
    {{1, 0, 0}, {0, 1, 0}},   // right
    {{0, 0, 1}, {0, 1, 0}},   // front
    {{0, 0, -1}, {0, 1, 0}},  // back
}};

// Columns: top, right, bottom, left edge of the face.
const std::array<std::array<FaceLink, 4>, 6> kFaceLinks = {{
    {{{FaceBack, NB_Top}, {FaceRight, NB_Top}, {FaceFront, NB_Top}, {FaceLeft, NB_Top}}},
    {{{FaceFront, NB_Bottom}, {FaceRight, NB_Bottom}, {FaceBack, NB_Bottom}, {FaceLeft, NB_Bottom}}},
    {{{FaceTop, NB_Left}, {FaceFront, NB_Left}, {FaceBottom, NB_Left}, {FaceBack, NB_Right}}},
    {{{FaceTop, NB_Right}, {FaceBack, NB_Left}, {FaceBottom, NB_Right}, {FaceFront, NB_Right}}},
    {{{FaceTop, NB_Bottom}, {FaceRight, NB_Left}, {FaceBottom, NB_Top}, {FaceLeft, NB_Right}}},
    {{{FaceTop, NB_Top}, {FaceLeft, NB_Left}, {FaceBottom, NB_Bottom}, {FaceRight, NB_Right}}},
}};

// Needs all six roots non-null. Each edge is in the table from both sides, so one sweep links both
// ways: the left face's right edge names the front face's left edge, and the front face's left
// edge names it back.
void LinkCubeFaces(const std::array<CQuadtree*, 6>& roots) {
    for (size_t face = 0; face < 6; ++face) {
        for (en_NeighborDirection d : {NB_Top, NB_Bottom, NB_Left, NB_Right}) {
            // The direction's value picks the column, so the columns must follow the values of the
            // enum, not the order of this loop.
            const FaceLink& link = kFaceLinks[face][static_cast<size_t>(d)];
            roots[face]->SetNeighbor(d, roots[static_cast<size_t>(link.face)], link.directionThere);
        }
    }
}

// Appends to `out`, which owns the trees, and leaves earlier entries alone. `shapes` uses the same
// face order as the axes.
void AddLinkedFaceRoots(CPlanet& planet, const std::array<const engine::gfx::Texture*, 6>& shapes,
                        std::vector<std::unique_ptr<CQuadtree>>& out) {
    std::array<CQuadtree*, 6> roots{};
    for (size_t f = 0; f < 6; ++f) {
        out.push_back(std::make_unique<CQuadtree>(kCubeFaceAxes[f].up, kCubeFaceAxes[f].front, &planet, shapes[f]));
        // Stays valid when `out` grows, since only the owning pointers move and not the trees.
        roots[f] = out.back().get();
    }
    // Waits until all six exist, as every face links to four others.
    LinkCubeFaces(roots);
}

}  // namespace planet
