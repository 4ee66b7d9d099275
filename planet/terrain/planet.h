// planet.h: the planet component: its settings, the state its quadtree nodes share, building and
// the per-frame driver.
//
// CPlanet sits on the scene object that stands for one planet. Its public fields are the settings
// a scene gives it (the constructor's values are the defaults): size and detail thresholds, the
// noise layers of the relief, surface textures with their tilings and lookup bands, atmosphere
// and fog values. Every node of the planet's six face quadtrees reaches them through its
// m_Planet reference, and also reads and writes the shared state below: the frame statistics of
// the level-of-detail walk (reset by the per-frame driver at the start of every frame) and the
// objects built for the whole planet (patch configuration, index grids, colour lookup), which
// the planet owns and replaces at every rebuild. Textures, the sun and the camera belong to the
// scene.
//
// Life (planet_component.cpp). When the component awakes it builds the planet (Rebuild): the
// colour lookup from the four lookup layers, the patch configuration and index grids, CGlobal's
// shared resources, six linked cube-face roots and two atmosphere shell sets. Every frame, after
// all ordinary updates, DriveFrame writes the values that every patch material shares ("_frame",
// "_sunDir" of the frame before, "_camPos", in PatchFrameValues), walks the six trees three times
// with the camera in the planet's frame (split and rejoin, generate patches, repair seams; the
// last two only after a split, a rejoin or a frame that made patches; under a generation budget
// the first walk steps the wanted tree and has the drawn tree follow it), then picks the shells' level
// of detail from the camera's distance and shows them by the atmosphere rules. Rebuild can be
// called again at any time; the old faces, patches and shells go (their scene objects at the end
// of the frame). Without a camera the planet is seen from the far point (65535, 65535, 65535);
// without a sun the light comes from the camera (the sun direction is the camera's direction).
// Patches and shells hang under the planet's scene object at zero offset, so every position of
// the renderer is in the planet's frame.
// Depends on: patch_config.h, patch_manager.h, noise_layer.h, quadtree.h,
// planet/resources (lut_layer, lut_generator, lod_sphere, global), engine/core/component.h.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/gfx/shared_properties.h"
#include "planet/resources/lod_sphere.h"
#include "planet/resources/lut_generator.h"
#include "planet/resources/lut_layer.h"
#include "planet/terrain/noise_layer.h"
#include "planet/terrain/patch_config.h"
#include "planet/terrain/patch_manager.h"
#include "planet/terrain/patch_maps.h"
#include "planet/terrain/patch_quality.h"

namespace engine {
class Transform;
}
namespace engine::gfx {
class Camera;
class Texture;
}  // namespace engine::gfx

namespace planet {

class CQuadtree;

class CPlanet : public engine::Component {
public:
    CPlanet();
    ~CPlanet() override;

    const engine::ComponentType& type() const override;

    // Builds or rebuilds the whole planet from the current settings.
    void Rebuild();
    // The per-frame driver; the engine calls it after every ordinary update of the frame.
    void DriveFrame();

    // Makes the patch configuration from m_PatchQuality, m_NormalQuality and m_FilteredHeights,
    // then the sixteen index grids for it, replacing the previous ones (part of a rebuild).
    void BuildPatchGrids();

    // The six face roots in face order (cube_faces.h), and the outer (0) and inner (1) shell sets;
    // empty before the first Rebuild.
    const std::vector<std::unique_ptr<CQuadtree>>& Quadtrees() const { return m_Quadtrees; }
    CLodSphere* LodSphere(size_t index) const { return m_LodSpheres.at(index).get(); }

    // What the current frame did, for the viewer's statistics; reset with the frame statistics.
    struct FrameCounts {
        int splits = 0;        // leaves split into four
        int rejoins = 0;       // four leaves rejoined into their parent
        int patches = 0;       // patches generated
        int heightsAhead = 0;  // patches whose heights were drawn in part, ahead of their patch
        int cost = 0;          // the cost of that work (PatchCost, HeightsCost)
    };
    FrameCounts m_FrameCounts;

