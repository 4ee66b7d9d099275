// shader_library.cpp: reads <name>.glsl, compiles both stages per pass, links, reflects uniforms.
#include "engine/gfx/shader_library.h"

#include <epoxy/gl.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine::gfx {

namespace fs = std::filesystem;

bool ShaderUniform::isSampler() const {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_3D || type == GL_SAMPLER_CUBE;
}

// -1 stands for a name the linked program does not have, such as a uniform the GLSL compiler
// dropped as unused. The setters below then skip the call, so callers need not know which uniforms
// a shader kept.
int ShaderProgram::location(std::string_view uniform) const {
    auto it = uniforms.find(uniform);
    return it == uniforms.end() ? -1 : it->second.location;
}

// Like the other setters, this writes to the program in use, so glUseProgram must have been called
// with this one first.
void ShaderProgram::setInt(std::string_view uniform, int v) const {
    if (int at = location(uniform); at >= 0) glUniform1i(at, v);
}
void ShaderProgram::setFloat(std::string_view uniform, float v) const {
    if (int at = location(uniform); at >= 0) glUniform1f(at, v);
}
void ShaderProgram::setVec2(std::string_view uniform, Vec2 v) const {
    if (int at = location(uniform); at >= 0) glUniform2f(at, v.x, v.y);
}
void ShaderProgram::setVec4(std::string_view uniform, Vec4 v) const {
    if (int at = location(uniform); at >= 0) glUniform4f(at, v.x, v.y, v.z, v.w);
}
void ShaderProgram::setMat3(std::string_view uniform, const glm::mat3& m) const {
    // glm stores matrices column by column as GL expects, hence no transpose.
    if (int at = location(uniform); at >= 0) glUniformMatrix3fv(at, 1, GL_FALSE, &m[0][0]);
}
void ShaderProgram::setMat4(std::string_view uniform, const Mat4& m) const {
    if (int at = location(uniform); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, &m[0][0]);
}
void ShaderProgram::setVec4Array(std::string_view uniform, const Vec4* values, int count) const {
    if (int at = location(uniform); at >= 0 && count > 0) glUniform4fv(at, count, &values[0].x);
}

namespace {

std::string describe(const std::string& name, int pass) {
    return "shader \"" + name + "\" (pass " + std::to_string(pass) + ")";
}

// The info log of a shader or program object, trimmed of trailing blank lines.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing zero, which the trimming loop below removes along
    // with trailing newlines and spaces.
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
                  : glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.empty() ? "(no message)" : text;
}

// Returns 0 after logging a failure; otherwise the caller owns the shader object and must delete
// it.
GLuint compileStage(GLenum stage, const std::string& source, const std::string& what) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        logMessage(what + " does not compile (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " stage): " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::string stagePreamble(const char* stageDefine, int pass) {
    return std::string("#version 330 core\n#define ") + stageDefine + "\n#define PASS " + std::to_string(pass) +
           "\n#line 1\n";
}

// Reads the "#pragma fission" lines of a source; unknown words are reported.
RenderState parseState(const std::string& source, const std::string& what) {
    // This is a plain text scan that does not evaluate #if, so a state line applies to every pass
    // of the file, even inside a PASS block. If a key is repeated, the later line wins.
    RenderState state;
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string hash, pragma, owner, key, value;
        words >> hash;
        if (hash == "#pragma") {
            words >> owner;
        } else if (hash == "#") {
            words >> pragma >> owner;
            if (pragma != "pragma") continue;
        } else {
            continue;
        }
        if (owner != "fission") continue;
        words >> key >> value;
        if (key == "blend" && value == "alpha")
            state.blend = true;
        else if (key == "cull" && value == "off")
            state.cull = RenderState::Cull::Off;
        else if (key == "cull" && value == "front")
            state.cull = RenderState::Cull::Front;
        else if (key == "cull" && value == "back")
            state.cull = RenderState::Cull::Back;
        else if (key == "zwrite" && value == "off")
            state.depthWrite = false;
        else if (key == "queue" && value == "transparent")
            state.transparentQueue = true;
        else
            logMessage(what + ": unknown render state \"" + key + " " + value + "\" ignored");
    }
    return state;
}

void reflectUniforms(ShaderProgram& p) {
    GLint count = 0;
    glGetProgramiv(p.program, GL_ACTIVE_UNIFORMS, &count);
    glUseProgram(p.program);
    for (GLint i = 0; i < count; ++i) {
        char buf[256];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.program, static_cast<GLuint>(i), sizeof buf, &len, &size, &type, buf);
        std::string uname(buf, static_cast<size_t>(len));
        // GL reports an array under its first element, so "u_x[0]" is stored as "u_x", the name
        // that setVec4Array callers pass.
        if (uname.size() > 3 && uname.compare(uname.size() - 3, 3, "[0]") == 0) uname.resize(uname.size() - 3);
        ShaderUniform u;
        u.location = glGetUniformLocation(p.program, buf);
        u.type = type;
        u.arraySize = size;
        if (u.location < 0) continue;  // a member of a uniform block
        if (size == 1 &&
            (type == GL_FLOAT || type == GL_FLOAT_VEC2 || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4)) {
            // Read straight after linking, before anything has set the uniform, so these are the
            // initial values written in the shader, or zero.
            glGetUniformfv(p.program, u.location, u.defaults.data());
        }
        p.uniforms.emplace(std::move(uname), u);
    }
    // Leaves no program bound. A caller that asks the library for a program must therefore bind
    // its own afterwards, as ParticleRenderer::draw does.
    glUseProgram(0);
}

