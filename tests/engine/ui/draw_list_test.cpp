// The draw list: quads of images in window pixels with their texture coordinates, drawing order
// and batching, hidden and disabled elements, button tints by state, the parts of a slider.
#include <gtest/gtest.h>

#include "engine/gfx/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/draw_list_helpers.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Image;
using ui_test::Placement;
using ui_test::quadsOf;

// Shared base of the tests here: image() adds a coloured image element to the scene, and colours()
// reads the result back through a real draw, so the tests check what is drawn and not what was
// set.
struct DrawListTest : ui_test::UiFixture {
    Image& image(const std::string& name, Color c, const Placement& p = {}, engine::SceneObject* parent = nullptr) {
        auto& img = element(name, p, parent).addComponent<Image>();
        img.color = c;
        return img;
    }
    // Draws the scene afresh on every call, so a change made between two calls shows in the
    // second. The colours come in drawing order, one per quad, each taken from the quad's first
    // vertex.
    std::vector<Color> colours() {
        std::vector<Color> out;
        for (const auto& q : quadsOf(ui.draw(*scene, viewport))) out.push_back(q.color);
        return out;
    }
};

// Compares within a thousandth of a pixel, since the layout is computed in floats.
void expectQuad(const ui_test::Quad& q, Vec2 min, Vec2 max) {
    EXPECT_NEAR(q.min.x, min.x, 1e-3f);
    EXPECT_NEAR(q.min.y, min.y, 1e-3f);
    EXPECT_NEAR(q.max.x, max.x, 1e-3f);
    EXPECT_NEAR(q.max.y, max.y, 1e-3f);
}

TEST_F(DrawListTest, TexturedImageIsAQuadInWindowPixelsWithRowZeroAtTheTop) {
    engine::gfx::Texture tex(4, 4);
    // The element's offset counts up from the window's bottom left corner while window pixels
    // count down from the top: with a height of 1080 the lower edge is at 1080 - 20 = 1060 and the
    // upper at 1060 - 100 = 960.
    image("Photo", {1, 0.5f, 0.25f, 1}, {{0, 0}, {0, 0}, {200, 100}, {10, 20}}).texture = &tex;
    const auto& list = ui.draw(*scene, viewport);
    ASSERT_EQ(list.vertices.size(), 4u);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, &tex);
    EXPECT_EQ(list.batches[0].indexCount, 6u);
    EXPECT_EQ(list.batches[0].clip.width, 0);
    // Each vertex: window position (y down) and its texture coordinate.
    struct Corner {
        Vec2 position, uv;
    };
    const Corner expected[4] = {{{10, 960}, {0, 0}}, {{210, 960}, {1, 0}}, {{210, 1060}, {1, 1}}, {{10, 1060}, {0, 1}}};
    // Vertices are looked up by position, so the list may hold the four corners in whatever order
    // it likes.
    for (const Corner& c : expected) {
        bool found = false;
        for (const auto& v : list.vertices) {
            if (glm::distance(v.position, c.position) < 1e-3f) {
                found = true;
                EXPECT_EQ(v.uv, c.uv) << "at " << c.position.x << "," << c.position.y;
                EXPECT_EQ(v.color, (Color{1, 0.5f, 0.25f, 1}));
            }
        }
        EXPECT_TRUE(found) << "no vertex at " << c.position.x << "," << c.position.y;
    }
    // The two triangles share the diagonal and cover the quad once.
    float area = 0;
    // Half the cross product of two sides is a triangle's area, and abs makes the winding
    // irrelevant. Each half should give 10000; a triangle collapsed to a line would add 0.
    for (size_t i = 0; i < 6; i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                   c = list.vertices[list.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area, 200 * 100, 1e-2f);
}

// The canvas made last has sort order -1 and so must come first; A1 is created before B and, as
// A's child, is drawn straight after A.
TEST_F(DrawListTest, OrderIsSortOrderThenHierarchyAndPlainRunsShareABatch) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    auto& a = element("A", {});
    a.addComponent<Image>().color = red;
    Image& a1 = image("A1", green, {}, &a);
    image("B", blue);
    auto& back = scene->createObject("Back");
    back.addComponent<engine::ui::Canvas>().sortOrder = -1;
    image("Behind", white, {}, &back);

    EXPECT_EQ(colours(), (std::vector<Color>{white, red, green, blue}));
    // Four different colours still make one batch because the colour is stored in the vertices;
    // only a change of texture splits the run below.
    EXPECT_EQ(ui.draw(*scene, viewport).batches.size(), 1u);

    engine::gfx::Texture tex(2, 2);
    a1.texture = &tex;  // a textured quad in the middle splits the run
    const auto& list = ui.draw(*scene, viewport);
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].texture, nullptr);
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.batches[1].texture, &tex);
    EXPECT_EQ(list.batches[2].texture, nullptr);
    // White and red take indices 0 to 11, the textured A1 12 to 17, so blue starts at 18.
    EXPECT_EQ(list.batches[2].firstIndex, 18u);
}

TEST_F(DrawListTest, HiddenElementsAndDisabledImagesDrawNothing) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    auto& a = element("A", {});
    a.addComponent<Image>().color = red;
    image("A1", green, {}, &a);
    Image& b = image("B", blue);
    // Only A is switched off, yet its child A1 must vanish with it.
    a.setActive(false);
    EXPECT_EQ(colours(), (std::vector<Color>{blue}));
    b.setEnabled(false);
    EXPECT_TRUE(colours().empty());
    // A1 returns with its parent, while B stays out because its image component is still disabled.
    a.setActive(true);
    EXPECT_EQ(colours(), (std::vector<Color>{red, green}));
}