    // Shared state. The frame statistics are read and written by the nodes; the rest is read.
    uint16_t HighestSplitLevel() const { return m_HighestSplitLevel; }
    void SetHighestSplitLevel(uint16_t level) { m_HighestSplitLevel = level; }
    bool Splitted() const { return m_Splitted; }
    void SetSplitted(bool splitted) { m_Splitted = splitted; }
    bool Rejoined() const { return m_Rejoined; }
    void SetRejoined(bool rejoined) { m_Rejoined = rejoined; }
    float MinCamDist() const { return m_MinCamDist; }
    void SetMinCamDist(float dist) { m_MinCamDist = dist; }
    CQuadtree* CloserNode() const { return m_CloserNode; }
    void SetCloserNode(CQuadtree* node) { m_CloserNode = node; }
    // Null until the planet is built.
    CPatchManager* PatchManager() const { return m_PatchManager.get(); }
    CPatchConfig* PatchConfig() const { return m_PatchConfig.get(); }
    CLutGenerator* LutGen() const { return m_LutGen.get(); }
    float AtmosRadius() const { return m_AtmosRadius; }
    engine::Vec3 InvSunPos() const { return m_InvSunPos; }
    engine::Vec3 SunDir() const { return m_SunDir; }
    bool HasGenerationBudget() const { return m_MaxPatchesPerFrame > 0 || m_MaxPatchCostPerFrame > 0; }
    // The camera in the planet's frame, as the current frame's walks see it.
    engine::Vec3 FrameCamPos() const { return m_FrameCamPos; }
    // A node has asked for patches: the next walks must run even if nothing split or rejoined.
    void MarkTreeUnsettled() { m_TreeUnsettled = true; }
    // Frames driven since the planet was made (the first is 1).
    uint64_t FrameNumber() const { return m_FrameNumber; }
    // A split's morph has moved on this frame: the leaves take their morph sources again.
    void MarkMorphsAged() { m_MorphsAged = true; }
    // The per-frame values every patch material reads.
    const engine::gfx::SharedProperties& PatchFrameValues() const { return m_PatchFrameValues; }

