#include "engine/gfx/material.h"

#include "engine/gfx/live_objects.h"

namespace engine::gfx {

Material::Material(std::string shaderName) : m_shader(std::move(shaderName)) { ++liveObjects().materials; }

Material::Material(const Material& other)
    : m_shader(other.m_shader),
      m_floats(other.m_floats),
      m_vectors(other.m_vectors),
      m_textures(other.m_textures),
      m_pass(other.m_pass) {
    ++liveObjects().materials;
}

Material::~Material() { --liveObjects().materials; }

float Material::getFloat(std::string_view name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

Vec4 Material::getVector(std::string_view name) const {
    auto it = m_vectors.find(name);
    return it == m_vectors.end() ? Vec4(0) : it->second;
}

Color Material::getColor(std::string_view name) const {
    auto it = m_vectors.find(name);
    if (it == m_vectors.end()) return {1, 1, 1, 1};
    return {it->second.x, it->second.y, it->second.z, it->second.w};
}

TextureRef Material::getTexture(std::string_view name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? TextureRef{} : it->second;
}

bool Material::hasProperty(std::string_view name) const {
    return m_floats.count(name) || m_vectors.count(name) || m_textures.count(name);
}

}  // namespace engine::gfx
