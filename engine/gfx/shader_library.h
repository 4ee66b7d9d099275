// shader_library.h: GLSL programs found by shader name, compiled when first needed.
//
// A shader is one file, <name>.glsl, in the library's folders (dataDir()/shaders, plus any folder
// added before it). The file holds both stages; the library prepends "#version 330 core", then
// "#define VERTEX" or "#define FRAGMENT", then "#define PASS n", so one file can offer several
// passes (#if PASS == 1). Vertex inputs have fixed locations (VertexAttribute); the fragment
// output is "o_color" (and "o_second", the second image's, render_target.h). A line #include "file" is replaced by that
// file of the same folders (code that several shaders share), up to eight includes deep; a missing file fails the
// shader.
//
// Each (name, pass) is built once per library (one library per device) and cached. A missing file,
// a compile error or a link error is logged once, with the shader's name and the compiler's text,
// and program() then returns null for it: whatever draws with that shader draws nothing.
// Render state is declared in the file, for all its passes, by pragma lines that GLSL ignores:
//   #pragma fission blend alpha      alpha blending (default: opaque, no blending)
//   #pragma fission cull off|front   face culling (default: back faces culled)
//   #pragma fission zwrite off       no depth writes (default: on)
//   #pragma fission queue transparent   drawn after the opaque objects, far to near
// Uniform declarations may carry initialisers (uniform vec4 _Color = vec4(1.0);); those values are
// read back after linking and used whenever a material leaves the property unset.
// Depends on: engine/core (math, paths, log); needs a current GL context.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::gfx {

// Vertex input locations shared by meshes, quads, the interface and every shader.
enum VertexAttribute : uint32_t {
    AttrPosition = 0,  // a_position: vec3
    AttrUv0 = 1,       // a_uv0: a mesh's uv, a quad's unit 0 (vec3)
    AttrUv1 = 2,       // a_uv1: a mesh's uv2, a quad's unit 1 (vec3)
    AttrNormal = 3,    // a_normal: vec3
    AttrTangent = 4,   // a_tangent: vec4
    AttrColor = 5,     // a_color: vec4 (interface vertices, a mesh's colours)
    AttrUv2 = 6,       // a_uv2: a quad's unit 2 (vec3)
};

// One active uniform of a linked program.
struct ShaderUniform {
    int location = -1;
    uint32_t type = 0;  // GL type enum (GL_FLOAT, GL_FLOAT_VEC4, GL_SAMPLER_2D ...)
    int arraySize = 1;
    std::array<float, 4> defaults{0, 0, 0, 0};  // initialiser of a float/vector uniform
    bool isSampler() const;
};

struct RenderState {
    enum class Cull { Back, Front, Off };
    bool blend = false;
    Cull cull = Cull::Back;
    bool depthWrite = true;
    bool transparentQueue = false;
};

struct ShaderProgram {
    std::string name;
    RenderState state;
    int pass = 0;
    uint32_t program = 0;
    // Active uniforms by name (arrays under their name without "[0]").
    std::map<std::string, ShaderUniform, std::less<>> uniforms;
    // The location of `name`, or -1 when the program has no such uniform.
    int location(std::string_view uniform) const;

    // Setters for the engine's own uniforms (u_model, u_lightColor ...). The program must be the
    // current one; a name the program lacks is ignored.
    void setInt(std::string_view uniform, int v) const;
    void setFloat(std::string_view uniform, float v) const;
    void setVec2(std::string_view uniform, Vec2 v) const;
    void setVec4(std::string_view uniform, Vec4 v) const;
    void setMat3(std::string_view uniform, const glm::mat3& m) const;
    void setMat4(std::string_view uniform, const Mat4& m) const;
    void setVec4Array(std::string_view uniform, const Vec4* values, int count) const;
};

class ShaderLibrary {
public:
    ShaderLibrary();
    ~ShaderLibrary();  // deletes the programs; the context must still be current
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;

    // Searches `folder` before the folders already known.
    void addFolder(std::filesystem::path folder);

    // The program for this shader and pass, built on first request; null if it cannot be built.
    const ShaderProgram* program(std::string_view name, int pass);

    // Programs built so far (failed ones not counted).
    int programCount() const;

private:
    std::unique_ptr<ShaderProgram> build(const std::string& name, int pass);
    // The first readable file of this name in the folders, or "".
    std::string readFile(const std::string& fileName) const;
    // The source with its #include lines replaced; "" (logged) when an include cannot be read.
    std::string expandIncludes(const std::string& source, const std::string& what, int depth) const;
    std::vector<std::filesystem::path> m_folders;
    // null entries remember failures, so each failure is logged once.
    std::map<std::pair<std::string, int>, std::unique_ptr<ShaderProgram>, std::less<>> m_programs;
};

}  // namespace engine::gfx
