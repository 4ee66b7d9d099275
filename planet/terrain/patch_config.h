// patch_config.h: the numbers that size every terrain patch of a planet.
//
// A planet's patch quality gives the patch size P (vertices along an edge: 7, 11, 17, 21 or 33;
// always odd, so an edge halves evenly for a coarser neighbour) and the atmosphere divisions; its
// normal quality gives a table of height-map resolutions by split level (levels past the table's
// end reuse its last entry). The configuration also owns the one P x P read-back texture and the
// 8-bit render target that all patches share, in turn, to bring their packed heights to the CPU:
// the normal pass packs them into the target's P x P corner as its second image, so the target is
// as large as the largest normal map (only the corner is read back). The render target is allocated at once when a
// graphics device is current, otherwise at first use. So do the 32-bit float height maps that patches are drawn into
// while they are generated, one per map size. The patches' own normal maps come from the configuration too: a patch
// that goes hands its map back, and the next patch of that size takes it instead of allocating (and clearing) a new
// one; a few are kept per size, the rest released. A new configuration is made at every planet rebuild. Depends on:
// patch_quality.h, engine/gfx/texture.h, engine/gfx/render_target.h, engine/core/log.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/gfx/render_target.h"
#include "engine/gfx/texture.h"
#include "planet/terrain/patch_quality.h"

namespace planet {

class CPatchConfig {
public:
    // A quality outside the five named values is logged and taken as Standard.
    CPatchConfig(en_PatchQuality patchQuality, en_NormalQuality normalQuality, bool filteredHeights);
    CPatchConfig(const CPatchConfig&) = delete;
    CPatchConfig& operator=(const CPatchConfig&) = delete;

    uint16_t PatchSize() const { return m_PatchSize; }
    uint16_t GridSize() const { return m_GridSize; }
    uint16_t MaxHeightMapSize() const { return m_MaxHeightMapSize; }
    uint16_t LowResHeightMapSize() const { return m_LowResHeightMapSize; }
    uint16_t AtmosSlices() const { return m_AtmosSlices; }
    uint16_t AtmosStacks() const { return m_AtmosStacks; }
    // Null after Destroy().
    engine::gfx::Texture* LowResHeightmapTex() const { return m_LowResHeightmapTex.get(); }
    engine::gfx::RenderTarget* LowResHeightmapRT() const { return m_LowResHeightmapRT.get(); }

    // The 32-bit float height map of `size` x `size` texels that patches of that size are drawn
    // into while they are generated, one after the other (made on first use, kept for the next
    // patch; only the patch being generated reads it).
    engine::gfx::RenderTarget& ScratchHeightMap(int size);
    // A new height map of that kind, for a patch whose heights are drawn over several frames.
    static std::unique_ptr<engine::gfx::RenderTarget> NewHeightMap(int size);

    // A normal map of `size` x `size` texels (the patch format of CGlobal, clamped, no anisotropy)
    // filtered with `filter`: one a patch handed back, else a new one, allocated when a device is
    // current. Its content is whatever it held: the normal pass writes every texel.
    std::unique_ptr<engine::gfx::RenderTarget> TakeNormalMap(int size, engine::gfx::FilterMode filter);
    // Keeps a normal map that no patch draws with any more for TakeNormalMap, or releases it when
    // kKeptNormalMaps of its size are kept already. Null is ignored.
    void HandBackNormalMap(std::unique_ptr<engine::gfx::RenderTarget> map);
    static constexpr size_t kKeptNormalMaps = 2;
    // How many maps are kept, of all sizes; ReleaseKeptNormalMaps releases them (a planet that
    // tears its patches down keeps none).
    size_t KeptNormalMaps() const;
    void ReleaseKeptNormalMaps() { m_KeptNormalMaps.clear(); }

    // The deepest level the resolution table names: its length minus one.
    uint16_t MaxSplitLevel() const;
    // The height-map resolution of a split level; deeper levels get the table's last entry.
    uint16_t LevelHeightMapRes(uint16_t level) const;

    // Releases the read-back texture and render target, the height maps and the kept normal maps;
    // harmless when called again.
    void Destroy();

private:
    uint16_t m_PatchSize = 0;
    uint16_t m_MaxHeightMapSize = 0;
    uint16_t m_LowResHeightMapSize = 0;
    uint16_t m_AtmosSlices = 0;
    uint16_t m_AtmosStacks = 0;
    std::vector<uint16_t> m_LevelHeightMapRes;
    uint16_t m_GridSize = 0;
    std::unique_ptr<engine::gfx::Texture> m_LowResHeightmapTex;
    std::unique_ptr<engine::gfx::RenderTarget> m_LowResHeightmapRT;
    std::map<int, std::unique_ptr<engine::gfx::RenderTarget>> m_ScratchHeightMaps;            // by size
    std::map<int, std::vector<std::unique_ptr<engine::gfx::RenderTarget>>> m_KeptNormalMaps;  // by size
};

}  // namespace planet
