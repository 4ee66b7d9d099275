// global.cpp: the instance, and making and releasing the shared textures and materials.
#include "planet/resources/global.h"

#include "planet/resources/lookup_textures.h"

namespace planet {

using engine::gfx::Material;

CGlobal::CGlobal() : NoiseMaterialNames{"GenNoiseRidged", "GenNoiseTurbulence"} {}

CGlobal& CGlobal::GetInstance() {
    // Never destroyed: it outlives every scene, and its GPU objects go with the devices.
    static CGlobal* instance = new CGlobal();
    return *instance;
}

void CGlobal::Setup() {
    // Like Destroy, but the lookup textures stay: their content never changes, and the patch
    // materials of planets built earlier still sample the permutation texture.
    ReleaseMaterials();
    if (!PermTex) {
        InitPermTexture();
        InitSimplexTexture();
    }
    if (GenNoiseMaterial.empty()) GenNoiseMaterial.resize(NoiseMaterialNames.size());
    for (size_t i = 0; i < GenNoiseMaterial.size(); ++i) {
        if (!GenNoiseMaterial[i]) GenNoiseMaterial[i] = std::make_unique<Material>(NoiseMaterialNames[i]);
    }
    auto make = [](std::unique_ptr<Material>& slot, const char* shader) {
        if (!slot) slot = std::make_unique<Material>(shader);
    };
    make(GenNormalMaterial, "GenNormal");
    make(ShapeNoiseMaterial, "ShapeNoise");
    make(PatchMaterial, "TexNormalSplat");
    make(SimpleTexMaterial, "SimpleTex");
    make(OuterAtmosphereMaterial, "Surf_AtmosOut");
    make(InnerAtmosphereMaterial, "Surf_AtmosIn");
    if (!SNoiseCPU) SNoiseCPU = std::make_unique<SimplexNoiseCPU>();
}

void CGlobal::Destroy() {
    ReleaseMaterials();
    PermTex.reset();
    SimplexTex.reset();
}

void CGlobal::ReleaseMaterials() {
    PatchMaterial.reset();
    SimpleTexMaterial.reset();
    OuterAtmosphereMaterial.reset();
    InnerAtmosphereMaterial.reset();
    for (auto& m : GenNoiseMaterial) m.reset();
    GenNoiseMaterial.clear();
    GenNormalMaterial.reset();
    ShapeNoiseMaterial.reset();
    SNoiseCPU.reset();
}

void CGlobal::InitGenNoise() {
    InitPermTexture();
    InitSimplexTexture();
}

namespace {
// Gives `slot` the content of `built`: in place when it holds a texture (whose address materials
// may hold), else by taking `built` over.
void rebuildInPlace(std::unique_ptr<engine::gfx::Texture>& slot, std::unique_ptr<engine::gfx::Texture> built) {
    if (!slot) {
        slot = std::move(built);
        return;
    }
    slot->mutableBytes() = built->bytes();
    slot->setFilter(built->filter());
    slot->setWrap(built->wrap());
    slot->setAnisoLevel(built->anisoLevel());
    slot->apply();
}
}  // namespace

void CGlobal::InitPermTexture() { rebuildInPlace(PermTex, planet::InitPermTexture()); }

void CGlobal::InitSimplexTexture() { rebuildInPlace(SimplexTex, planet::InitSimplexTexture()); }

}  // namespace planet
