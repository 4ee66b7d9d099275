// Layout of interface elements: anchors, pivots, local position and scale at two window sizes,
// the canvas scale modes, nesting, rotation, fill-parent and hidden elements.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/element_layout.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ui::CanvasScale;
using engine::ui::WindowRect;
using ui_test::Placement;
using ui_test::UiFixture;
// Checks the window rectangles that layout derives from reference pixels, whose y runs up from the
// bottom, while window y runs down from the top. The parameterised cases set a viewport and scale
// mode, then place one element; the other tests mostly keep the fixture's 1920 x 1080 window,
// where the scale is 1 and just the y axis flips. There, a top edge at reference y 300 lies at
// window y 1080 - 300 = 780. Elements that are not laid out have no bounds, which shows as an
// empty optional.
struct LayoutTest : UiFixture {};
using engine::Vec2;
using engine::Vec3;

// The placement lists anchor, pivot, size and position in that order, in reference pixels. The
// expected rectangle is in window pixels, with x and y at its top left corner.
struct LayoutCase {
    const char* name;
    Placement placement;
    Vec3 scale;
    Vec2 viewport;
    CanvasScale mode;
    WindowRect expected;
};

class PlacementTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PlacementTest, ElementLandsAtItsWindowRectangle) {
    const LayoutCase& c = GetParam();
    // The viewport and scale mode have to be in place before bounds() is asked, since the result
    // depends on both.
    viewport = c.viewport;
    canvas->scaleMode = c.mode;
    auto& o = element("e", c.placement);
    o.transform().setLocalScale(c.scale);
    const WindowRect r = bounds(o);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

// Fit takes the smaller ratio: 1280 / 1920 = 0.667 against 1024 / 1080 = 0.948.
constexpr float k43 = 1280.0f / 1920.0f;  // 1280 x 1024: the width limits the fit
// The height ratio of the same window, which MatchHeight uses even though the reference width then
// no longer fits.
constexpr float kTall = 1024.0f / 1080.0f;

// BottomLeftCornerFullHd: the top edge is at 20 + 100 = 120 from the bottom, so y = 1080 - 120 =
// 960. MatchWidthScalesByWidth: the scale is 3840 / 1920 = 2 and the top edge is at 30 + 60 = 90,
// so y = 1080 - 180 = 900. BarShrinksTowardsLeftPivot: the pivot stays at 960 - 200 = 760 while
// the width falls to 400 * 0.25 = 100.
const LayoutCase kLayoutCases[] = {
    {"BottomLeftCornerFullHd",
     {{0, 0}, {0, 0}, {200, 100}, {10, 20}},
     {1, 1, 1},
     {1920, 1080},
     CanvasScale::Fit,
     {10, 960, 200, 100}},
    {"BottomLeftCornerSquarish",
     {{0, 0}, {0, 0}, {200, 100}, {10, 20}},
     {1, 1, 1},
     {1280, 1024},
     CanvasScale::Fit,
     {10 * k43, 1024 - 120 * k43, 200 * k43, 100 * k43}},
    {"TopRightCornerFullHd",
     {{1, 1}, {1, 1}, {300, 50}, {0, 0}},
     {1, 1, 1},
     {1920, 1080},
     CanvasScale::Fit,
     {1620, 0, 300, 50}},
    // The canvas spans the whole window, so a corner element stays in the corner.
    {"TopRightCornerSquarish",
     {{1, 1}, {1, 1}, {300, 50}, {0, 0}},
     {1, 1, 1},
     {1280, 1024},
     CanvasScale::Fit,
     {1280 - 300 * k43, 0, 300 * k43, 50 * k43}},
    {"ReferenceSizedCentredFits",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080}, {0, 0}},
     {1, 1, 1},
     {1280, 1024},
     CanvasScale::Fit,
     {0, (1024 - 720) / 2.0f, 1280, 720}},
    {"MatchHeightScalesByHeight",
     {{1, 1}, {1, 1}, {300, 50}, {0, 0}},
     {1, 1, 1},
     {1280, 1024},
     CanvasScale::MatchHeight,
     {1280 - 300 * kTall, 0, 300 * kTall, 50 * kTall}},
    {"MatchWidthScalesByWidth",
     {{0.5f, 0}, {0.5f, 0}, {600, 60}, {0, 30}},
     {1, 1, 1},
     {3840, 1080},
     CanvasScale::MatchWidth,
     {1920 - 600, 1080 - 90 * 2, 1200, 120}},
    // A bar pivoted at its left shrinks towards its left end.
    {"BarShrinksTowardsLeftPivot",
     {{0.5f, 0.5f}, {0, 0.5f}, {400, 40}, {-200, 0}},
     {0.25f, 1, 1},
     {1920, 1080},
     CanvasScale::Fit,
     {760, 520, 100, 40}},
    {"BarShrinksTowardsLeftPivotSquarish",
     {{0.5f, 0.5f}, {0, 0.5f}, {400, 40}, {-200, 0}},
     {0.25f, 1, 1},
     {1280, 1024},
     CanvasScale::Fit,
     {640 - 200 * k43, 512 - 20 * k43, 100 * k43, 40 * k43}},
    {"CentredPivotScalesAboutCentre",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}},
     {0.5f, 2, 1},
     {1920, 1080},
     CanvasScale::Fit,
     {910, 340, 100, 400}},
};

