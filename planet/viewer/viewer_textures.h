// viewer_textures.h: the planet viewer's surface textures, made in code.
//
// Small tiling textures (64 x 64, repeat wrapping, bilinear): a colour with grain and streaks for
// each ground (sand, grass, dry highland, rock, soil, snow), pale ripples for the water and the
// normal map of those ripples. Each texture wraps seamlessly: its patterns are sums of waves with
// whole numbers of periods across it.
// Depends on: engine/gfx/texture.h, engine/gfx/resource_holder.h.
#pragma once

namespace engine::gfx {
class ResourceHolder;
class Texture;
}  // namespace engine::gfx

namespace planet::viewer {

struct PlanetTextures {
    const engine::gfx::Texture* sand = nullptr;
    const engine::gfx::Texture* grass = nullptr;
    const engine::gfx::Texture* highland = nullptr;
    const engine::gfx::Texture* rock = nullptr;
    const engine::gfx::Texture* soil = nullptr;
    const engine::gfx::Texture* snow = nullptr;
    const engine::gfx::Texture* water = nullptr;
    const engine::gfx::Texture* waterNormal = nullptr;
};

// Makes the textures; `holder` keeps them for the scene's life.
PlanetTextures makePlanetTextures(engine::gfx::ResourceHolder& holder);

}  // namespace planet::viewer