    // Settings.
    bool m_Sphere = true;    // patch vertices projected onto the sphere; false keeps flat cube faces
    bool m_Wysiwyg = false;  // not read by the renderer
    engine::Transform* m_SunTransform = nullptr;  // its position gives the sun direction
    engine::gfx::Camera* m_Camera = nullptr;      // drives the level of detail; the main camera if none
    en_PatchQuality m_PatchQuality = en_PatchQuality::Standard;
    en_NormalQuality m_NormalQuality = en_NormalQuality::Standard;
    float m_Radius = 64;            // half-edge of the cube, radius of the sphere
    float m_Temperature = 2;        // "_temperature" of the patches
    float m_WaterLevel = 0.1f;      // normalised height of the water surface
    float m_HeightScale = 1;        // world height of one normalised height unit
    float m_NormalMultiplier = 16;  // steepness factor of the normal pass
    int32_t m_MaxSplitLevel = 10;   // a node splits only while its level is below this
    // Patches generated per frame at most; 0 (or less): no limit, every patch as soon as it is
    // needed (see generation_budget.cpp for what a limit changes).
    int32_t m_MaxPatchesPerFrame = 0;
    // The cost of the patch work done per frame at most, counted in height-map texels: a patch
    // costs its map's texels (its heights) and kPatchCostOverhead more; 0 (or less): no such limit.
    // A patch that costs more than the limit has its heights drawn ahead over frames, as many
    // octaves a frame as the limit leaves room for (each such step costing kHeightsAheadCost
    // more), and is finished once the rest fits; a frame does at least one octave or one patch of
    // the work waiting. Either limit makes the tree wait for its patches.
    int32_t m_MaxPatchCostPerFrame = 0;
    // What a patch costs besides its map's texels (its passes' set-up, the normal and pack passes,
    // the read-back, the mesh), in texels. Measured on llvmpipe with the processor to itself, the
    // passes' texels spread over its threads and the fixed work dominates: a 67 x 67 patch costs
    // about half a 259 x 259 one, a 131 x 131 one a little more (PatchCostAgainstTheRoot in bench/).
    static constexpr int32_t kPatchCostOverhead = 60000;
    // The cost of a patch of map resolution `res`.
    static constexpr int32_t PatchCost(int res) { return HeightMapSize(res) * HeightMapSize(res) + kPatchCostOverhead; }
    // What drawing a patch's heights ahead costs besides its octaves: one more pass over the map
    // and its set-up, about a third of a root patch on llvmpipe
    // (RootSpreadOverTwoFramesAgainstOneAtOnce in bench/).
    static constexpr int32_t kHeightsAheadCost = 40000;
    // Under a generation budget, a leaf's patch has been made with its highest point `top` above
    // the radius: the wanted tree lifts its node there by it (wanted_tree.cpp).
    void RecordPatchTop(const CQuadtree& node, float top);
    // The wanted tree's roots in face order (empty without a budget or before the first frame).
    const std::vector<std::unique_ptr<CQuadtree>>& WantedRoots() const { return m_WantedRoots; }
    // The octaves of all the layers together.
    int32_t TotalOctaves() const;
    // The part of PatchCost(res) that the first `octaves` octaves of the heights cost: the map's
    // texels in proportion to the octaves (all of them for TotalOctaves()).
    int32_t HeightsCost(int res, int32_t octaves) const;
    float m_SizeSplit = 5;         // a leaf splits when its squared camera distance < size^2 * this
    float m_SizeRejoin = 8;        // children rejoin when the parent's squared distance > size^2 * this
    bool m_EnablePhysics = false;  // patches get mesh colliders
    float m_GravityPower = 8;      // not read by the renderer
    int32_t m_MinPhysicsSplitLevel = 0;
    int32_t m_MinShadowsSplitLevel = 10;
    bool m_FilteredHeights = true;  // bilinear (true) or nearest-pixel height maps
    // Leaves keep their uv, cube-face and tangent arrays after handing them to their meshes (for
    // inspection); otherwise only the mesh holds them, and the leaf keeps its positions alone.
    bool m_KeepPatchArrays = false;
    std::vector<CNoiseLayer> layers;
    const engine::gfx::Texture* m_WaterTex = nullptr;
    const engine::gfx::Texture* m_WaterNormal = nullptr;
    float m_WaterTexTile = 1;
    float m_WaterSpeed = 0.1f;  // "_frame" = game time * this
    const engine::gfx::Texture* m_SnowTex = nullptr;
    float m_SnowTexTile = 16;
    const engine::gfx::Texture* m_BaseTex = nullptr;
    float m_BaseTexTile = 32;
    const engine::gfx::Texture* m_Diffuse1Tex = nullptr;
    const engine::gfx::Texture* m_Diffuse2Tex = nullptr;
    const engine::gfx::Texture* m_Diffuse3Tex = nullptr;
    const engine::gfx::Texture* m_Diffuse4Tex = nullptr;
    float m_Diffuse1TexTile = 32;
    float m_Diffuse2TexTile = 32;
    float m_Diffuse3TexTile = 32;
    float m_Diffuse4TexTile = 32;
    CLutLayer m_Diffuse1LutLayer;
    CLutLayer m_Diffuse2LutLayer;
    CLutLayer m_Diffuse3LutLayer;
    CLutLayer m_Diffuse4LutLayer;
    const engine::gfx::Texture* m_ShapeTop = nullptr;
    const engine::gfx::Texture* m_ShapeBottom = nullptr;
    const engine::gfx::Texture* m_ShapeLeft = nullptr;
    const engine::gfx::Texture* m_ShapeRight = nullptr;
    const engine::gfx::Texture* m_ShapeFront = nullptr;
    const engine::gfx::Texture* m_ShapeBack = nullptr;
    bool hasAtmosphere = false;
    float m_AtmosScale = 1;  // m_AtmosRadius = m_Radius + m_HeightScale * m_AtmosScale
    engine::Color m_AtmosColor1 = engine::Color(0.8f, 0.8f, 1.1f, 1) * 0.4f;
    engine::Color m_AtmosColor2 = engine::Color(0.3f, 0.3f, 1.3f, 1) * 0.3f;
    float m_sunIntensity = 2;
    float m_MinAtmosAlpha = 0.8f;
    float m_HorizonHeight = 1;
    float m_HorizonIntensity = 32;
    float m_HorizonPower = 5;
    float m_FogIntensity = 0;
    float m_FogMaxAlpha = 0;
    float m_FogHeight = 0.5f;
    float m_FogNear = 5;
    float m_FogFar = 50;

protected:
    void awake() override;
    void lateUpdate() override { DriveFrame(); }

private:
    // Tears down the faces, the patch scene objects and the shell sets.
    void DestroyPlanet();
    // The faces' shape textures, in face order (cube_faces.h).
    std::array<const engine::gfx::Texture*, 6> FaceShapes() const {
        return {m_ShapeTop, m_ShapeBottom, m_ShapeLeft, m_ShapeRight, m_ShapeFront, m_ShapeBack};
    }
    // The second walk under a generation budget (generation_budget.cpp).
    void GenerateWithinBudget(engine::Vec3 entityPos);
    // Under a generation budget (wanted_tree.cpp): records the frame's camera position and steps
    // the wanted tree through the positions it has yet to take, as far as the lifts of its leaves
    // are known; the frame's statistics stay those of the drawn tree.
    void StepWantedTree(engine::Vec3 entityPos);
    // Lifts the wanted leaves that a step has made (their m_NeedsTerrain) by their recorded patch
    // tops; whether every leaf is lifted.
    bool LiftWantedLeaves();