TEST_F(DrawListTest, ImageOnTheCanvasCoversTheWholeWindow) {
    canvasObject->addComponent<Image>().color = {0, 0, 0, 0.5f};
    // A 5:4 window, unlike the 16:9 one of the other tests, shows that the quad follows the
    // window's own shape.
    viewport = {1280, 1024};
    const auto quads = quadsOf(ui.draw(*scene, viewport));
    ASSERT_EQ(quads.size(), 1u);
    expectQuad(quads[0], {0, 0}, {1280, 1024});
}

// The look of a button: its image's colour times the tint of its state.
struct TintCase {
    const char* name;
    bool interactable;
    Vec2 pointer;
    bool down;
    // Index into the tints array of the test below, whose order must match these numbers.
    int expectTint;  // 0 normal, 1 hover, 2 pressed, 3 disabled
};

// WithParamInterface adds only the parameter; the gtest base already comes with the fixture, and a
// second one would make it ambiguous.
class ButtonTintTest : public DrawListTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(ButtonTintTest, ImageIsTintedByTheButtonsState) {
    const TintCase& c = GetParam();
    auto& o = element("Button", {});
    // A red of 0.5 tells multiplying from replacing: hovered, the result is 0.4, 0.8, 0.8.
    o.addComponent<Image>().color = {0.5f, 1, 1, 1};
    auto& b = o.addComponent<engine::ui::Button>();
    b.normalTint = {1, 1, 1, 1};
    b.hoverTint = {0.8f, 0.8f, 0.8f, 1};
    b.pressedTint = {0.6f, 0.6f, 0.6f, 1};
    b.disabledTint = {0.4f, 0.4f, 0.4f, 0.5f};
    b.interactable = c.interactable;
    // Every case starts at the window's centre, over the button, before the pointer goes to its
    // final place. That makes a drag off the button possible: the press begins on it and is still
    // held when the pointer leaves.
    mouse({960, 540}, c.down);  // pressed over the button
    mouse(c.pointer, c.down);
    const Color tints[] = {b.normalTint, b.hoverTint, b.pressedTint, b.disabledTint};
    const Color t = tints[c.expectTint];
    const auto quads = quadsOf(ui.draw(*scene, viewport));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].color, (Color{0.5f * t.r, t.g, t.b, t.a}));
}

// The last two rows fix the precedence: a held press shows the normal tint once the pointer is off
// the button, and a disabled button keeps its disabled tint even when pressed. gtest builds test
// names from these strings, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(States, ButtonTintTest,
                         ::testing::Values(TintCase{"Away", true, {10, 10}, false, 0},
                                           TintCase{"Hovered", true, {960, 540}, false, 1},
                                           TintCase{"Pressed", true, {960, 540}, true, 2},
                                           TintCase{"PressedThenDraggedOff", true, {10, 10}, true, 0},
                                           TintCase{"Disabled", false, {960, 540}, true, 3}),
                         [](const ::testing::TestParamInfo<TintCase>& p) { return std::string(p.param.name); });

TEST_F(DrawListTest, SliderIsTrackThenFillThenHandle) {
    // Centred in 1920 x 1080, 400 x 40 spans 760 to 1160 across and 520 to 560 down.
    auto& o = element("Rods", {{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0}});
    auto& s = o.addComponent<engine::ui::Slider>();
    s.handleSize = 40;
    s.trackColor = {0.1f, 0.1f, 0.1f, 1};
    s.fillColor = {0, 0.5f, 1, 1};
    s.handleColor = {1, 1, 1, 1};
    s.setValue(0.25f);  // handle centre at 760 + 20 + 0.25 * 360 = 870
    auto quads = quadsOf(ui.draw(*scene, viewport));
    ASSERT_EQ(quads.size(), 3u);
    expectQuad(quads[0], {760, 520}, {1160, 560});
    // The fill ends under the handle's centre, at 870, and the handle reaches 20 to either side of
    // it.
    expectQuad(quads[1], {760, 520}, {870, 560});
    expectQuad(quads[2], {850, 520}, {890, 560});
    EXPECT_EQ(quads[0].color, s.trackColor);
    EXPECT_EQ(quads[1].color, s.fillColor);
    EXPECT_EQ(quads[2].color, s.handleColor);

    s.direction = engine::ui::SliderDirection::BottomToTop;
    // The size is turned with the direction: the track now runs from 340 down to 740. The value is
    // still 0.25, so the handle's centre lies 20 + 0.25 * 360 = 110 above the bottom, at 630.
    o.getComponent<engine::ui::UiRect>()->size = {40, 400};
    s.interactable = false;
    s.disabledTint = {0.5f, 0.5f, 0.5f, 0.5f};
    quads = quadsOf(ui.draw(*scene, viewport));
    ASSERT_EQ(quads.size(), 3u);
    expectQuad(quads[1], {940, 1080 - 340 - 110}, {980, 740});  // filled from the bottom up
    expectQuad(quads[2], {940, 1080 - 340 - 130}, {980, 1080 - 340 - 90});
    // The handle is white, so its tinted colour equals the tint itself.
    EXPECT_EQ(quads[2].color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
