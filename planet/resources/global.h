// global.h: the planet renderer's one process-wide object and its full-target quad passes.
//
// CGlobal owns what every planet and every terrain patch share: the two lookup textures (the
// permutation texture that the GPU noise shaders hash through, and the simplex traversal table,
// whose ranks those shaders now take from three comparisons instead), one material per renderer
// shader (found by name in shaders/), and the CPU simplex-noise object. Every planet rebuild calls Setup(), which
// releases the previous set and makes a new one, so all planets draw with the resources of the latest rebuild. The
// instance itself is made on the first GetInstance() and lives to the end of the process.
//
// The lookup textures are made by the first Setup and then kept (Setup remakes the materials and
// the CPU noise only; InitGenNoise rebuilds the textures in place): planets built earlier keep
// sampling the permutation texture through their patches' materials. Only Destroy releases them.
//
// The materials, by shader name:
//   GenNoiseMaterial[0] "GenNoiseRidged", [1] "GenNoiseTurbulence": octaves of noise added into
//       a height map (noise_factory.h);
//   ShapeNoiseMaterial "ShapeNoise": a height map combined with a cube face's shape texture;
//   GenNormalMaterial "GenNormal": a patch's normal map derived from its height map, and the
//       heights packed into the 8-bit read-back target in the same draw (its second image);
//   PatchMaterial "TexNormalSplat": template of the terrain surface, copied by every patch;
//   OuterAtmosphereMaterial "Surf_AtmosOut", InnerAtmosphereMaterial "Surf_AtmosIn": templates of
//       the atmosphere shells, copied by every shell set (lod_sphere.h);
//   SimpleTexMaterial "SimpleTex": made and released with the others; nothing draws with it.
//
// Quad passes. A height map, normal map or packed map is drawn as one quad that covers the current
// render target while a material's shader evaluates a point of a patch per pixel. The quad's
// corners carry a node's bounding volume: volume corners 0, 1, 2, 3 sit at the target's top left,
// top right, bottom right and bottom left. Every vertex has texture coordinates on three units:
//   unit 0: (0, 0) at the top left to (1, 1) at the bottom right (flip mirrors it vertically);
//   unit 1: the corner position (RenderQuadVolumeExCoord: the extended corner);
//   unit 2: the corner's face uv (RenderQuadVolumeExUv: unit 0 pulled in by one source texel).
// Positions are (-1, 1), (-1, -1), (1, -1), (1, 1); the shaders map them straight onto the
// viewport. Every pixel is written, so the passes are covering quads (engine/gfx/quad.h): a pass
// that reads the target it writes (the octaves, shape and normal passes) costs no copy. The caller makes the target
// current, sets the material and makes no target current afterwards. A volume with fewer than four corners (or uvs,
// where unit 2 reads them) draws nothing and is logged. Depends on: bounding_volume.h (planet/terrain),
// simplex_noise_cpu.h, lookup_textures.h, engine/gfx (material, texture, render target, quad).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/material.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/texture.h"
#include "planet/resources/simplex_noise_cpu.h"

namespace planet {

class CBoundingVolume;

class CGlobal {
public:
    // Render targets of the patches' normal maps: four 16-bit floating-point channels; of the
    // height maps they are made from: one 32-bit float, the height, read in every channel (the
    // normals near the ground need heights finer than a half float's steps). Textures of the
    // renderer are always four 8-bit channels.
    static constexpr engine::gfx::RenderTargetFormat RENDER_TEXTURE_FORMAT = engine::gfx::RenderTargetFormat::RGBAHalf;
    static constexpr engine::gfx::RenderTargetFormat HEIGHT_TEXTURE_FORMAT = engine::gfx::RenderTargetFormat::GreyFloat;
    static constexpr engine::gfx::WrapMode WRAP_MODE = engine::gfx::WrapMode::Clamp;

    // The instance, made (with nothing in it yet) on the first call.
    static CGlobal& GetInstance();

    // Makes the materials and the CPU noise anew (releasing the previous ones), and the lookup
    // textures when there are none.
    void Setup();
    // Releases every texture, material and the CPU noise; harmless when there is nothing.
    void Destroy();
    // Builds the content of both lookup textures anew, in the textures that PermTex and
    // SimplexTex hold (made when missing).
    void InitGenNoise();

    // Draws one quad over the current target's viewport (width x height pixels) with `material`.
    static void RenderQuadVolume(int32_t width, int32_t height, const engine::gfx::Material& material,
                                 const CBoundingVolume& volume, bool flip);
    // The same, with unit 1 taken from the volume's extended corners.
    static void RenderQuadVolumeExCoord(int32_t width, int32_t height, const engine::gfx::Material& material,
                                        const CBoundingVolume& volume, bool flip);
    // The same as RenderQuadVolume on units 0 and 1; unit 2 carries unit 0's unflipped
    // coordinates pulled in by one texel of a source `sourceWidth` pixels wide.
    static void RenderQuadVolumeExUv(int32_t width, int32_t height, int32_t sourceWidth,
                                     const engine::gfx::Material& material, const CBoundingVolume& volume, bool flip);

    std::unique_ptr<engine::gfx::Texture> PermTex;                         // 256 x 256 permutation and gradients
    std::unique_ptr<engine::gfx::Texture> SimplexTex;                      // 64 x 1 simplex traversal table
    std::vector<std::unique_ptr<engine::gfx::Material>> GenNoiseMaterial;  // by NoiseMaterialNames
    std::unique_ptr<engine::gfx::Material> ShapeNoiseMaterial;
    std::unique_ptr<engine::gfx::Material> GenNormalMaterial;
    std::unique_ptr<engine::gfx::Material> PatchMaterial;
    std::unique_ptr<engine::gfx::Material> SimpleTexMaterial;
    std::unique_ptr<engine::gfx::Material> OuterAtmosphereMaterial;
    std::unique_ptr<engine::gfx::Material> InnerAtmosphereMaterial;
    std::unique_ptr<SimplexNoiseCPU> SNoiseCPU;

private:
    CGlobal();
    void ReleaseMaterials();  // and the CPU noise
    void InitPermTexture();
    void InitSimplexTexture();

    std::array<std::string, 2> NoiseMaterialNames;
};

}  // namespace planet