    float m_AtmosRadius = 0;
    engine::Vec3 m_InvSunPos{0, 0, 0};
    engine::Vec3 m_SunDir{0, 0, 0};
    float m_MinCamDist = 9999999;
    CQuadtree* m_CloserNode = nullptr;
    uint16_t m_HighestSplitLevel = 0;
    bool m_Splitted = false;
    bool m_Rejoined = false;
    bool m_TreeUnsettled = false;  // the last frame made patches: the next one walks them again
    engine::Vec3 m_FrameCamPos{65535, 65535, 65535};
    bool m_MorphsAged = false;
    uint64_t m_FrameNumber = 0;
    engine::gfx::SharedProperties m_PatchFrameValues;
    size_t m_FrameSlot = 0, m_SunDirSlot = 0, m_CamPosSlot = 0;  // in m_PatchFrameValues
    std::unique_ptr<CPatchManager> m_PatchManager;
    std::unique_ptr<CPatchConfig> m_PatchConfig;
    std::unique_ptr<CLutGenerator> m_LutGen;
    std::vector<std::unique_ptr<CQuadtree>> m_Quadtrees;
    // Under a generation budget: the tree the planet would have without a limit (its nodes have no
    // patches), the camera positions of the frames it has not stepped through yet, how many it has
    // taken, and the highest point of every patch made, by node centre.
    std::vector<std::unique_ptr<CQuadtree>> m_WantedRoots;
    std::deque<engine::Vec3> m_WantedSteps;
    uint64_t m_WantedStepsTaken = 0;
    std::map<std::array<float, 3>, float> m_PatchTops;
    std::array<CLutLayer, 4> m_LutLayers;
    std::array<std::unique_ptr<CLodSphere>, 2> m_LodSpheres;
};

}  // namespace planet
