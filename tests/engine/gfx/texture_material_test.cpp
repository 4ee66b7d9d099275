// Textures and materials on the real GL path: upload orientation and lazy re-upload, sampling
// settings changed after creation, properties bound by name, units in order, shader defaults,
// and shaders that cannot be built.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/material.h"
#include "engine/gfx/render_target.h"
#include "gpu_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec4;
using engine::gfx::FilterMode;
using engine::gfx::Material;
using engine::gfx::RenderTarget;
using engine::gfx::RenderTargetFormat;
using engine::gfx::Texture;
using engine::gfx::WrapMode;

class TextureMaterialTest : public gfxtest::GpuTest {
protected:
    // Draws `material` into a 1x1 half-float target with every vertex's unit 0 at (u, v): the
    // one pixel shows the texture sampled exactly there.
    Vec4 sampleAt(const Material& material, float u, float v) {
        RenderTarget::setActive(&probe);
        RenderTarget::clear(false, true, Color(0, 0, 0, 0));
        auto quad = gfxtest::fullQuad();
        for (auto& vertex : quad) vertex.unit0 = {u, v, 0};
        engine::gfx::drawQuad(1, 1, material, 0, quad);
        const Vec4 p = device->readPixelsFloat(0, 0, 1, 1).at(0);
        RenderTarget::setActive(nullptr);
        return p;
    }

    // 2x2: row 0 = red, green; row 1 = blue, white.
    static Texture quadrants() {
        Texture t(2, 2);
        t.setPixels({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
        t.apply();
        return t;
    }

    RenderTarget probe{1, 1, RenderTargetFormat::RGBAHalf, false};
};

void expectColor(Vec4 got, Vec4 want, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
    EXPECT_NEAR(got.w, want.w, tolerance);
}

TEST_F(TextureMaterialTest, RowZeroOfATextureIsSampledAtVZero) {
    Texture t = quadrants();
    t.setFilter(FilterMode::Point);
    Material m("SampleTex");
    m.setTexture("_Tex", &t);
    struct Case {
        float u, v;
        Vec4 want;
    };
    for (const Case c : {Case{0.25f, 0.25f, {1, 0, 0, 1}}, Case{0.75f, 0.25f, {0, 1, 0, 1}},
                         Case{0.25f, 0.75f, {0, 0, 1, 1}}, Case{0.75f, 0.75f, {1, 1, 1, 1}}}) {
        SCOPED_TRACE(std::to_string(c.u) + "," + std::to_string(c.v));
        expectColor(sampleAt(m, c.u, c.v), c.want);
    }
}

TEST_F(TextureMaterialTest, PixelsReachTheGpuWhenAppliedAndNotBefore) {
    Texture t = quadrants();
    t.setFilter(FilterMode::Point);
    Material m("SampleTex");
    m.setTexture("_Tex", &t);
    expectColor(sampleAt(m, 0.25f, 0.25f), {1, 0, 0, 1});
    t.setPixel(0, 0, Color(0, 0, 0, 1));
    expectColor(sampleAt(m, 0.25f, 0.25f), {1, 0, 0, 1});  // not applied: the GPU copy stands
    t.apply();
    expectColor(sampleAt(m, 0.25f, 0.25f), {0, 0, 0, 1});
}

// A texture painted when needed: drawing it paints it once (not creating it), reading the pixels
// or changing one paints it first, and a copy carries the picture.
TEST_F(TextureMaterialTest, APictureLeftToPaintIsPaintedOnceWhenFirstDrawnOrRead) {
    int painted = 0;
    const auto quadrantColours = [&painted] {
        ++painted;
        return std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    };
    Texture drawn(2, 2);
    drawn.setFilter(FilterMode::Point);
    drawn.paintWhenNeeded(quadrantColours);
    drawn.apply();
    EXPECT_EQ(painted, 0);
    Material m("SampleTex");
    m.setTexture("_Tex", &drawn);
    expectColor(sampleAt(m, 0.75f, 0.25f), {0, 1, 0, 1});
    expectColor(sampleAt(m, 0.25f, 0.75f), {0, 0, 1, 1});
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(drawn.bytes(), quadrants().bytes());
    EXPECT_EQ(painted, 1);

    struct Case {
        const char* what;
        void (*touch)(Texture&);
    };
    for (const Case c : {Case{"a pixel read", [](Texture& t) { EXPECT_EQ(t.getPixel(1, 0), Color(0, 1, 0, 1)); }},
                         Case{"a pixel set",
                              [](Texture& t) {
                                  t.setPixel(0, 0, Color(0, 0, 0, 1));
                                  EXPECT_EQ(t.getPixel(1, 1), Color(1, 1, 1, 1));
                                  EXPECT_EQ(t.getPixel(0, 0), Color(0, 0, 0, 1));
                              }},
                         Case{"a copy", [](Texture& t) { EXPECT_EQ(Texture(t).bytes(), quadrants().bytes()); }}}) {
        SCOPED_TRACE(c.what);
        painted = 0;
        Texture t(2, 2);
        t.paintWhenNeeded(quadrantColours);
        c.touch(t);
        EXPECT_EQ(painted, 1);
        t.bytes();
        EXPECT_EQ(painted, 1);
    }
}

TEST_F(TextureMaterialTest, FilteringAndWrappingChangedAfterCreationTakeEffect) {
    Texture t = quadrants();
    Material m("SampleTex");
    m.setTexture("_Tex", &t);
    t.setFilter(FilterMode::Bilinear);
    expectColor(sampleAt(m, 0.5f, 0.25f), {0.5f, 0.5f, 0, 1});  // between red and green
    t.setFilter(FilterMode::Point);
    const Vec4 point = sampleAt(m, 0.5f, 0.25f);
    EXPECT_TRUE(point == Vec4(1, 0, 0, 1) || point == Vec4(0, 1, 0, 1)) << point.x << " " << point.y;

    t.setWrap(WrapMode::Repeat);
    expectColor(sampleAt(m, 1.25f, 0.25f), {1, 0, 0, 1});  // wraps round to the first column
    t.setWrap(WrapMode::Clamp);
    expectColor(sampleAt(m, 1.25f, 0.25f), {0, 1, 0, 1});  // held at the last column
}

TEST_F(TextureMaterialTest, AnisotropyChangedAfterCreationReachesTheGpuTexture) {
    GLfloat most = 1;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &most);
    if (glGetError() != GL_NO_ERROR || most < 4) GTEST_SKIP() << "this GL has no anisotropic filtering";
    Texture t = quadrants();
    Material m("SampleTex");
    m.setTexture("_Tex", &t);
    struct Case {
        int level;
        float expected;
    };
    for (const Case c : {Case{0, 1}, Case{4, 4}, Case{1000, most}}) {
        SCOPED_TRACE(c.level);
        t.setAnisoLevel(c.level);
        sampleAt(m, 0.5f, 0.5f);  // binding uploads the changed settings
        GLfloat level = 0;
        glBindTexture(GL_TEXTURE_2D, t.gpu().texture);
        glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY, &level);
        EXPECT_EQ(level, c.expected);
    }
}