// The case name becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

TEST_F(LayoutTest, ChildIsPlacedInItsScaledParent) {
    auto& parent = element("parent", {{0, 0}, {0, 0}, {400, 200}, {100, 100}});
    parent.transform().setLocalScale({2, 2, 1});
    // The anchor is taken in the parent's own unscaled 400 x 200 space; the parent's scale then
    // doubles both the offset and the child's size.
    auto& child = element("child", {{1, 1}, {1, 1}, {50, 50}, {0, 0}}, &parent);
    const WindowRect r = bounds(child);
    // Parent corner (400, 200) lies at 100 + 2 * (400, 200) = (900, 500) reference pixels, y up.
    EXPECT_NEAR(r.x, 800, 1e-3f);
    // The child hangs from the parent's top right corner, so its top edge is at 500 and its left
    // edge at 900 - 2 * 50 = 800.
    EXPECT_NEAR(r.y, 1080 - 500, 1e-3f);
    EXPECT_NEAR(r.width, 100, 1e-3f);
    EXPECT_NEAR(r.height, 100, 1e-3f);
}

TEST_F(LayoutTest, RotationTurnsElementAboutItsPivot) {
    // A needle pointing up from the centre, turned a quarter counter-clockwise, points left.
    auto& needle = element("needle", {{0.5f, 0.5f}, {0.5f, 0}, {10, 100}, {0, 0}});
    // The pivot at the bottom centre stays at (960, 540). The length of 100 now runs left to x
    // 860, and the thickness of 10 straddles y 540, from 535 to 545.
    needle.transform().setLocalEulerAngles({0, 0, 90});
    const WindowRect r = bounds(needle);
    EXPECT_NEAR(r.x, 860, 1e-3f);
    EXPECT_NEAR(r.width, 100, 1e-3f);
    EXPECT_NEAR(r.y, 535, 1e-3f);
    EXPECT_NEAR(r.height, 10, 1e-3f);
}

TEST_F(LayoutTest, FillParentAndObjectsWithoutRectTakeTheParentRectangle) {
    auto& parent = element("parent", {{0, 0}, {0, 0}, {400, 200}, {100, 100}});
    auto& filled = element("filled", {{1, 1}, {0.5f, 0.5f}, {5, 5}, {10, 0}}, &parent);
    // Filling overrides the anchor, pivot and 5 x 5 size given above; the local position still
    // shifts the result.
    filled.getComponent<engine::ui::UiRect>()->fillParent = true;
    auto& group = scene->createObject("group", &parent);  // no UiRect
    const WindowRect f = bounds(filled);
    EXPECT_NEAR(f.x, 110, 1e-3f);  // moved by its local position
    EXPECT_NEAR(f.y, 1080 - 300, 1e-3f);
    EXPECT_NEAR(f.width, 400, 1e-3f);
    EXPECT_NEAR(f.height, 200, 1e-3f);
    const WindowRect g = bounds(group);
    EXPECT_NEAR(g.x, 100, 1e-3f);
    EXPECT_NEAR(g.width, 400, 1e-3f);
}

