// quadtree.h: a node of one cube face's quadtree of terrain patches.
//
// The planet is a cube of half-edge R (its radius) whose faces are projected onto the sphere of
// radius R. A face is given by three unit axes: m_Up, its outward normal; m_Front, an axis in its
// plane; and m_Right = m_Front x m_Up. Its texture coordinate u grows along m_Right and v along
// -m_Front. Each face is the root of a quadtree: a node covers a square of the face (corners in
// the order of bounding_volume.h) and, while it is a leaf, owns one terrain patch of P x P
// vertices. Child i of a node is the quarter at its corner i, so every node keeps its face's
// orientation.
//
// Each node also knows the node across each of its four edges (m_Neighbors, indexed by
// en_NeighborDirection). A link names a node of the same split level or coarser; the two sides of
// an edge are linked one at a time. Leaves whose neighbour is coarser draw that edge with a reduced
// index grid (m_Edges picks the list of patch_manager.h), and the vertices along a shared edge are
// copied from one patch to the other (GapFix) so that both meshes meet exactly.
//
// Level of detail (quadtree_lod.cpp). Each frame the planet walks its face trees: DoAnUpdate lets
// at most one leaf of the whole planet split (or first split a coarser leaf beside it) and lets
// four sibling leaves that are all far enough away, and have no finer neighbour, rejoin into their
// parent; RefreshTerrain generates the patches still missing. Under a generation budget
// (generation_budget.cpp, wanted_tree.cpp) the planet walks a second set of nodes without patches
// (m_Wanted) by these rules, and the drawn tree follows it (Chase). Leaf materials read their per-frame
// values from the planet's PatchFrameValues, which the planet writes once per frame. Distances are
// compared squared.
//
// Terrain generation (quadtree_terrain.cpp). A leaf's patch is made on the GPU: the noise layers
// are drawn into a 32-bit float height map reaching one texel beyond the node (patch_maps.h), the
// face's shape texture applied, a normal pass turns it into the node's half-float normal map
// (normals in the planet's frame, the height kept), and the heights are packed into the planet's
// shared P x P 8-bit target, read back and decoded (height_packing.h) into a P x P vertex mesh
// hanging under the planet, drawn with the node's own copy of the patch material. Under a
// generation budget the octaves of a costly patch can be drawn over several frames first, into a
// float map the node keeps; the patch then comes out bit for bit as one made at once.
//
// Morphing between levels (quadtree_morph.cpp). A patch's vertices move, in the patch shader,
// from where its parent's surface lies (morphs, the mesh's colour channel) to their own place as
// the camera comes nearer the parent's centre, over the distances from the parent's MorphEnd (the
// distance at which it split) down to a fraction (kMorphStart) of it; so a split shows first
// the parent's surface, and rejoining children already lie on it. Vertices on a border move by a
// factor both sides compute alike, so the seams stay closed in every frame.
//
// A node owns its two volumes, mesh arrays, render target, mesh, material copy and children; the
// planet, the face's shape texture, the scene object (owned by the scene, destroyed by the node)
// and the collider on it are referred to. Constructors expect a planet whose patch configuration
// exists; generating terrain also needs the planet on a scene object and CGlobal set up.
// Depends on: bounding_volume.h, neighbor.h, planet_math.h, planet.h, engine/gfx, engine/physics,
// planet/resources (global, noise_factory, render_object).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_target.h"
#include "planet/terrain/bounding_volume.h"
#include "planet/terrain/neighbor.h"
#include "planet/terrain/planet_math.h"

namespace engine {
class SceneObject;
}
namespace engine::gfx {
class Texture;
}
namespace engine::physics {
class MeshCollider;
}

namespace planet {

class CPlanet;

class CQuadtree {
public:
    // The root of the face with outward normal `up` and in-plane axis `front`.
    CQuadtree(engine::Vec3 up, engine::Vec3 front, CPlanet* planet, const engine::gfx::Texture* shapeTex);
    // One quarter of `parent`: `volume` holds its four corners and uvs (see ChildVolumes); the node
    // takes it over and adds the extended corners.
    CQuadtree(CQuadtree* parent, CBoundingVolume volume);
    CQuadtree(const CQuadtree&) = delete;
    CQuadtree& operator=(const CQuadtree&) = delete;

    // The volumes of the four children, in child order: each child's corners are the parent's
    // corner i, the midpoints of the two edges meeting there and the centre m_Center; its uvs are
    // cut the same way from the parent's uvs. exvertices are left empty for the child to fill.
    std::array<CBoundingVolume, 4> ChildVolumes() const;

