// quadtree_fixture.h: small planets of linked face roots for the quadtree tests.
//
// A fixture planet has its patch configuration and index grids; its six roots are linked along
// the cube's edges. split() cuts a leaf into four children the way the level-of-detail split
// does (volumes, sibling links, outer links through Relink); like that split it refuses a leaf
// that borders a coarser leaf, and refine() makes sure a node is split, splitting such neighbours first, as the level
// of detail does over several frames. givePatch() gives a node the P x P patch vertices of its flat cube-face grid and
// a mesh drawing them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/gfx/mesh.h"
#include "planet/terrain/cube_faces.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

struct QuadtreeProbe {
    static void Relink(CQuadtree& n) { n.Relink(); }
    static void Reedge(CQuadtree& n) { n.Reedge(); }
    static void GapFix(CQuadtree& n, uint8_t mask) { n.GapFix(mask); }
    static void DestroyNode(CQuadtree& n) { n.DestroyNode(); }
    static void GenTerrain(CQuadtree& n) { n.GenTerrain(); }
};

struct CubePlanet {
    explicit CubePlanet(en_PatchQuality quality = en_PatchQuality::Standard, float radius = 64) {
        planet.m_PatchQuality = quality;
        planet.m_Radius = radius;
        planet.BuildPatchGrids();
        std::array<CQuadtree*, 6> raw{};
        for (size_t f = 0; f < 6; ++f) {
            roots[f] = std::make_unique<CQuadtree>(kCubeFaceAxes[f].up, kCubeFaceAxes[f].front, &planet, nullptr);
            raw[f] = roots[f].get();
        }
        LinkCubeFaces(raw);
    }

    CQuadtree& root(CubeFace f) { return *roots[static_cast<size_t>(f)]; }
    int p() const { return planet.PatchConfig()->PatchSize(); }

    CPlanet planet;
    std::array<std::unique_ptr<CQuadtree>, 6> roots;
};

// A coarser leaf across one of the node's edges, or null.
inline CQuadtree* coarserLeafNeighbour(const CQuadtree& node) {
    for (const TNeighbor& nb : node.m_Neighbors) {
        if (nb.node && nb.node->m_SplitLevel < node.m_SplitLevel && !nb.node->m_HasChildren) return nb.node;
    }
    return nullptr;
}

inline void split(CQuadtree& node) {
    if (node.m_HasChildren) {
        ADD_FAILURE() << "fixture error: the node is split already";
        return;
    }
    if (coarserLeafNeighbour(node)) {
        ADD_FAILURE() << "fixture error: a leaf next to a coarser leaf is never split";
        return;
    }
    auto volumes = node.ChildVolumes();
    for (size_t i = 0; i < 4; ++i) node.m_Children[i] = std::make_unique<CQuadtree>(&node, std::move(volumes[i]));
    CQuadtree* c[4] = {node.m_Children[0].get(), node.m_Children[1].get(), node.m_Children[2].get(),
                       node.m_Children[3].get()};
    c[0]->SetNeighbor(NB_Bottom, c[3], NB_Top);
    c[0]->SetNeighbor(NB_Right, c[1], NB_Left);
    c[1]->SetNeighbor(NB_Bottom, c[2], NB_Top);
    c[1]->SetNeighbor(NB_Left, c[0], NB_Right);
    c[2]->SetNeighbor(NB_Top, c[1], NB_Bottom);
    c[2]->SetNeighbor(NB_Left, c[3], NB_Right);
    c[3]->SetNeighbor(NB_Top, c[0], NB_Bottom);
    c[3]->SetNeighbor(NB_Right, c[2], NB_Left);
    node.m_HasChildren = true;
    QuadtreeProbe::Relink(node);
}

// Makes sure the node is split, splitting coarser neighbours first.
inline void refine(CQuadtree& node) {
    if (node.m_HasChildren) return;
    while (CQuadtree* coarser = coarserLeafNeighbour(node)) refine(*coarser);
    split(node);
}

// The flat grid point of row i, column j of a node's patch.
inline engine::Vec3 gridPoint(const CQuadtree& node, int p, int i, int j) {
    const float s = node.m_Size / static_cast<float>(p - 1);
    return node.m_Volume.vertices[0] + node.m_Right * (s * static_cast<float>(j)) -
           node.m_Front * (s * static_cast<float>(i));
}

inline void givePatch(CQuadtree& node, int p) {
    node.vertices.resize(static_cast<size_t>(p * p));
    for (int i = 0; i < p; ++i) {
        for (int j = 0; j < p; ++j) node.vertices[static_cast<size_t>(i * p + j)] = gridPoint(node, p, i, j);
    }
    node.m_Mesh = std::make_unique<engine::gfx::Mesh>();
    node.m_Mesh->setVertices(node.vertices);
    node.m_Mesh->setTriangles(node.m_Planet->PatchManager()->Patches()[node.m_Edges]);
}

}  // namespace planet