TEST_F(LayoutTest, AnInsetKeepsAFilledRectangleOffItsParentsEdgesAndNeverTurnsItInsideOut) {
    auto& parent = element("parent", {{0, 0}, {0, 0}, {400, 200}, {100, 100}});
    auto& caption = element("caption", {}, &parent);
    auto* rect = caption.getComponent<engine::ui::UiRect>();
    rect->fillParent = true;
    // The first and third values act across and the others up and down: 400 - 20 = 380 wide and
    // 200 - 8 = 192 high.
    rect->insets = {10, 4, 10, 4};
    const WindowRect c = bounds(caption);
    EXPECT_NEAR(c.x, 110, 1e-3f);
    EXPECT_NEAR(c.y, 1080 - 300 + 4, 1e-3f);
    EXPECT_NEAR(c.width, 380, 1e-3f);
    EXPECT_NEAR(c.height, 192, 1e-3f);
    rect->insets = {300, 4, 300, 4};  // wider than the parent: nothing left
    // 400 - 600 would be -200; the width stops at zero instead.
    EXPECT_NEAR(bounds(caption).width, 0, 1e-3f);
}

TEST_F(LayoutTest, HiddenElementsAndTheirChildrenAreNotLaidOut) {
    auto& panel = element("panel", {});
    auto& inner = element("inner", {}, &panel);
    // Establishes that the child has bounds while shown, so the empty results below come from
    // hiding.
    ASSERT_TRUE(ui.elementBounds(*scene, inner, viewport).has_value());
    panel.setActive(false);
    EXPECT_FALSE(ui.elementBounds(*scene, panel, viewport).has_value());
    EXPECT_FALSE(ui.elementBounds(*scene, inner, viewport).has_value());
    // Shown again first, so that the hidden canvas is the one cause of the next empty result.
    panel.setActive(true);
    canvasObject->setActive(false);
    EXPECT_FALSE(ui.elementBounds(*scene, inner, viewport).has_value());
    canvasObject->setActive(true);
    canvas->setEnabled(false);
    EXPECT_FALSE(ui.elementBounds(*scene, inner, viewport).has_value());
}

TEST_F(LayoutTest, DrawingOrderFollowsSortOrderThenHierarchy) {
    auto& a = element("a", {});
    auto& a1 = element("a1", {}, &a);
    auto& b = element("b", {});
    auto& back = scene->createObject("BackCanvas");
    // Created after the fixture's canvas but sorted below it, so it has to come first in the
    // order.
    back.addComponent<engine::ui::Canvas>().sortOrder = -1;
    auto& behind = element("behind", {}, &back);
    auto& nested = scene->createObject("Nested", &a1);  // a canvas below a canvas is an element
    // The low sort order has no effect here: Nested keeps its place in the hierarchy, after a1 and
    // before b.
    nested.addComponent<engine::ui::Canvas>().sortOrder = -5;

    std::vector<std::string> order;
    for (const auto& e : engine::ui::layoutScene(*scene, viewport)) order.push_back(e.object->name());
    EXPECT_EQ(order, (std::vector<std::string>{"BackCanvas", "behind", "Canvas", "a", "a1", "Nested", "b"}));
    (void)b;
    (void)behind;
}

TEST_F(LayoutTest, EmptyViewportOrReferenceDoesNotBreakLayout) {
    auto& e = element("e", {});
    // A window without area gives no bounds at all, rather than a rectangle of size zero.
    EXPECT_FALSE(ui.elementBounds(*scene, e, {0, 0}).has_value());
    // Dividing by this size would give no usable scale, so a scale of 1 applies: 100 wide, centred
    // at (1920 - 100) / 2 = 910.
    canvas->referenceResolution = {0, 0};  // drawn one to one
    const auto r = ui.elementBounds(*scene, e, viewport);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->width, 100, 1e-3f);
    EXPECT_NEAR(r->x, 910, 1e-3f);
}

}  // namespace