    // Links edge `direction` to `pToNode`, which sees the shared edge as `directionFromThere`; if
    // `pToNode` is split, to its child that touches this node instead (linking that child back).
    // Links to a node without children set only this side. A null `pToNode` links nothing.
    void SetNeighbor(en_NeighborDirection direction, CQuadtree* pToNode, en_NeighborDirection directionFromThere);
    // A copy of the record of edge `direction`.
    TNeighbor GetNeighbor(en_NeighborDirection direction) const;
    // First pass of the planet's frame, with the camera at `entityPos` in the planet's frame: a leaf
    // records the frame statistics and splits or votes to rejoin; a node whose four children all
    // voted rejoins them.
    void DoAnUpdate(engine::Vec3 entityPos);
    // The first pass under a generation budget: the drawn tree follows `wanted`, the wanted tree's
    // node at the same place (its root for a root): a leaf asks for its split where that node has
    // children and votes to rejoin where there is no such node; a node whose four children all
    // voted rejoins them once its own patch exists.
    void Chase(engine::Vec3 entityPos, const CQuadtree& wanted);
    // Second pass: leaves generate their pending patches.
    void RefreshTerrain();
    // Frees this node's subtree and its own patch.
    void DestroyTree();
    // Draws the next `octaves` octaves of this leaf's heights ahead of its patch (m_HeightsAhead),
    // as the generation budget does with a costly patch; the next generation finishes from them.
    void DrawHeightsAhead(int32_t octaves);

    // Third pass of the planet's frame: each leaf recomputes its edge mask if its links changed,
    // then repairs the seams its gap-fix mask names and clears the mask.
    void RefreshGaps();

    // Where morphing ends, as a fraction of the distance where it begins (MorphEnd).
    static constexpr float kMorphStart = 0.8f;
    // Frames over which the beginning of a late split's morph moves out to the usual distance.
    static constexpr uint16_t kMorphFrames = 8;
    // The camera distance from m_SCenter where the morph of this node's children begins: the
    // distance of the split, moving out to the distance at which a node of this size splits.
    float MorphEnd() const;
    // Gives every leaf under this node its morph sources again (while splits still age).
    void RefreshAllMorphSources();

    // Where the patch shader draws the vertices with the camera at `camera` (planet's frame): the
    // same rule as "planet_morph.inc", on the values this leaf gives its material.
    std::vector<engine::Vec3> DrawnVertices(engine::Vec3 camera) const;

    // The next direction clockwise (left is followed by top) and the previous one.
    static constexpr uint8_t NEXT_EDGE(uint8_t e) { return e == 3 ? 0 : static_cast<uint8_t>(e + 1); }
    static constexpr uint8_t PREV_EDGE(uint8_t e) { return e == 0 ? 3 : static_cast<uint8_t>(e - 1); }

    CPlanet* m_Planet = nullptr;
    // What the level-of-detail walk reads of every node sits together at the front, beside the
    // children that any walk over the tree reads, so that a walk touches few cache lines per node.
    uint16_t m_SplitLevel = 0;  // a root is 0
    bool m_HasChildren = false;
    bool m_NeedsTerrain = true;  // the patch must be generated before it is drawn (wanted tree: lifted)
    bool m_Wanted = false;       // a node of the wanted tree: walked as without a limit, never given a patch
    bool m_NeedsReedge = true;   // m_Edges must be recomputed
    uint8_t m_NeedsRejoinCount = 0;
    float m_Size = 0;                 // edge length of the node's square on the cube face
    float m_LastCamDist = 0;          // last squared camera distance seen by the level-of-detail walk
    float m_MorphTop = 0;             // camera distance from m_SCenter when this node last split
    uint64_t m_MorphFrame = 0;        // the planet's frame number then
    engine::Vec3 m_Center{0, 0, 0};   // centre of the square on the face
    engine::Vec3 m_SCenter{0, 0, 0};  // m_Center on the sphere (lifted to the patch top once generated)
    CQuadtree* m_Parent = nullptr;
    std::array<std::unique_ptr<CQuadtree>, 4> m_Children;
    std::array<TNeighbor, 4> m_Neighbors;
    // Under a generation budget: the four children of a split that waits for their patches (not
    // linked, not drawn, not in the tree until the split is made), and a node whose four leaves
    // want to rejoin has its own patch made ahead (m_WantsTerrain; drawn once they go).
    std::array<std::unique_ptr<CQuadtree>, 4> m_Pending;
    bool m_WantsTerrain = false;
    // Under a budget, a patch that costs more than a frame may spend has its heights drawn ahead
    // over frames: the first m_OctavesAhead octaves of the layers, in layer order, are in the
    // node's own float map, which GenTerrain finishes the patch from (and frees).
    std::unique_ptr<engine::gfx::RenderTarget> m_HeightsAhead;
    int32_t m_OctavesAhead = 0;
    std::vector<engine::Vec3> vertices;  // patch mesh positions, row by row from the top edge
    // The next four go to the mesh once it is made and are empty then, unless the planet keeps
    // them (m_KeepPatchArrays); the mesh in turn frees them, and its copy of `morphs`, once the
    // device has them.
    std::vector<engine::Vec2> uvs;     // coordinates into m_NormalMapRT (v from the top edge)
    std::vector<engine::Vec3> vols;    // positions on the cube face before projection
    std::vector<engine::Vec2> uvvols;  // face coordinates
    std::vector<engine::Vec4> tangents;
    // Per vertex: xyz where the parent's surface lies under it, w which factor moves it (0 the
    // patch's own, 1 + i the factor of edge i).
    std::vector<engine::Vec4> morphs;
    engine::Vec3 m_Up{0, 0, 0}, m_Front{0, 0, 0}, m_Right{0, 0, 0};
    engine::Vec3 m_SFront{0, 0, 0};  // unit direction from the centre towards the top edge, on the sphere
    engine::Vec3 m_SUp{0, 0, 0};     // unit outward direction at the centre, on the sphere
    CBoundingVolume m_Volume;        // corners on the cube face
    CBoundingVolume m_SVolume;       // corners projected onto the sphere
    Plane m_Plane;                   // plane of the face
    engine::Vec3 m_Normal{0, 0, 0};  // the face normal
    int32_t m_HeightMapRes = 0;      // the level's map resolution n: the normal map is n + 1 texels wide
    std::unique_ptr<engine::gfx::RenderTarget> m_NormalMapRT;
    const engine::gfx::Texture* m_ShapeTex = nullptr;
    engine::SceneObject* m_GameObj = nullptr;
    std::unique_ptr<engine::gfx::Mesh> m_Mesh;
    engine::physics::MeshCollider* m_MeshCollider = nullptr;
    std::unique_ptr<engine::gfx::Material> m_PatchMaterial;  // the patch's copy of PatchMaterial
    uint8_t m_Edges = 0;                                     // bit i: the node across edge i is coarser
    uint8_t m_GapFixMask = 0;                                // bit i: the seam along edge i must be repaired

private:
    friend struct QuadtreeProbe;  // tests drive the private steps one by one
    friend class CPlanet;         // generates patches in its own order under a budget

