// noise_factory.cpp: the octave passes of a noise layer and the shape pass.
#include "planet/resources/noise_factory.h"

#include <algorithm>

#include "engine/core/log.h"
#include "planet/resources/global.h"
#include "planet/terrain/bounding_volume.h"
#include "planet/terrain/noise_layer.h"

namespace planet {

using engine::Vec3;
using engine::Vec4;
using engine::gfx::Material;
using engine::gfx::RenderTarget;

namespace {

// The outward axis of the cube face the volume lies on: the axis nearest its plane's normal.
Vec3 faceUpOf(const CBoundingVolume& volume) {
    // Reads corners 0, 1 and 3, so the volume needs its four corners before this call; Execute
    // checks that first.
    const Vec3 n = glm::cross(volume.vertices[1] - volume.vertices[0], volume.vertices[3] - volume.vertices[0]);
    const Vec3 a = glm::abs(n);
    // Ties go to x, then y. A normal of (0, 0, -0.25) fails both tests and gives axis 2.
    const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
    Vec3 up(0);
    // The sign comes from where the corner lies, not from the cross product, whose sign depends on
    // the order in which the corners run.
    up[axis] = volume.vertices[0][axis] < 0 ? -1.0f : 1.0f;
    return up;
}

}  // namespace

// Every return of false comes before the first pass, so the target keeps its old content then,
// even with NoiseStart::FromZero. A caller that counts on a fresh start has to look at the result.
bool CNoiseFactory::Execute(const CNoiseLayer& layer, RenderTarget& noiseRT, const CBoundingVolume& volume, bool flip,
                            float planetRadius, int32_t octavesPerPass, NoiseStart start, int32_t firstOctave,
                            int32_t endOctave) {
    CGlobal& global = CGlobal::GetInstance();
    float f = layer.m_Frequency;
    if (layer.m_LayerType == NoiseLayerType::Cell) {
        engine::logMessage(
            "[ORRERY1] NoiseLayerType.Cell is not implemented yet! Please select Ridged or Turbulence instead.");
    }
    if (layer.m_Octaves <= 0) return false;
    if (global.GenNoiseMaterial.size() < 2) return false;  // Setup has not run: nothing to draw with
    // Index 1 is turbulence and every other type takes index 0, which is how a Cell layer ends up
    // drawn as ridged noise.
    Material& material = *global.GenNoiseMaterial[layer.m_LayerType == NoiseLayerType::Turbulence ? 1 : 0];
    if (volume.vertices.size() < 4) return false;
    const Vec3 faceUp = faceUpOf(volume);

    // The end is exclusive. For a layer of 8 octaves, endOctave -1 and 12 both give 8, and 5 stops
    // after octave 4.
    const int32_t end = endOctave < 0 ? layer.m_Octaves : std::min(endOctave, layer.m_Octaves);
    // Taking `end` as the pass size covers any range in one pass. It can be 0 here, but the
    // empty-range test below returns before the loop could step by 0.
    const int32_t perPass = octavesPerPass > 0 ? octavesPerPass : end;
    float a = 1;
    // The products up to the first octave drawn, made as the passes before it would have made them.
    for (int32_t o = 0; o < firstOctave; ++o) {
        f = f * layer.m_Lacunarity;
        a = a * layer.m_Persistence;
    }
    // A negative firstOctave counts as 0; the loop above has then not run, so f and a still belong
    // to octave 0.
    const int32_t begin = std::max(firstOctave, 0);
    if (begin >= end) return false;
    // With 5 octaves, 2 per pass, frequency 1, lacunarity 2 and persistence 0.5, the passes start
    // at octaves 0, 2 and 4 with frequencies 1, 4 and 16 and amplitudes 1, 0.25 and 0.0625; the
    // last one draws a single octave.
    for (int32_t first = begin; first < end; first += perPass) {
        const int32_t count = std::min(perPass, end - first);
        // Set anew for each pass, because the end of the pass before left no target current.
        RenderTarget::setActive(&noiseRT);
        material.setFloat("_planetRadius", planetRadius);
        material.setVector("_noiseOffset", Vec4(layer.m_NoiseOffset, 0));
        material.setFloat("_offset", layer.m_Offset);
        material.setFloat("_hpower", static_cast<float>(layer.m_HPower));
        material.setTexture("_permTexture", global.PermTex.get());
        material.setFloat("_contribution", layer.m_Contribution);
        material.setTexture("_previousPass", &noiseRT);
        // Limited to the first pass of the call: a later pass that started from zero would drop
        // the octaves already drawn.
        material.setFloat("_fromZero", start == NoiseStart::FromZero && first == begin ? 1.0f : 0.0f);
        material.setFloat("_amp", a);
        material.setFloat("_frequency", f);
        material.setFloat("_lacunarity", layer.m_Lacunarity);
        material.setFloat("_persistence", layer.m_Persistence);
        // The clipped count, not perPass, so that a short last pass adds nothing beyond `end`.
        material.setFloat("_octaves", static_cast<float>(count));
        material.setVector("_faceUp", Vec4(faceUp, 0));
        CGlobal::RenderQuadVolume(noiseRT.width(), noiseRT.height(), material, volume, flip);
        RenderTarget::setActive(nullptr);
        // The next pass starts where the shader's products stopped.
        for (int32_t o = 0; o < count; ++o) {
            f = f * layer.m_Lacunarity;
            a = a * layer.m_Persistence;
        }
    }
    return true;
}

// Works in place: the height map is both the input "_hmap" and the target, so a second call would
// shape heights that are already shaped. Without the material the heights stay as they are, and
// the caller is not told.
void CNoiseFactory::ShapeNoise(RenderTarget& noiseRT, const engine::gfx::Texture& shapeTex,
                               const CBoundingVolume& volume) {
    CGlobal& global = CGlobal::GetInstance();
    if (!global.ShapeNoiseMaterial) return;  // Setup has not run
    RenderTarget::setActive(&noiseRT);
    global.ShapeNoiseMaterial->setTexture("_hmap", &noiseRT);
    global.ShapeNoiseMaterial->setTexture("_shape", &shapeTex);
    CGlobal::RenderQuadVolume(noiseRT.width(), noiseRT.height(), *global.ShapeNoiseMaterial, volume, false);
    RenderTarget::setActive(nullptr);
}

}  // namespace planet
