// material.h: a shader chosen by name and the property values it draws with.
//
// A material names a shader (one GLSL source under shaders/, see shader_library.h) and holds
// float, vector, colour and texture properties by name, plus the pass to draw with. Properties
// are plain CPU values: setting one the shader does not declare is kept and ignored when drawing.
// Copying a material copies its properties; the copy is a material of its own. Texture properties
// refer to textures or render targets owned elsewhere, which must outlive the material's use.
// A material may also refer to a block of shared properties (shared_properties.h): a float or
// vector it does not set itself is then read from the block, when the block has it.
// Depends on: engine/core/math.h, shared_properties.h, texture.h, render_target.h.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/gfx/shared_properties.h"

namespace engine::gfx {

class Texture;
class RenderTarget;

using TextureRef = std::variant<std::monostate, const Texture*, const RenderTarget*>;

class Material {
public:
    explicit Material(std::string shaderName);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    ~Material();

    const std::string& shaderName() const { return m_shader; }

    void setFloat(std::string_view name, float v) { m_floats[std::string(name)] = v; }
    float getFloat(std::string_view name) const;
    void setVector(std::string_view name, Vec4 v) { m_vectors[std::string(name)] = v; }
    Vec4 getVector(std::string_view name) const;
    void setColor(std::string_view name, Color c) {
        // A property already set is found by its name as given, without making a string of it.
        if (const auto it = m_vectors.find(name); it != m_vectors.end()) {
            it->second = c.toVec4();
        } else {
            m_vectors.emplace(std::string(name), c.toVec4());
        }
    }
    Color getColor(std::string_view name) const;
    void setTexture(std::string_view name, const Texture* t) { m_textures[std::string(name)] = t; }
    void setTexture(std::string_view name, const RenderTarget* t) { m_textures[std::string(name)] = t; }
    TextureRef getTexture(std::string_view name) const;
    bool hasProperty(std::string_view name) const;

    // The main colour, the property "_Color".
    Color color() const { return getColor("_Color"); }
    void setColor(Color c) { setColor("_Color", c); }

    // The block read for properties the material does not set; null for none.
    const SharedProperties* shared() const { return m_shared; }
    void setShared(const SharedProperties* block) { m_shared = block; }

    int pass() const { return m_pass; }
    void setPass(int pass) { m_pass = pass; }

    const std::map<std::string, float, std::less<>>& floats() const { return m_floats; }
    const std::map<std::string, Vec4, std::less<>>& vectors() const { return m_vectors; }
    const std::map<std::string, TextureRef, std::less<>>& textures() const { return m_textures; }

private:
    std::string m_shader;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Vec4, std::less<>> m_vectors;
    std::map<std::string, TextureRef, std::less<>> m_textures;
    const SharedProperties* m_shared = nullptr;
    int m_pass = 0;
};

}  // namespace engine::gfx
