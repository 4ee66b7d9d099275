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
    Destroy();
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
    make(PackNoiseMaterial, "PackNoise");
    make(SimpleTexMaterial, "SimpleTex");
    make(OuterAtmosphereMaterial, "Surf_AtmosOut");
    make(InnerAtmosphereMaterial, "Surf_AtmosIn");
    if (!SNoiseCPU) SNoiseCPU = std::make_unique<SimplexNoiseCPU>();
}

void CGlobal::Destroy() {
    PatchMaterial.reset();
    PackNoiseMaterial.reset();
    SimpleTexMaterial.reset();
    OuterAtmosphereMaterial.reset();
    InnerAtmosphereMaterial.reset();
    for (auto& m : GenNoiseMaterial) m.reset();
    GenNoiseMaterial.clear();
    GenNormalMaterial.reset();
    ShapeNoiseMaterial.reset();
    PermTex.reset();
    SimplexTex.reset();
    SNoiseCPU.reset();
}

void CGlobal::InitGenNoise() {
    InitPermTexture();
    InitSimplexTexture();
}

void CGlobal::InitPermTexture() { PermTex = planet::InitPermTexture(); }

void CGlobal::InitSimplexTexture() { SimplexTex = planet::InitSimplexTexture(); }

}  // namespace planet