// A file name that stays inside the library's folders.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

}  // namespace

// The first folder that can open the file wins. A missing file and an empty one both give an empty
// string, and the callers treat both as a failure.
std::string ShaderLibrary::readFile(const std::string& fileName) const {
    for (const fs::path& folder : m_folders) {
        std::ifstream in(folder / fileName, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return {};
}

// Replaces include lines by the text of the named files, recursively; an empty result means
// failure and makes build give up. Like parseState it ignores #if, so an include in an inactive
// block must still be readable. A file included twice is inserted twice.
std::string ShaderLibrary::expandIncludes(const std::string& source, const std::string& what, int depth) const {
    std::istringstream lines(source);
    std::ostringstream out;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 8, "#include") != 0) {
            out << line << '\n';
            continue;
        }
        const size_t open = line.find('"', start), close = line.rfind('"');
        const std::string file =
            open != std::string::npos && close > open ? line.substr(open + 1, close - open - 1) : "";
        // The depth limit ends include cycles: a file that includes itself is expanded eight
        // levels deep, then reported, and the whole expansion fails.
        std::string text = isPlainFileName(file) && depth < 8 ? readFile(file) : std::string();
        if (text.empty()) {
            logMessage(what + ": cannot include \"" + file + "\" (line " + std::to_string(number) + ")");
            return {};
        }
        text = expandIncludes(text, what, depth + 1);
        if (text.empty()) return {};
        out << "#line 1\n" << text << "#line " << number + 1 << '\n';
    }
    return out.str();
}

ShaderLibrary::ShaderLibrary() { m_folders.push_back(dataDir() / "shaders"); }

ShaderLibrary::~ShaderLibrary() {
    // Failed builds are stored as null and have nothing to delete. The GL context must still be
    // current for the others.
    for (auto& [key, program] : m_programs) {
        if (program) glDeleteProgram(program->program);
    }
}

// Inserted at the front, so a folder added later overrides files of the same name in earlier ones
// and in the data folder.
void ShaderLibrary::addFolder(fs::path folder) { m_folders.insert(m_folders.begin(), std::move(folder)); }

int ShaderLibrary::programCount() const {
    int n = 0;
    for (const auto& [key, program] : m_programs) n += program ? 1 : 0;
    return n;
}

const ShaderProgram* ShaderLibrary::program(std::string_view name, int pass) {
    auto key = std::make_pair(std::string(name), pass);
    auto it = m_programs.find(key);
    // A failed build is cached as null too, so a broken shader is compiled and logged once, not
    // again each time a renderer asks for it. The pointer handed out stays owned by the library.
    if (it == m_programs.end()) it = m_programs.emplace(key, build(key.first, pass)).first;
    return it->second.get();
}

std::unique_ptr<ShaderProgram> ShaderLibrary::build(const std::string& name, int pass) {
    const std::string what = describe(name, pass);
    // A name is a file name, never a path: "../x" or "a/b" would read outside the folders.
    if (!isPlainFileName(name)) {
        logMessage(what + " is not a valid shader name");
        return nullptr;
    }
    std::string source = readFile(name + ".glsl");
    if (source.empty()) {
        std::string searched;
        for (const fs::path& folder : m_folders) searched += (searched.empty() ? "" : ", ") + folder.string();
        logMessage(what + " not found: no readable " + name + ".glsl in " + searched);
        return nullptr;
    }
    source = expandIncludes(source, what, 0);
    if (source.empty()) return nullptr;

    // Both stages compile the same expanded source; the define in the preamble selects the part
    // that counts.
    GLuint vs = compileStage(GL_VERTEX_SHADER, stagePreamble("VERTEX", pass) + source, what);
    if (!vs) return nullptr;
    GLuint fs = compileStage(GL_FRAGMENT_SHADER, stagePreamble("FRAGMENT", pass) + source, what);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    const std::pair<VertexAttribute, const char*> inputs[] = {
        {AttrPosition, "a_position"}, {AttrUv0, "a_uv0"},     {AttrUv1, "a_uv1"}, {AttrNormal, "a_normal"},
        {AttrTangent, "a_tangent"},   {AttrColor, "a_color"}, {AttrUv2, "a_uv2"}};
    // Locations take effect at link time, so they must be bound before glLinkProgram. Fixing them
    // here lets a vertex array built from the Attr constants work with any program of the library;
    // names a shader does not use are ignored.
    for (const auto& [location, attribute] : inputs) glBindAttribLocation(program, location, attribute);
    glBindFragDataLocation(program, 0, "o_color");
    glBindFragDataLocation(program, 1, "o_second");
    glLinkProgram(program);
    // A shader still attached would be marked for deletion but kept until the program goes. The
    // linked program no longer needs either one.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        logMessage(what + " does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    auto result = std::make_unique<ShaderProgram>();
    result->name = name;
    result->pass = pass;
    result->program = program;
    // Takes the expanded source, so state lines in included files count as well.
    result->state = parseState(source, what);
    reflectUniforms(*result);
    return result;
}

}  // namespace engine::gfx
