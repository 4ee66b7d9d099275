// patch_manager.h: the sixteen triangle lists that every terrain patch of a planet draws with.
//
// A patch is a P x P vertex grid (index = row * P + column, row 0 along the top edge, column 0
// along the left). Its triangles depend only on which of its four edges border a coarser
// neighbour: such a "reduced" edge leaves out every second outer vertex, so that it has as many
// segments as the neighbour has along the same stretch. Entry k of Patches() is the list for edge
// mask k (bit 1 top, 2 right, 4 bottom, 8 left reduced). Each list is laid out in five sections,
// always in this order: the inner block (rows and columns 1 ... P - 2), then the top, right,
// bottom and left strips between an outer row or column and its inner neighbour. Every list covers
// the square once, and every triangle runs counter-clockwise when drawn with columns growing to
// the right and rows growing downwards. The lists are built once per planet rebuild and shared by
// all its patches: a change of neighbour levels swaps a mesh's list, it never builds one.
//
// The manager also says where each vertex of a child patch lies on its parent's drawn surface
// (MorphSources): a child's even vertices are its parent's vertices, and each odd one the
// midpoint of one edge of the parent's full list (along a row, a column or a cell's diagonal), so
// the parent's surface there is the mean of two of the child's own vertices.
// Depends on: patch_config.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "planet/terrain/patch_config.h"

namespace planet {

class CPatchManager {
public:
    // Builds the lists for masks 0, 1, ... 15 in this order.
    explicit CPatchManager(const CPatchConfig& config);

    const std::vector<std::vector<int32_t>>& Patches() const { return *m_patches; }
    // List `edges` for a mesh to share: it stays valid while any mesh holds it, even after the
    // manager has gone.
    std::shared_ptr<const std::vector<int32_t>> SharedPatch(uint8_t edges) const {
        return {m_patches, &m_patches->at(edges)};
    }

    // For the child at corner `quarter` (0 to 3, as ChildVolumes): entry k names the two child
    // vertices whose mean is the parent's drawn surface at child vertex k (both k when the parent
    // has a vertex there).
    const std::vector<std::array<int32_t, 2>>& MorphSources(size_t quarter) const { return m_morphSources.at(quarter); }

private:
    // Number of indices in the list of a mask for patch size P, in 16-bit arithmetic:
    // 6 (P - 3)^2 for the inner block plus, per edge, 6 (P - 2) when full or
    // 3 (((2P - 4) >> 2) + (P - 2)) when reduced.
    static uint16_t ListLength(uint16_t patchSize, uint8_t edges);
    void GenGrid(uint8_t edges, const CPatchConfig& config);
    void GenMorphSources(int32_t p);

    std::shared_ptr<std::vector<std::vector<int32_t>>> m_patches =
        std::make_shared<std::vector<std::vector<int32_t>>>();
    std::array<std::vector<std::array<int32_t, 2>>, 4> m_morphSources;
};

}  // namespace planet
