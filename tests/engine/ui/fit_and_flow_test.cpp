// Layouts that make room: the interface scale on canvases, the fit rules of UiRect (shrink, scale,
// a filled element laid out on a least size), flows in wrapping lines and pages, and the page
// turner's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/page_turner.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::ui::FitRule;
using engine::ui::FlowDirection;
using engine::ui::FlowItem;
using engine::ui::FlowLayout;
using engine::ui::WindowRect;
using ui_test::Placement;
using ui_test::UiFixture;

void expectRect(const WindowRect& r, const WindowRect& want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-2f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-2f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-2f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-2f) << what;
}

struct FitAndFlowTest : UiFixture {
    // A top-left anchored flow of `size` with `n` children of `child` size, named c0, c1, ...
    FlowLayout& flowOf(Vec2 size, int n, Vec2 child, FlowDirection direction = FlowDirection::Down) {
        flowObject = &element("flow", {{0, 1}, {0, 1}, size, {0, 0}});
        auto& f = flowObject->addComponent<FlowLayout>();
        f.direction = direction;
        for (int i = 0; i < n; ++i)
            children.push_back(
                &element("c" + std::to_string(i), {{0.5f, 0.5f}, {0.5f, 0.5f}, child, {999, 999}}, flowObject));
        return f;
    }
    SceneObject* flowObject = nullptr;
    std::vector<SceneObject*> children;
};

TEST_F(FitAndFlowTest, TheInterfaceScaleGrowsCanvasesThatFollowItAndOnlyTheTextOfOthers) {
    auto& corner = element("corner", {{1, 1}, {1, 1}, {200, 100}, {-10, -10}});
    auto& words = corner.addComponent<engine::ui::Label>();
    words.text = "Word";
    words.fontSize = 20;
    words.shrinkToFit = false;
    viewport = {1280, 720};
    const float k = 1280.0f / 1920.0f;
    ui.setScale(2, 1);
    expectRect(bounds(corner), {1280 - 210 * 2 * k, 10 * 2 * k, 200 * 2 * k, 100 * 2 * k}, "following");
    if (!ui.hasFont()) GTEST_SKIP() << "no font";
    ui.draw(*scene, viewport);
    auto texts = ui.drawnTexts(*scene, viewport);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].pixelSize, static_cast<int>(std::lround(20 * 2 * k)));

    canvas->followsInterfaceScale = false;
    expectRect(bounds(corner), {1280 - 210 * k, 10 * k, 200 * k, 100 * k}, "not following: the reference layout");
    ui.draw(*scene, viewport);
    texts = ui.drawnTexts(*scene, viewport);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].pixelSize, static_cast<int>(std::lround(20 * 2 * k))) << "its text still grows";
}

struct FitCase {
    const char* name;
    FitRule rule;
    Vec2 size, least;
    float margin;
    WindowRect expected;  // in a 1920 x 1080 window, the element centred
};

