// planet_component.cpp: building the planet, its per-frame driver and its teardown.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/gfx/camera.h"
#include "planet/resources/global.h"
#include "planet/terrain/cube_faces.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

using engine::Vec3;

namespace {
// Where the camera is taken to be when there is none: far enough that every face stays a root.
constexpr float kFarPoint = 65535.0f;
}  // namespace

CPlanet::~CPlanet() = default;

const engine::ComponentType& CPlanet::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<CPlanet>("CPlanet")
                                               .field("m_Sphere", &CPlanet::m_Sphere)
                                               .field("m_Radius", &CPlanet::m_Radius)
                                               .field("m_Temperature", &CPlanet::m_Temperature)
                                               .field("m_WaterLevel", &CPlanet::m_WaterLevel)
                                               .field("m_HeightScale", &CPlanet::m_HeightScale)
                                               .field("m_NormalMultiplier", &CPlanet::m_NormalMultiplier)
                                               .field("m_MaxSplitLevel", &CPlanet::m_MaxSplitLevel)
                                               .field("m_SizeSplit", &CPlanet::m_SizeSplit)
                                               .field("m_SizeRejoin", &CPlanet::m_SizeRejoin)
                                               .field("m_EnablePhysics", &CPlanet::m_EnablePhysics)
                                               .field("m_FilteredHeights", &CPlanet::m_FilteredHeights)
                                               .field("m_WaterSpeed", &CPlanet::m_WaterSpeed)
                                               .field("hasAtmosphere", &CPlanet::hasAtmosphere)
                                               .field("m_AtmosScale", &CPlanet::m_AtmosScale)
                                               .field("m_sunIntensity", &CPlanet::m_sunIntensity)
                                               .operation("Rebuild", &CPlanet::Rebuild)
                                               .build();
    return t;
}

void CPlanet::awake() {
    DestroyPlanet();
    Rebuild();
}

void CPlanet::Rebuild() {
    CGlobal& global = CGlobal::GetInstance();
    m_LutGen = std::make_unique<CLutGenerator>();
    m_LutLayers = {m_Diffuse1LutLayer, m_Diffuse2LutLayer, m_Diffuse3LutLayer, m_Diffuse4LutLayer};
    m_LutGen->UpdateLutTex(m_LutLayers);
    BuildPatchGrids();
    global.Setup();
    DestroyPlanet();

    AddLinkedFaceRoots(*this, FaceShapes(), m_Quadtrees);
    m_TreeUnsettled = true;  // the roots have no patches yet

    m_AtmosRadius = m_Radius + m_HeightScale * m_AtmosScale;
    m_LodSpheres[0] = std::make_unique<CLodSphere>(true, this);
    m_LodSpheres[1] = std::make_unique<CLodSphere>(false, this);

    const std::string& name = sceneObject().name();
    if (!m_Camera) {
        engine::logMessage("[ORRERY1] Planet " + name +
                           " had no associated Camera. Main Camera is being selected as the Camera for this Planet.");
        m_Camera = engine::gfx::mainCamera(scene());
    }
    if (!m_SunTransform) {
        engine::logMessage("[ORRERY1] Planet " + name +
                           " has no Sun. Please select a Light as the Sun for this Planet.");
    }
}

void CPlanet::DriveFrame() {
    const Vec3 p = m_Camera ? transform().inverseTransformPoint(m_Camera->transform().position())
                            : Vec3(kFarPoint, kFarPoint, kFarPoint);
    m_FrameCamPos = p;
    ++m_FrameNumber;
    m_MinCamDist = 9999999;
    m_CloserNode = nullptr;
    m_HighestSplitLevel = 0;
    m_Splitted = false;
    m_Rejoined = false;
    m_FrameCounts = {};

    m_MorphsAged = false;
    if (HasGenerationBudget() && !m_Quadtrees.empty()) {
        StepWantedTree(p);
        // Again while splits are made: their new leaves, and the leaves a split's coarser
        // neighbour made, ask for their own splits in the same frame.
        for (int splits = -1; splits < m_FrameCounts.splits;) {
            splits = m_FrameCounts.splits;
            for (size_t f = 0; f < m_Quadtrees.size(); ++f) m_Quadtrees[f]->Chase(p, *m_WantedRoots[f]);
        }
    } else {
        m_WantedRoots.clear();  // a limit lifted: the tree is walked as ever from here on
        m_PatchTops.clear();
        for (auto& root : m_Quadtrees) root->DoAnUpdate(p);
    }
    const auto gameTime = static_cast<float>(engine().clock().gameTime());
    m_PatchFrameValues.set(m_FrameSlot, engine::Vec4(gameTime * m_WaterSpeed, 0, 0, 0));
    m_PatchFrameValues.set(m_SunDirSlot, engine::Vec4(m_SunDir, 0));
    m_PatchFrameValues.set(m_CamPosSlot, engine::Vec4(p, 0));
    // Patches and seams change only after a split, a rejoin or a frame that made patches; in a
    // steady view the two walks would find nothing to do.
    if (m_Splitted || m_Rejoined || m_TreeUnsettled) {
        if (HasGenerationBudget()) {
            GenerateWithinBudget(p);
        } else {
            for (auto& root : m_Quadtrees) root->RefreshTerrain();
        }
        for (auto& root : m_Quadtrees) root->RefreshGaps();
        m_TreeUnsettled = m_FrameCounts.patches > 0 || m_FrameCounts.heightsAhead > 0;
    }
    if (m_MorphsAged) {
        for (auto& root : m_Quadtrees) root->RefreshAllMorphSources();
    }

    const float d = glm::length(p);
    // min(2, integer part of d / 2R), limited before the conversion so that no distance overflows it.
    const int k = static_cast<int>(std::min(2.0f, d / (2.0f * m_AtmosRadius)));
    const int lod = 2 - k;
    // Without a sun the light comes from where the camera is, so the side in view is lit.
    m_InvSunPos = m_SunTransform ? transform().inverseTransformPoint(m_SunTransform->position()) : p;
    m_SunDir = Normalized(m_InvSunPos);
    if (m_LodSpheres[0]) m_LodSpheres[0]->Select(hasAtmosphere && d > m_AtmosRadius, lod, m_SunDir, p);
    if (m_LodSpheres[1]) m_LodSpheres[1]->Select(hasAtmosphere && d <= 2.0f * m_AtmosRadius, lod, m_SunDir, p);
}

void CPlanet::DestroyPlanet() {
    for (auto& root : m_Quadtrees) root->DestroyTree();
    m_Quadtrees.clear();
    m_WantedRoots.clear();
    m_PatchTops.clear();
    if (m_PatchConfig) m_PatchConfig->ReleaseKeptNormalMaps();
    m_CloserNode = nullptr;
    // The patches are off the planet now; what still hangs under it is the shells.
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) scene().destroy(self.child(i)->sceneObject());
    for (auto& set : m_LodSpheres) {
        if (set) set->Destroy();
    }
}

}  // namespace planet