TEST_F(TextureMaterialTest, RenderTargetFilteringChangedAfterDrawingTakesEffect) {
    // Left pixel 0, right pixel 1, then sampled half way between.
    RenderTarget target(2, 1, RenderTargetFormat::RGBAHalf, false);
    Material white("UnitOrtho");
    engine::gfx::QuadVertices quad;
    quad[0].position = {0, 0, 0};
    quad[1].position = {1, 0, 0};
    quad[2].position = {1, 1, 0};
    quad[3].position = {0, 1, 0};
    RenderTarget::setActive(&target);
    RenderTarget::clear(false, true, Color(0, 0, 0, 0));
    RenderTarget::setActive(nullptr);
    // Draw only the right half: a 2x1 viewport would cover both, so shift the quad.
    for (auto& v : quad) v.position.x = 0.5f + 0.5f * v.position.x;
    RenderTarget::setActive(&target);
    engine::gfx::drawQuad(2, 1, white, 0, quad);
    RenderTarget::setActive(nullptr);

    Material m("SampleTex");
    m.setTexture("_Tex", &target);
    target.setFilter(FilterMode::Bilinear);
    expectColor(sampleAt(m, 0.5f, 0.5f), {0.5f, 0.5f, 0.5f, 0.5f});
    target.setFilter(FilterMode::Point);
    const float r = sampleAt(m, 0.5f, 0.5f).x;
    EXPECT_TRUE(r == 0.0f || r == 1.0f) << r;
}

TEST_F(TextureMaterialTest, PropertiesAreBoundByNameAndUnknownOnesIgnored) {
    Texture white(1, 1);
    white.setPixels({{1, 1, 1, 1}});
    Material m("SampleTex");
    m.setTexture("_Tex", &white);
    m.setColor("_Tint", Color(0.5f, 0.25f, 1, 1));
    m.setFloat("_Add", 0.25f);
    m.setVector("_Vec2", Vec4(0.125f, 2, 9, 9));  // a vec2 takes the first two components
    m.setFloat("_NotInTheShader", 5);
    m.setTexture("_AlsoNotThere", &white);
    engine::LogCapture log;
    expectColor(sampleAt(m, 0.5f, 0.5f), {0.5f + 0.25f + 0.125f, 0.25f + 2, 1, 1});
    EXPECT_TRUE(log.lines().empty());
}