class FitRuleTest : public UiFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitRuleTest, ACentredPanelKeepsInsideItsParent) {
    const FitCase& c = GetParam();
    auto& panel = element("panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, c.size, {0, 0}});
    auto* rect = panel.getComponent<engine::ui::UiRect>();
    rect->fit = c.rule;
    rect->fitMargin = c.margin;
    rect->minSize = c.least;
    // A child on the panel's top edge follows a cut of the panel's height.
    auto& top = element("top", {{0.5f, 1}, {0.5f, 1}, {10, 10}, {0, 0}}, &panel);
    const WindowRect r = bounds(panel);
    expectRect(r, c.expected, c.name);
    EXPECT_NEAR(bounds(top).y, r.y, 1e-2f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FitRuleTest,
    ::testing::Values(FitCase{"FitsAlready", FitRule::Shrink, {1000, 800}, {0, 0}, 10, {460, 140, 1000, 800}},
                      FitCase{"ShrinkCutsEachSide", FitRule::Shrink, {2000, 1200}, {0, 0}, 20, {20, 20, 1880, 1040}},
                      FitCase{"ShrinkStopsAtTheLeastThenScales",
                              FitRule::Shrink,
                              {1000, 1200},
                              {1000, 1160},
                              20,
                              {960 - 500 * (1040.0f / 1160), 20, 1000 * (1040.0f / 1160), 1040}},
                      FitCase{"ScaleKeepsTheShape", FitRule::Scale, {2000, 500}, {0, 0}, 0, {0, 540 - 240, 1920, 480}},
                      FitCase{"NoRuleLeavesItLarger", FitRule::None, {2000, 1200}, {0, 0}, 20, {-40, -60, 2000, 1200}}),
    [](const ::testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

TEST_F(FitAndFlowTest, AFilledElementIsLaidOutOnItsLeastSizeAndScaledToCoverItsParent) {
    auto& hud = scene->createObject("hud", canvasObject);
    auto& rect = hud.addComponent<engine::ui::UiRect>();
    rect.fillParent = true;
    rect.minSize = {1600, 900};
    auto& corner = element("corner", {{1, 1}, {1, 1}, {100, 50}, {-10, -10}}, &hud);
    // At 100 % the canvas is larger than the least size: nothing changes.
    expectRect(bounds(hud), {0, 0, 1920, 1080}, "100 %");
    expectRect(bounds(corner), {1810, 10, 100, 50}, "100 %");
    // At 200 % the canvas is 960 x 540 reference pixels; the panel is laid out on 1600 x 900 and
    // drawn 1.2 times the reference size (2 x 960 / 1600).
    ui.setScale(2, 1);
    expectRect(bounds(hud), {0, 0, 1920, 1080}, "200 %");
    expectRect(bounds(corner), {1920 - 110 * 1.2f, 10 * 1.2f, 100 * 1.2f, 50 * 1.2f}, "200 %");
    // Insets come off the parent first.
    rect.insets = {100, 0, 0, 0};
    rect.minSize = {0, 0};
    ui.setScale(1, 1);
    expectRect(bounds(hud), {100, 0, 1820, 1080}, "insets");
}

TEST_F(FitAndFlowTest, ADownwardFlowWrapsIntoColumnsAndCentresInThem) {
    auto& f = flowOf({500, 300}, 5, {100, 100});
    f.spacing = 10;
    f.lineSpacing = 20;
    f.padding = {5, 7, 0, 0};
    children[1]->getComponent<engine::ui::UiRect>()->size = {60, 100};  // narrower than its column
    children[3]->getComponent<engine::ui::UiRect>()->pivot = {0, 1};    // pivots do not move the place
    // 300 - 7 leaves room for two (100 + 10 + 100 = 210, a third would end at 320).
    const std::vector<WindowRect> want = {
        {5, 7, 100, 100}, {5, 117, 60, 100}, {125, 7, 100, 100}, {125, 117, 100, 100}, {245, 7, 100, 100}};
    for (size_t i = 0; i < want.size(); ++i) expectRect(bounds(*children[i]), want[i], "c" + std::to_string(i));
    f.centreInLine = true;
    expectRect(bounds(*children[1]), {25, 117, 60, 100}, "centred in its column");
    EXPECT_EQ(f.pageCount, 1);
}

TEST_F(FitAndFlowTest, ARightwardFlowBreaksAndKeepsHeadingsWithTheirFirstEntry) {
    auto& f = flowOf({350, 1000}, 6, {100, 40}, FlowDirection::Right);
    f.spacing = 10;
    f.lineSpacing = 5;
    // c2 starts a line of its own; c4 is a heading that must not end a line without c5 after it.
    children[2]->addComponent<FlowItem>().startsLine = true;
    auto& heading = children[4]->addComponent<FlowItem>();
    heading.keepWithNext = true;
    heading.gapAfter = 0;
    const std::vector<WindowRect> want = {{0, 0, 100, 40},    {110, 0, 100, 40}, {0, 45, 100, 40},
                                          {110, 45, 100, 40}, {0, 90, 100, 40},  {100, 90, 100, 40}};
    for (size_t i = 0; i < want.size(); ++i) expectRect(bounds(*children[i]), want[i], "c" + std::to_string(i));
}

TEST_F(FitAndFlowTest, APagedFlowPlacesOnlyItsPageAndHiddenChildrenCanKeepTheirPlaces) {
    auto& f = flowOf({220, 210}, 7, {100, 100});
    f.spacing = 10;
    f.lineSpacing = 20;
    f.paged = true;
    // Two columns of two fit a page: c0-c3, c4-c6.
    engine.frame(0.02);
    EXPECT_EQ(f.pageCount, 1) << "not laid out yet";
    bounds(*flowObject);
    EXPECT_EQ(f.pageCount, 2);
    expectRect(bounds(*children[3]), {120, 110, 100, 100}, "c3 on the first page");
    EXPECT_FALSE(ui.elementBounds(*scene, *children[4], viewport).has_value()) << "c4 is on the second page";
    f.page = 1;
    expectRect(bounds(*children[4]), {0, 0, 100, 100}, "c4 first on its page");
    expectRect(bounds(*children[6]), {120, 0, 100, 100}, "c6");
    EXPECT_FALSE(ui.elementBounds(*scene, *children[0], viewport).has_value());

    f.page = 0;
    children[1]->setActive(false);  // the others move up ...
    expectRect(bounds(*children[4]), {120, 110, 100, 100}, "c4 after c1 went");
    f.keepHiddenPlaces = true;  // ... unless hidden children keep their places
    EXPECT_FALSE(ui.elementBounds(*scene, *children[4], viewport).has_value()) << "c4 back on the second page";
    expectRect(bounds(*children[3]), {120, 110, 100, 100}, "c3 in its place");
    f.page = 5;
    bounds(*flowObject);
    EXPECT_EQ(f.page, 1) << "kept within the pages";
    // A child apart from the flow keeps its anchor.
    children[0]->addComponent<FlowItem>().apart = true;
    f.page = 0;
    expectRect(bounds(*children[0]), {110 - 50 + 999, 105 - 50 - 999, 100, 100}, "apart");
}

TEST_F(FitAndFlowTest, AFlowThatGrowsToItsContentWidensItsPanelBeforeThePanelIsFitted) {
    auto& f = flowOf({300, 500}, 4, {200, 200});
    f.padding = {50, 0, 50, 0};
    f.lineSpacing = 100;
    f.growToContent = true;
    // Two per column: two columns of 200, 100 apart, and the padding: 600 wide.
    expectRect(bounds(*flowObject), {0, 0, 600, 500}, "grown");
    auto* rect = flowObject->getComponent<engine::ui::UiRect>();
    rect->size = {800, 500};
    expectRect(bounds(*flowObject), {0, 0, 800, 500}, "never smaller than its size");
    rect->size = {300, 500};
    rect->fit = FitRule::Scale;
    ui.setScale(4, 1);  // the canvas is 480 x 270 reference pixels: 600 x 500 scales by 270 / 500
    const float k = 4 * 270.0f / 500.0f;
    expectRect(bounds(*flowObject), {0, 0, 600 * k, 500 * k}, "then fitted");
}

TEST_F(FitAndFlowTest, ThePageTurnerShowsItsButtonsOnlyWhenThereArePagesAndGoesRoundTheEnds) {
    auto& f = flowOf({220, 100}, 3, {100, 100});
    f.paged = true;
    f.lineSpacing = 20;
    auto& prev = element("prev", {}, canvasObject);
    auto& next = element("next", {}, canvasObject);
    auto& number = element("number", {}, canvasObject).addComponent<engine::ui::Label>();
    auto& turner = canvasObject->addComponent<engine::ui::PageTurner>();
    turner.flow = &f;
    turner.previousButton = &prev;
    turner.nextButton = &next;
    turner.number = &number;
    engine.frame(0.02);
    bounds(*flowObject);
    EXPECT_EQ(f.pageCount, 2);
    engine.frame(0.02);
    EXPECT_TRUE(prev.activeSelf());
    EXPECT_EQ(number.text, "1 / 2");
    turner.previous();
    engine.frame(0.02);
    EXPECT_EQ(f.page, 1) << "back from the first page is the last";
    EXPECT_EQ(number.text, "2 / 2");
    turner.next();
    EXPECT_EQ(f.page, 0);

    flowObject->getComponent<engine::ui::UiRect>()->size = {400, 100};  // everything fits
    bounds(*flowObject);
    engine.frame(0.02);
    EXPECT_EQ(f.pageCount, 1);
    EXPECT_FALSE(prev.activeSelf());
    EXPECT_FALSE(next.activeSelf());
    EXPECT_FALSE(number.sceneObject().activeSelf());
    turner.next();
    EXPECT_EQ(f.page, 0);
}

}  // namespace
