// quadtree.cpp: building root and child nodes, their volumes, centres and planes, and the
// quarters a split cuts a node into.
#include "planet/terrain/quadtree.h"

#include <utility>

#include "engine/core/check.h"
#include "planet/terrain/planet.h"

namespace planet {

using engine::Vec2;
using engine::Vec3;

namespace {
// Sets up the geometry of quadtree nodes, flat on the cube and projected onto the sphere. A root
// derives its square from the up and front directions; a child receives one of the quarters that
// ChildVolumes cuts from its parent and inherits the face's axes, normal and plane. Both
// constructors reset links and flags, and both need the planet's patch configuration for the
// extended corners.
Vec3 midpoint(Vec3 a, Vec3 b) { return (a + b) * 0.5f; }
Vec2 midpoint(Vec2 a, Vec2 b) { return (a + b) * 0.5f; }
}  // namespace

CQuadtree::CQuadtree(Vec3 up, Vec3 front, CPlanet* planet, const engine::gfx::Texture* shapeTex)
    : m_Planet(planet), m_ShapeTex(shapeTex) {
    FISSION_CHECK(planet && planet->PatchConfig(), "a node needs a planet with a patch configuration");
    m_SFront = front;
    m_SUp = up;
    m_Up = up;
    m_Front = front;
    // The minus sign fixes the handedness: up (0, 1, 0) and front (0, 0, 1) give right (-1, 0, 0).
    m_Right = -glm::cross(up, front);
    m_Parent = nullptr;
    m_SplitLevel = 0;
    m_Size = 2.0f * planet->m_Radius;
    ResetLinksAndFlags();
    GenVolume();

    const Vec3 c0 = m_Volume.vertices[0], c1 = m_Volume.vertices[1], c2 = m_Volume.vertices[2];
    // This operand order makes the normal point along m_Up, away from the cube's centre; with
    // radius 64 the distance is then -64.
    m_Plane.normal = Normalized(glm::cross(c2 - c0, c1 - c0));
    m_Plane.distance = -glm::dot(m_Plane.normal, c0);
}

CQuadtree::CQuadtree(CQuadtree* parent, CBoundingVolume volume)
    : m_Planet(parent->m_Planet), m_Parent(parent), m_ShapeTex(parent->m_ShapeTex) {
    const float radius = m_Planet->m_Radius;
    m_SplitLevel = static_cast<uint16_t>(parent->m_SplitLevel + 1);
    m_Wanted = parent->m_Wanted;
    // DriveFrame sets this maximum back to 0 each frame, so a new node only ever raises it.
    if (m_Planet->HighestSplitLevel() < m_SplitLevel) m_Planet->SetHighestSplitLevel(m_SplitLevel);

    m_Volume = std::move(volume);
    // Halves per level: a root of 128 has children of 64, and level 10 is down to 0.125.
    m_Size = parent->m_Size * 0.5f;
    // m_Volume itself stays flat, because later splits take their midpoints from it; only this
    // copy is projected.
    for (const Vec3& corner : m_Volume.vertices) m_SVolume.vertices.push_back(CMath::ProjectToSphere(corner, radius));
    m_SVolume.uvs = m_Volume.uvs;

    m_Up = parent->m_Up;
    m_Front = parent->m_Front;
    m_Right = parent->m_Right;
    // Needs m_Size, m_Right and m_Up, so it has to follow their assignments.
    AddExtendedCorners();
    ResetLinksAndFlags();
    m_Normal = parent->m_Normal;

    const std::vector<Vec3>& c = m_Volume.vertices;
    m_Center = (c[0] + c[1] + c[2] + c[3]) / 4.0f;
    m_SCenter = CMath::ProjectToSphere(m_Center, radius);
    m_SUp = Normalized(m_SCenter);
    // Points from the projected centre towards the middle of edge 0-1. That middle lies on the
    // chord, inside the sphere, so the direction is not exactly perpendicular to m_SUp.
    m_SFront = Normalized(midpoint(m_SVolume.vertices[0], m_SVolume.vertices[1]) - m_SCenter);
    m_Plane = parent->m_Plane;
}

void CQuadtree::ResetLinksAndFlags() {
    for (TNeighbor& n : m_Neighbors) {
        n.node = nullptr;
        n.isFixed = false;
    }
    for (auto& child : m_Children) child.reset();
    m_NeedsRejoinCount = 0;
    m_NeedsReedge = true;
    m_HasChildren = false;
    m_NeedsTerrain = true;
    m_GapFixMask = 15;
    m_NormalMapRT.reset();
}

void CQuadtree::GenVolume() {
    const float r = m_Planet->m_Radius;
    const Vec3 left = -m_Right, front = m_Front, up = m_Up;
    const Vec3 c0 = left * r + front * r + up * r;
    const Vec3 c1 = -left * r + front * r + up * r;
    const Vec3 c2 = -left * r - front * r + up * r;
    const Vec3 c3 = left * r - front * r + up * r;

    m_Volume = CBoundingVolume();
    m_Volume.vertices = {c0, c1, c2, c3};
    m_Volume.uvs = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    AddExtendedCorners();

    m_SVolume = CBoundingVolume();
    for (const Vec3& corner : m_Volume.vertices) m_SVolume.vertices.push_back(CMath::ProjectToSphere(corner, r));

    m_Normal = m_Up;
    m_Center = (c0 + c1 + c2 + c3) / 4.0f;
    m_SCenter = CMath::ProjectToSphere(m_Center, r);
}

void CQuadtree::AddExtendedCorners() {
    // The node's edge divided by PatchSize() - 1, so a size of 128 with a PatchSize() of 33 moves
    // the corners by 4 along each axis.
    const float s = m_Size / static_cast<float>(m_Planet->PatchConfig()->PatchSize() - 1);
    const std::vector<Vec3>& c = m_Volume.vertices;
    m_Volume.exvertices.push_back(c[0] + (-m_Right) * s + m_Up * s);
    m_Volume.exvertices.push_back(c[1] + m_Right * s + m_Up * s);
    m_Volume.exvertices.push_back(c[2] + m_Right * s - m_Up * s);
    m_Volume.exvertices.push_back(c[3] + (-m_Right) * s - m_Up * s);
}

std::array<CBoundingVolume, 4> CQuadtree::ChildVolumes() const {
    const std::vector<Vec3>& c = m_Volume.vertices;
    const Vec3 m01 = midpoint(c[0], c[1]), m12 = midpoint(c[1], c[2]), m23 = midpoint(c[2], c[3]),
               m30 = midpoint(c[3], c[0]);
    const std::vector<Vec2>& u = m_Volume.uvs;
    const Vec2 u01 = midpoint(u[0], u[1]), u12 = midpoint(u[1], u[2]), u32 = midpoint(u[3], u[2]),
               u30 = midpoint(u[3], u[0]);
    // The centre uv takes x from the top or bottom edge and y from the left or right edge, on the
    // side of the child's own corner.
    const Vec2 centre0(u01.x, u30.y), centre1(u01.x, u12.y), centre2(u32.x, u12.y), centre3(u32.x, u30.y);

    // Child i keeps the parent's corner i at index i, so the corner order, and with it the front
    // edge 0-1, holds at every level. The children share the same computed midpoints and m_Center,
    // so their common corners match exactly. For a root, child 2 gets the uvs (0.5, 0.5), (1,
    // 0.5), (1, 1), (0.5, 1).
    std::array<CBoundingVolume, 4> out;
    out[0].vertices = {c[0], m01, m_Center, m30};
    out[0].uvs = {u[0], u01, centre0, u30};
    out[1].vertices = {m01, c[1], m12, m_Center};
    out[1].uvs = {u01, u[1], u12, centre1};
    out[2].vertices = {m_Center, m12, c[2], m23};
    out[2].uvs = {centre2, u12, u[2], u32};
    out[3].vertices = {m30, m_Center, m23, c[3]};
    out[3].uvs = {u30, centre3, u32, u[3]};
    return out;
}

}  // namespace planet