    // What DoAnUpdate's walk reads of the planet and the frame statistics it keeps, held here
    // for the walk instead of being read and written through the planet at every leaf (the
    // planet's copy is brought up to date around the steps that read or change it there).
    struct WalkState;
    // DoAnUpdate's walk over a node with children, and the step of a leaf, given whether the
    // camera is near enough to the leaf's parent to keep its children.
    void Walk(WalkState& s);
    void LeafStep(WalkState& s, bool parentNear);
    // The leaf step that splits, and the node step that rejoins once its four children voted.
    void SplitStep(WalkState& s);
    void RejoinStep(WalkState& s);
    // Chase's walk over a node with children and the step of a leaf, given the wanted tree's node
    // at the same place (null where the wanted tree is coarser); the node step once its children
    // have voted, or while its patch is made ahead for a rejoin.
    void ChaseWalk(WalkState& s, const CQuadtree* wanted);
    void ChaseLeafStep(WalkState& s, const CQuadtree* wanted);
    void ChaseRejoinStep(WalkState& s);
    // Whether this node changes the tree as under a generation budget (not the wanted tree's).
    bool Budgeted() const;
    // Whether MorphEnd still moves: a late split of fewer than kMorphFrames frames ago.
    bool MorphAging(const WalkState& s) const;
    void GenVolume();
    // Corners pushed out by one grid step along the face's right and up axes, into m_Volume.
    void AddExtendedCorners();
    // Flags of a node that has just been made: nothing linked, everything to be done.
    void ResetLinksAndFlags();

    // Gives the four children the outer links of this node.
    void Relink();
    // Recomputes m_Edges and swaps the patch's triangle list when it changed.
    void Reedge();
    // Repairs the seams of the edges in `directionsMask` whose neighbour has no children.
    void GapFix(uint8_t directionsMask);
    void GapFixEdge(uint8_t i);
    // Hands `vertices` to the mesh again and rebuilds the collider over it.
    void RefreshMeshVertices();
    // Recomputes `morphs` from the vertices and the edge mask, into the mesh.
    void RefreshMorphTargets();
    // Gives the patch material the nodes whose distances make its morph factors.
    void RefreshMorphSources();

    // Splits this leaf into four children, or first splits a coarser leaf beside it. Under a
    // budget the children are the pending ones, which all have their patches.
    void Split();
    // Under a budget: asks for this leaf's split (or a coarser neighbour's first); makes the
    // pending children, or splits once all of them have their patches.
    void RequestSplit();
    // Frees the pending children; whether all four have their patches.
    void DropPending();
    bool PendingReady() const;
    // Under a budget: the nodes under this one that wait for a patch.
    void CollectPatchRequests(std::vector<CQuadtree*>& out);
    // Removes the four leaf children and makes this node a leaf that needs terrain again.
    void Rejoin();
    // Makes the leaf's patch and frees its parent's; starts from the heights drawn ahead, if any.
    void GenTerrain();
    // Frees the patch: scene object (with its collider), mesh, material copy and normal map; and
    // the heights drawn ahead.
    void DestroyNode();
};

}  // namespace planet