// A shared block fills in what a material does not set itself, for drawing and for reading back,
// and a value written into the block reaches every material that refers to it at its next draw.
TEST_F(TextureMaterialTest, ASharedBlockFillsInWhatTheMaterialDoesNotSet) {
    Texture white(1, 1);
    white.setPixels({{1, 1, 1, 1}});
    engine::gfx::SharedProperties block;
    const size_t tint = block.add("_Tint");
    const size_t add = block.add("_Add");
    const size_t vec2 = block.add("_Vec2");
    block.set(tint, Vec4(0.5f, 0.25f, 1, 1));
    block.set(add, Vec4(4, 0, 0, 0));  // hidden by the material's own "_Add"
    block.set(vec2, Vec4(0.125f, 2, 0, 0));
    Material m("SampleTex");
    m.setTexture("_Tex", &white);
    m.setFloat("_Add", 0.25f);
    m.setShared(&block);
    const Material copy(m);

    EXPECT_EQ(m.getFloat("_Add"), 0.25f);
    EXPECT_EQ(m.getColor("_Tint"), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(m.getVector("_Vec2"), Vec4(0.125f, 2, 0, 0));
    EXPECT_TRUE(m.hasProperty("_Vec2"));
    EXPECT_FALSE(m.hasProperty("_Missing"));
    EXPECT_EQ(m.getVector("_Missing"), Vec4(0));
    expectColor(sampleAt(m, 0.5f, 0.5f), {0.5f + 0.25f + 0.125f, 0.25f + 2, 1, 1});

    block.set(vec2, Vec4(0, 0.5f, 0, 0));
    expectColor(sampleAt(copy, 0.5f, 0.5f), {0.5f + 0.25f, 0.25f + 0.5f, 1, 1});
    m.setShared(nullptr);
    expectColor(sampleAt(m, 0.5f, 0.5f), {1.25f, 1, 1, 1});  // the shader's initialisers again
}

TEST_F(TextureMaterialTest, UnsetPropertiesTakeTheShadersInitialisersAfterAnotherMaterialSetThem) {
    Texture white(1, 1);
    white.setPixels({{1, 1, 1, 1}});
    Material tinted("SampleTex");
    tinted.setTexture("_Tex", &white);
    tinted.setColor("_Tint", Color(0.25f, 0.25f, 0.25f, 1));
    tinted.setFloat("_Add", 0.5f);
    Material plain("SampleTex");
    plain.setTexture("_Tex", &white);
    expectColor(sampleAt(tinted, 0.5f, 0.5f), {0.75f, 0.25f, 0.25f, 1});
    expectColor(sampleAt(plain, 0.5f, 0.5f), {1, 1, 1, 1});  // _Tint = vec4(1.0), _Add = 0.0
}

TEST_F(TextureMaterialTest, TexturesGoToTheirOwnUnitsAndUnsetOnesAreWhite) {
    Texture red(1, 1), green(1, 1);
    red.setPixels({{1, 0, 0, 1}});
    green.setPixels({{0, 1, 0, 1}});
    struct Case {
        const char* name;
        const Texture* a;
        const Texture* b;
        Vec4 want;  // (red of _A, green of _B)
    };
    for (const Case& c :
         {Case{"a red, b green", &red, &green, {1, 1, 0, 1}}, Case{"a green, b red", &green, &red, {0, 0, 0, 1}},
          Case{"only b set", nullptr, &red, {1, 0, 0, 1}}}) {
        SCOPED_TRACE(c.name);
        Material m("TwoTextures");
        if (c.a) m.setTexture("_A", c.a);
        if (c.b) m.setTexture("_B", c.b);
        expectColor(sampleAt(m, 0.5f, 0.5f), c.want);
    }
}

TEST_F(TextureMaterialTest, AShaderThatCannotBeBuiltLogsOnceAndDrawsNothing) {
    struct Case {
        const char* shader;
        const char* problem;
        const char* compilerWords;  // part of the compiler's own message, or ""
    };
    const Case cases[] = {
        {"NoSuchShader", "not found", ""},
        {"BrokenCompile", "does not compile (fragment stage)", "undefinedThing"},
        {"BrokenLink", "does not link", "neverDefined"},
        {"../shaders/Ui", "is not a valid shader name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        Material m(c.shader);
        RenderTarget target(2, 2, RenderTargetFormat::RGBA8, false);
        RenderTarget::setActive(&target);
        RenderTarget::clear(false, true, Color(0.2f, 0.4f, 0.6f, 1));
        const auto before = readBytes();
        engine::LogCapture log;
        engine::gfx::drawQuad(2, 2, m, 0, gfxtest::fullQuad());
        engine::gfx::drawQuad(2, 2, m, 0, gfxtest::fullQuad());
        EXPECT_EQ(readBytes(), before);
        RenderTarget::setActive(nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(std::string("\"") + c.shader + "\""), 1);
        EXPECT_TRUE(log.contains(c.problem)) << log.lines()[0];
        EXPECT_TRUE(log.contains(c.compilerWords)) << log.lines()[0];
    }
}

TEST_F(TextureMaterialTest, EachPassIsBuiltOnItsOwnAndAFailingPassLeavesTheOthers) {
    // Programs are cached per (name, pass): two passes of one shader are two programs, and a
    // broken shader is reported for each pass asked for.
    EXPECT_NE(device->shaders().program("QuadUnits", 0), nullptr);
    EXPECT_NE(device->shaders().program("QuadUnits", 1), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(device->shaders().program("BrokenCompile", 0), nullptr);
    EXPECT_EQ(device->shaders().program("BrokenCompile", 1), nullptr);
    EXPECT_EQ(log.count("BrokenCompile"), 2);
    EXPECT_EQ(device->shaders().programCount(), 2);
}

}  // namespace
