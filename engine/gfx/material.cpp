/*
 * Resolves a material's properties by name: its own value wins, then the shared block's, then a
 * default that depends on the getter. A failed lookup neither throws nor inserts an entry.
 * Constructors and destructor keep the live-material count balanced.
 */
#include "engine/gfx/material.h"

#include "engine/gfx/live_objects.h"

namespace engine::gfx {

Material::Material(std::string shaderName) : m_shader(std::move(shaderName)) { ++liveObjects().materials; }

// Spelled out so that a copy is counted, as the destructor will subtract it. The shared block and
// the textures are copied as pointers, so both materials refer to the same ones.
Material::Material(const Material& other)
    : m_shader(other.m_shader),
      m_floats(other.m_floats),
      m_vectors(other.m_vectors),
      m_textures(other.m_textures),
      m_shared(other.m_shared),
      m_pass(other.m_pass) {
    ++liveObjects().materials;
}

Material::~Material() { --liveObjects().materials; }

float Material::getFloat(std::string_view name) const {
    if (auto it = m_floats.find(name); it != m_floats.end()) return it->second;
    // The block stores vectors only, so a float is its x: an entry (0.5, 2, 0, 0) reads as 0.5.
    const Vec4* v = m_shared ? m_shared->find(name) : nullptr;
    return v ? v->x : 0.0f;
}

Vec4 Material::getVector(std::string_view name) const {
    if (auto it = m_vectors.find(name); it != m_vectors.end()) return it->second;
    const Vec4* v = m_shared ? m_shared->find(name) : nullptr;
    return v ? *v : Vec4(0);
}

Color Material::getColor(std::string_view name) const {
    const Vec4* v = nullptr;
    if (auto it = m_vectors.find(name); it != m_vectors.end()) {
        v = &it->second;
    } else if (m_shared) {
        v = m_shared->find(name);
    }
    // An unset colour is opaque white, unlike getVector's zero.
    if (!v) return {1, 1, 1, 1};
    return {v->x, v->y, v->z, v->w};
}

TextureRef Material::getTexture(std::string_view name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? TextureRef{} : it->second;
}

bool Material::hasProperty(std::string_view name) const {
    return m_floats.count(name) || m_vectors.count(name) || m_textures.count(name) ||
           (m_shared && m_shared->find(name));
}

}  // namespace engine::gfx
