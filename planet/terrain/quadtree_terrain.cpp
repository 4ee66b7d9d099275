// quadtree_terrain.cpp: generating a leaf's patch on the GPU, and freeing it.
//
// Map orientation: the quad passes put volume corner 0 at the target's top left, so the node's top
// edge (corners 0-1) is the maps' top row (texture v = 1) and its left edge their first column;
// patch_maps.h says where each texel lies. The packed read-back is laid out for the mesh instead:
// read-back pixel k = i * P + j (row 0 being the target's bottom row) holds the height of patch
// vertex row i, column j.
//
// The heights are drawn into a bordered 32-bit float map that is only needed while the patch is
// generated (the configuration keeps one per size for the next patch; the first octave drawn
// starts from zero, so it is never cleared; a patch whose heights are drawn ahead over frames
// keeps a map of its own until it is made): the normal pass reads it into the patch's own
// half-float normal map (what the patch shader samples; taken from those that gone patches handed
// back to the configuration where it can) and, in the same draw, packs it into the corner of the
// shared 8-bit read-back target, the normal map's second image (one draw, so the device finishes
// one pass fewer before the read-back can start). Half floats would do for the drawn normals but
// not for the heights they come from: near the ground two neighbouring texels differ by less than
// a half float's step, and the normals would jump from texel to texel.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/gfx/gpu.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/physics/mesh_collider.h"
#include "planet/resources/global.h"
#include "planet/resources/noise_factory.h"
#include "planet/resources/render_object.h"
#include "planet/terrain/height_packing.h"
#include "planet/terrain/patch_maps.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::gfx::FilterMode;
using engine::gfx::Material;
using engine::gfx::RenderTarget;

namespace {

// "lvl 2 : (0.0, -1.0, 0.0)": the split level and the face normal with one decimal each.
std::string patchName(uint16_t level, Vec3 up) {
    char axes[64];
    std::snprintf(axes, sizeof axes, "(%.1f, %.1f, %.1f)", static_cast<double>(up.x), static_cast<double>(up.y),
                  static_cast<double>(up.z));
    return "lvl " + std::to_string(level) + " : " + axes;
}

// The array for a mesh: a copy when the leaf keeps its own, else the array itself (the leaf's
// is left empty, so its memory goes with the array).
template <typename T>
std::vector<T> handOver(std::vector<T>& array, bool keep) {
    if (keep) return array;
    std::vector<T> taken;
    taken.swap(array);
    return taken;
}

void setPatchProperties(Material& m, const CPlanet& planet, const RenderTarget& heightMap) {
    const CGlobal& global = CGlobal::GetInstance();
    m.setTexture("_hmap", &heightMap);
    m.setTexture("_rndmap", global.PermTex.get());
    m.setFloat("_planetRadius", planet.m_Radius);
    m.setFloat("_atmosRadius", planet.AtmosRadius());
    m.setFloat("_temperature", planet.m_Temperature);
    m.setTexture("_blendLut", planet.LutGen()->m_LutTex.get());
    m.setFloat("_waterLevel", planet.m_WaterLevel);
    m.setTexture("_waterTex", planet.m_WaterTex);
    m.setTexture("_waterNormal", planet.m_WaterNormal);
    m.setFloat("_tilingWater", planet.m_WaterTexTile);
    m.setTexture("_snowTex", planet.m_SnowTex);
    m.setFloat("_tilingSnow", planet.m_SnowTexTile);
    m.setTexture("_diffuseBase", planet.m_BaseTex);
    m.setFloat("_tilingBase", planet.m_BaseTexTile);
    m.setTexture("_diffuse1", planet.m_Diffuse1Tex);
    m.setFloat("_tiling1", planet.m_Diffuse1TexTile);
    m.setTexture("_diffuse2", planet.m_Diffuse2Tex);
    m.setFloat("_tiling2", planet.m_Diffuse2TexTile);
    m.setTexture("_diffuse3", planet.m_Diffuse3Tex);
    m.setFloat("_tiling3", planet.m_Diffuse3TexTile);
    m.setTexture("_diffuse4", planet.m_Diffuse4Tex);
    m.setFloat("_tiling4", planet.m_Diffuse4TexTile);
    m.setFloat("_sunIntensity", planet.m_sunIntensity);
    m.setFloat("_horizonHeight", planet.m_HorizonHeight);
    m.setFloat("_horizonIntensity", planet.m_HorizonIntensity);
    m.setFloat("_horizonPower", planet.m_HorizonPower);
    m.setColor("_color1", planet.m_AtmosColor1);
    m.setColor("_color2", planet.m_AtmosColor2);
    m.setFloat("_fogIntensity", planet.m_FogIntensity);
    m.setFloat("_fogHeight", planet.m_FogHeight);
    m.setFloat("_fogNear", planet.m_FogNear);
    m.setFloat("_fogFar", planet.m_FogFar);
    m.setFloat("_fogMaxAlpha", planet.m_FogMaxAlpha);
    m.setFloat("_morphStart", CQuadtree::kMorphStart);
    m.setShared(&planet.PatchFrameValues());
}

// Octaves [from, to) of the planet's layers, counted over the layers in order, into `heights`,
// which holds the octaves before `from`; the first octave of all starts from 0 instead of the
// map's content. Whether the map holds any heights afterwards.
bool drawOctaves(const CPlanet& planet, RenderTarget& heights, const CBoundingVolume& bordered, int32_t from,
                 int32_t to) {
    bool drawn = from > 0;
    int32_t first = 0;  // the layer's first octave in the count over all layers
    for (const CNoiseLayer& layer : planet.layers) {
        const int32_t octaves = std::max(layer.m_Octaves, 0);
        const int32_t begin = std::max(from - first, 0), end = std::min(to - first, octaves);
        if (begin < end) {
            const NoiseStart start = drawn ? NoiseStart::OnTarget : NoiseStart::FromZero;
            drawn =
                CNoiseFactory::Execute(layer, heights, bordered, false, planet.m_Radius, 0, start, begin, end) || drawn;
        }
        first += octaves;
    }
    return drawn;
}

}  // namespace

void CQuadtree::DrawHeightsAhead(int32_t octaves) {
    CPlanet& planet = *m_Planet;
    const int res = planet.PatchConfig()->LevelHeightMapRes(m_SplitLevel);
    if (!m_HeightsAhead) {
        m_HeightsAhead = CPatchConfig::NewHeightMap(HeightMapSize(res));
        m_HeightsAhead->setFilter(FilterMode::Point);
    }
    const int32_t to = std::min(m_OctavesAhead + octaves, planet.TotalOctaves());
    drawOctaves(planet, *m_HeightsAhead, BorderedVolume(m_Volume, res), m_OctavesAhead, to);
    planet.m_FrameCounts.cost +=
        planet.HeightsCost(res, to) - planet.HeightsCost(res, m_OctavesAhead) + CPlanet::kHeightsAheadCost;
    ++planet.m_FrameCounts.heightsAhead;
    m_OctavesAhead = to;
}

void CQuadtree::GenTerrain() {
    CPlanet& planet = *m_Planet;
    CGlobal& global = CGlobal::GetInstance();
    const CPatchConfig& config = *planet.PatchConfig();
    const int p = config.PatchSize();

    // Height map: the noise layers, then the face's shape, over the node and one texel beyond.
    m_HeightMapRes = config.LevelHeightMapRes(m_SplitLevel);
    const int res = m_HeightMapRes;
    const CBoundingVolume bordered = BorderedVolume(m_Volume, res);
    RenderTarget& heights =
        m_HeightsAhead ? *m_HeightsAhead : planet.PatchConfig()->ScratchHeightMap(HeightMapSize(res));
    heights.setFilter(FilterMode::Point);
    // The first octave drawn into the map starts from 0, so the map (the last patch's heights)
    // needs no clear unless no layer draws at all.
    if (!drawOctaves(planet, heights, bordered, m_OctavesAhead, planet.TotalOctaves())) {
        RenderTarget::setActive(&heights);
        RenderTarget::clear(false, true, Color(0, 0, 0, 0));
        RenderTarget::setActive(nullptr);
    }
    if (m_ShapeTex) CNoiseFactory::ShapeNoise(heights, *m_ShapeTex, bordered);
    const FilterMode filter = planet.m_FilteredHeights ? FilterMode::Bilinear : FilterMode::Point;
    heights.setFilter(filter);

    // Normals (with the height kept) into the patch's own map and, in the same draw, the heights
    // packed for the read-back into the corner of the shared 8-bit target.
    m_NormalMapRT = planet.PatchConfig()->TakeNormalMap(NormalMapSize(res), filter);
    RenderTarget& map = *m_NormalMapRT;
    const std::vector<Vec3>& c = m_Volume.vertices;
    const std::vector<Vec2>& u = m_Volume.uvs;
    const float texels = static_cast<float>(res);
    Material& normals = *global.GenNormalMaterial;
    normals.setTexture("_hmap", &heights);
    normals.setVector("_origin", Vec4(c[3], 0));
    normals.setVector("_texelX", Vec4((c[2] - c[3]) / texels, 0));
    normals.setVector("_texelY", Vec4((c[0] - c[3]) / texels, 0));
    normals.setVector("_faceUp", Vec4(m_Up, 0));
    // Which of the node's left, right, bottom and top edges lie on the cube's edges.
    normals.setVector("_cubeEdges", Vec4(u[0].x == 0.0f, u[1].x == 1.0f, u[3].y == 1.0f, u[0].y == 0.0f));
    normals.setFloat("_planetRadius", planet.m_Radius);
    normals.setFloat("_reliefScale", planet.m_HeightScale / planet.m_NormalMultiplier);
    normals.setFloat("_packSize", static_cast<float>(config.LowResHeightMapSize()));
    RenderTarget& packed = *config.LowResHeightmapRT();
    RenderTarget::setActivePair(&map, &packed);
    CGlobal::RenderQuadVolume(map.width(), map.height(), normals, m_Volume, false);

    engine::gfx::Texture& readBack = *config.LowResHeightmapTex();
    RenderTarget::setActive(&packed);
    // Without a device (a scene run that draws nothing) there is nothing to read: the texture keeps
    // its zeros, and the patch lies at the water level.
    if (engine::gfx::Gpu::current())
        readBack.readPixels(0, 0, config.LowResHeightMapSize(), config.LowResHeightMapSize(), 0, 0);
    readBack.apply();
    RenderTarget::setActive(nullptr);
    const std::vector<Color> pixels = readBack.getPixels();
    // The pass has drawn from the height map: the material forgets it before it goes.
    normals.setTexture("_hmap", static_cast<const RenderTarget*>(nullptr));
    const int32_t octavesAhead = m_OctavesAhead;
    m_HeightsAhead.reset();
    m_OctavesAhead = 0;

    // The mesh arrays, walking the rows from the top edge and the columns from the left edge.
    const size_t n = config.GridSize();
    vertices.assign(n, Vec3(0));
    uvs.assign(n, Vec2(0));
    vols.assign(n, Vec3(0));
    uvvols.assign(n, Vec2(0));
    tangents.assign(n, Vec4(0));
    const Vec3 c0 = m_Volume.vertices[0];
    const Vec2 uv0 = m_Volume.uvs[0], uv1 = m_Volume.uvs[1];
    const float steps = static_cast<float>(p - 1);
    const float s = m_Size / steps;
    // Normal-map coordinates (patch_maps.h), v counted from the top edge (the shader flips it).
    const float b0 = NormalMapUv(Vec2(0), res).x;
    const float g = (NormalMapUv(Vec2(1), res).x - b0) / steps;
    const float h0 = (uv1.x - uv0.x) / steps;
    const float radius = planet.m_Radius;
    float highest = -1000000000.0f;
    Vec3 rowStart = c0;
    float b = b0, f = uv0.y;
    for (int i = 0; i < p; ++i) {
        Vec3 point = rowStart;
        float a = b0, e = uv0.x;
        for (int j = 0; j < p; ++j) {
            const auto k = static_cast<size_t>(i * p + j);
            float h = DecodeHeight(pixels[k]);
            if (h <= planet.m_WaterLevel) h = planet.m_WaterLevel;
            uvs[k] = Vec2(a, b);
            uvvols[k] = Vec2(e, f);
            const Vec3 dir = Normalized(point);
            tangents[k] = Vec4(-glm::cross(dir, m_SFront), 1);
            const float d = h * planet.m_HeightScale;
            vertices[k] = planet.m_Sphere ? dir * (d + radius) : point + m_Up * d;
            vols[k] = point;
            if (d > highest) highest = d;
            point += m_Right * s;
            a += g;
            e += h0;
        }
        rowStart -= m_Front * s;
        b += g;
        f += h0;
    }
    m_SCenter = CMath::ProjectToSphere(m_SCenter, highest + radius);
    if (Budgeted()) planet.RecordPatchTop(*this, highest);

    // The mesh is what draws; the leaf keeps its positions, which seams are repaired on.
    m_Mesh = std::make_unique<engine::gfx::Mesh>();
    m_Mesh->setVertices(vertices);
    m_Mesh->setUv(handOver(uvs, planet.m_KeepPatchArrays));
    m_Mesh->setUv2(handOver(uvvols, planet.m_KeepPatchArrays));
    // Cube-face positions, not unit normals: the patch shader wants them.
    m_Mesh->setNormals(handOver(vols, planet.m_KeepPatchArrays));
    m_Mesh->setTangents(handOver(tangents, planet.m_KeepPatchArrays));
    m_Mesh->shareTriangles(planet.PatchManager()->SharedPatch(m_Edges));
    m_Mesh->recalculateBounds();
    // Only the device reads the mesh's other channels once it has them: the leaf keeps the
    // positions and the morph targets that seams and morphs are worked out from, and sets them
    // again when they change.
    if (!planet.m_KeepPatchArrays) {
        using engine::gfx::Mesh;
        m_Mesh->releaseOnUpload(Mesh::Uv | Mesh::Uv2 | Mesh::Normals | Mesh::Tangents | Mesh::Colors);
    }
    m_PatchMaterial = std::make_unique<Material>(*global.PatchMaterial);
    setPatchProperties(*m_PatchMaterial, planet, map);
    // A leaf made again by a rejoin may have the neighbours it had when it split: its morph targets
    // then come out as it kept them, and the new mesh must get them all the same.
    morphs.clear();
    RefreshMorphTargets();
    RefreshMorphSources();
    m_GameObj =
        &CreateRenderObject(planet.transform(), patchName(m_SplitLevel, m_Up), m_Mesh.get(), m_PatchMaterial.get());

    if (planet.m_EnablePhysics && m_SplitLevel >= planet.m_MinPhysicsSplitLevel) {
        m_MeshCollider = &m_GameObj->addComponent<engine::physics::MeshCollider>();
        m_MeshCollider->setMesh(m_Mesh.get());
        m_MeshCollider->setEnabled(true);
    }
    auto* renderer = m_GameObj->getComponent<engine::gfx::MeshRenderer>();
    const bool shadows = m_SplitLevel >= planet.m_MinShadowsSplitLevel;
    renderer->castShadows = shadows;
    renderer->receiveShadows = shadows;

    m_NeedsTerrain = false;
    ++planet.m_FrameCounts.patches;
    planet.m_FrameCounts.cost += planet.PatchCost(res) - planet.HeightsCost(res, octavesAhead);
    if (Budgeted()) {
        m_GameObj->setActive(false);  // shown when the split or rejoin it waits for is made
    } else if (m_Parent) {
        m_Parent->DestroyNode();
    }
}

void CQuadtree::DestroyNode() {
    m_HeightsAhead.reset();
    m_OctavesAhead = 0;
    if (!m_GameObj) return;
    m_GameObj->transform().setParent(nullptr);
    DestroyRenderObject(*m_GameObj);
    m_PatchMaterial.reset();
    m_Mesh.reset();
    m_MeshCollider = nullptr;  // went with the scene object
    if (CPatchConfig* config = m_Planet ? m_Planet->PatchConfig() : nullptr) {
        config->HandBackNormalMap(std::move(m_NormalMapRT));
    }
    m_NormalMapRT.reset();
    m_GameObj = nullptr;
}

}  // namespace planet
