// Pointer events on interface elements: hit testing under panels, the order of enter, down,
// drag, click and exit for the mouse and for touches, which finger is the pointer, elements hidden
// during a press, and disabled buttons and sliders ignoring input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::PointerEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui_test::Placement;

// Writes "<tag>:<event>" for every pointer event it hears into a shared journal.
class Recorder : public engine::Component, public engine::ui::PointerReceiver {
public:
    // The journal is held by reference, so it must outlive any event heard. Several recorders can
    // share one, which shows the order of events across elements.
    Recorder(std::vector<std::string>& journal, std::string tag) : m_journal(journal), m_tag(std::move(tag)) {}
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onDrag(const PointerEvent& e) override {
        note("drag");
        // Copied, so a test can look at the position and delta once handling is over.
        lastDrag = e;
    }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    PointerEvent lastDrag;

private:
    void note(const char* e) { m_journal.push_back(m_tag + ":" + e); }
    std::vector<std::string>& m_journal;
    std::string m_tag;
};

// Feeds the pointer one sample at a time; presses, releases and moves arise from the difference
// between one sample and the next. Buttons made here share one click counter, which keeps adding
// up through a test.
struct PointerTest : ui_test::UiFixture {
    std::vector<std::string> journal;
    int clicks = 0;

    Button& button(const std::string& name, const Placement& p, SceneObject* parent = nullptr) {
        auto& o = element(name, p, parent);
        o.addComponent<engine::ui::Image>();
        auto& b = o.addComponent<Button>();
        b.addListener([this] { ++clicks; });
        return b;
    }
    // Hovers, presses and releases at one spot. The pointer is still over the element afterwards,
    // so a test that expects an exit has to move it away itself.
    void tap(Vec2 at) {
        mouse(at, false);
        mouse(at, true);
        mouse(at, false);
    }
};

// What lies over a button decides whether a click at the button's centre reaches it.
struct CoverCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*cover)(SceneObject& over);  // fills the object placed over the button
    bool reachesButton;
};

// An image takes the pointer unless it is told not to, is disabled, or sits on a hidden object; a
// label lets it through. A disabled button still swallows the click, so it does not fall through
// to the button beneath.
const CoverCase kCoverCases[] = {
    {"BlockingPanel", [](SceneObject& o) { o.addComponent<engine::ui::Image>(); }, false},
    {"PanelThatLetsPointersThrough", [](SceneObject& o) { o.addComponent<engine::ui::Image>().blocksPointer = false; },
     true},
    {"Label", [](SceneObject& o) { o.addComponent<engine::ui::Label>().text = "over"; }, true},
    {"DisabledButton",
     [](SceneObject& o) {
         o.addComponent<engine::ui::Image>();
         o.addComponent<Button>().interactable = false;
     },
     false},
    {"HiddenPanel",
     [](SceneObject& o) {
         o.addComponent<engine::ui::Image>();
         o.setActive(false);
     },
     true},
    {"PanelWithDisabledImage", [](SceneObject& o) { o.addComponent<engine::ui::Image>().setEnabled(false); }, true},
};

class CoverTest : public PointerTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, ClickReachesButtonOnlyWhenNothingAboveTakesThePointer) {
    button("Target", {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}});
    auto& over = element("Over", {{0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600}, {0, 0}});  // a later sibling: on top
    GetParam().cover(over);
    const Vec2 centre{960, 540};
    // Some element is hit in every case, since the target lies under the cover. The tap below then
    // checks that event delivery agrees with this hit test.
    const SceneObject* top = ui.elementAt(*scene, centre, viewport);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), GetParam().reachesButton ? "Target" : "Over");
    tap(centre);
    EXPECT_EQ(clicks, GetParam().reachesButton ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Covers, CoverTest, ::testing::ValuesIn(kCoverCases),
                         [](const ::testing::TestParamInfo<CoverCase>& p) { return std::string(p.param.name); });

TEST_F(PointerTest, PanelOnAHigherCanvasBlocksALowerCanvas) {
    button("Target", {});
    auto& top = scene->createObject("TopCanvas");
    top.addComponent<engine::ui::Canvas>().sortOrder = 1;
    // As large as the reference resolution, so it covers the button's centre whatever lies on the
    // lower canvas.
    element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080}, {0, 0}}, &top).addComponent<engine::ui::Image>();
    tap({960, 540});
    EXPECT_EQ(clicks, 0);
    // Nothing is rebuilt by hand: the next pointer sample already uses the new order.
    top.getComponent<engine::ui::Canvas>()->sortOrder = -1;  // now below the button's canvas
    tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, NothingUnderThePointerOutsideEveryElement) {
    button("Target", {});
    // The canvas spans the window, yet it is not reported as a hit itself; only the small button
    // at the centre could be.
    EXPECT_EQ(ui.elementAt(*scene, {10, 10}, viewport), nullptr);
    tap({10, 10});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, MousePressMoveReleaseGivesEnterDownDragClickExit) {
    auto& o = element("Knob", {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
    // There is no image on this element: the receiver alone is enough to make it take the pointer.
    auto& rec = o.addComponent<Recorder>(journal, "knob");
    // The knob spans x 860 to 1060 and y 440 to 640, so this first sample is outside and must stay
    // silent.
    mouse({100, 100}, false);  // elsewhere
    EXPECT_THAT(journal, IsEmpty());
    mouse({950, 540}, false);
    mouse({950, 540}, true);
    mouse({970, 530}, true);
    mouse({970, 530}, true);  // held still: no drag
    mouse({970, 530}, false);
    mouse({100, 100}, false);
    EXPECT_THAT(journal, ElementsAre("knob:enter", "knob:down", "knob:drag", "knob:click", "knob:exit"));
    // The delta is in window pixels, so moving up gives a negative y, whereas the local position
    // below is measured upwards from the bottom left corner.
    EXPECT_EQ(rec.lastDrag.delta, (Vec2{20, -10}));
    // 970 - (960 - 100) = 110 from the left; 1080 - 530 - (540 - 100) = 110 from the bottom.
    EXPECT_NEAR(rec.lastDrag.local.x, 110, 1e-3f);
    EXPECT_NEAR(rec.lastDrag.local.y, 110, 1e-3f);
    EXPECT_EQ(rec.lastDrag.size, (Vec2{200, 200}));
}

TEST_F(PointerTest, TouchDownMoveLiftGivesEnterDownDragClickExit) {
    auto& o = element("Knob", {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
    o.addComponent<Recorder>(journal, "knob");
    // Starts from a frame without fingers, so the next one is a fresh touch.
    touches({});
    touches({{7, {950, 540}}});
    touches({{7, {960, 545}}});
    // A lift is simply the finger's absence. The click goes to where it last was, and the exit
    // follows at once because a lifted finger hovers over nothing.
    touches({});
    // A second empty frame must add no further click or exit.
    touches({});
    EXPECT_THAT(journal, ElementsAre("knob:enter", "knob:down", "knob:drag", "knob:click", "knob:exit"));
}

TEST_F(PointerTest, ReleaseAwayFromThePressedElementIsNoClickButDragGoesOn) {
    auto& a = element("A", {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {-300, 0}});
    a.addComponent<Recorder>(journal, "a");
    auto& b = element("B", {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {300, 0}});
    b.addComponent<Recorder>(journal, "b");
    mouse({660, 540}, true);   // press on A
    // One sample jumps from A's centre to B's. Enter and exit follow the pointer, while the drag
    // still goes to A, which holds the press.
    mouse({1260, 540}, true);  // dragged over B
    mouse({1260, 540}, false);
    // The release adds nothing: A is no longer under the pointer and B was never pressed.
    EXPECT_THAT(journal, ElementsAre("a:enter", "a:down", "a:exit", "b:enter", "a:drag"));
}

TEST_F(PointerTest, PressThatBeganOutsideClicksNothing) {
    button("Target", {});
    mouse({10, 10}, true);
    // Sliding onto the button with the mouse held does not count as pressing it.
    mouse({960, 540}, true);
    mouse({960, 540}, false);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, EventsGoToTheNearestElementWithReceiversAndEnterCoversParents) {
    auto& outer = element("Outer", {{0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {0, 0}});
    outer.addComponent<Recorder>(journal, "outer");
    auto& icon = element("Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}}, &outer);
    icon.addComponent<engine::ui::Image>();  // takes the pointer but has no receiver
    tap({960, 540});
    mouse({100, 100}, false);
    // The icon is hit but hears nothing itself, so the events climb to the nearest ancestor with a
    // receiver.
    EXPECT_THAT(journal, ElementsAre("outer:enter", "outer:down", "outer:click", "outer:exit"));

    journal.clear();
    // Its centre is at x 960 + 200 = 1160, still within Outer, which reaches to 1260.
    auto& inner = element("Inner", {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {200, 0}}, &outer);
    inner.addComponent<Recorder>(journal, "inner");
    tap({1160, 540});
    mouse({100, 100}, false);
    // Enter runs from parent to child and exit from child to parent. Down and click go to Inner
    // alone and do not climb further.
    EXPECT_THAT(journal,
                ElementsAre("outer:enter", "inner:enter", "inner:down", "inner:click", "inner:exit", "outer:exit"));
}

TEST_F(PointerTest, OnlyAFingerThatTouchesAloneBecomesThePointer) {
    button("Target", {});
    touches({{1, {10, 10}}});                   // first finger on the 3D view
    touches({{1, {10, 10}}, {2, {960, 540}}});  // second finger on the button
    // Finger 2 is alone now, but it came down beside another one, so it is not promoted.
    touches({{2, {960, 540}}});                 // the first lifts; the second is not the pointer
    touches({});
    EXPECT_EQ(clicks, 0);
    // After a frame with no fingers, a new single touch can be the pointer again.
    touches({{3, {960, 540}}});
    touches({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ATouchDoesNotInterruptAMousePress) {
    button("Target", {});
    mouse({960, 540}, true);
    // Built by hand because the mouse button and a finger have to be in the same sample.
    engine::ui::PointerInput in;
    in.position = {960, 540};
    in.down = true;
    // The finger is well away from the button: if it took over, the release below would not click.
    in.touches = {{4, {10, 10}}};
    ui.handlePointer(*scene, in, viewport);
    in.down = false;
    in.touches.clear();
    ui.handlePointer(*scene, in, viewport);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ElementHiddenDuringAPressForgetsIt) {
    Button& b = button("Target", {});
    mouse({960, 540}, true);
    EXPECT_TRUE(b.pointerPressed());
    b.sceneObject().setActive(false);
    // This sample, taken while the button is hidden, is what makes the press forgotten.
    mouse({960, 540}, true);
    b.sceneObject().setActive(true);
    // The button is visible and under the pointer again at the release, but the press no longer
    // belongs to it.
    mouse({960, 540}, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.pointerPressed());
    tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ClickActionThatHidesItsPanelLeavesNoStaleState) {
    auto& panel = element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600}, {0, 0}});
    panel.addComponent<engine::ui::Image>();
    Button& close = button("Close", {}, &panel);
    // Runs in addition to the counting listener, and hides the button's own panel while its click
    // is still being handled.
    close.addListener([&] { panel.setActive(false); });
    tap({960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(panel.activeSelf());
    // Lets the system see a frame without the panel before it is shown again.
    mouse({960, 540}, false);
    panel.setActive(true);
    // Being shown again does not bring back the hover; the next sample does.
    EXPECT_FALSE(close.pointerInside());
    mouse({961, 540}, false);
    EXPECT_TRUE(close.pointerInside());
}

TEST_F(PointerTest, DisabledButtonTakesThePointerButRunsNothing) {
    Button& b = button("Target", {});
    b.interactable = false;
    tap({960, 540});
    EXPECT_EQ(clicks, 0);
    // Calling click() directly is refused too, so the flag guards more than pointer input.
    EXPECT_FALSE(b.click());
    b.interactable = true;
    tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

// A horizontal slider 400 wide from x = 760 to 1160, handle 40: the handle's centre travels from
// 780 to 1140.
struct SliderTest : PointerTest {
    engine::ui::Slider* slider = nullptr;
    std::vector<float> heard;
    void SetUp() override {
        PointerTest::SetUp();
        auto& o = element("Rods", {{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0}});
        slider = &o.addComponent<engine::ui::Slider>();
        // The handle takes 40 of the 400 pixels, which leaves 360 of travel: value = (x - 780) /
        // 360, held between 0 and 1.
        slider->handleSize = 40;
        slider->addListener([this](float v) { heard.push_back(v); });
    }
};

// Window x positions and the values they lead to. Pressing at 870 gives 90 / 360 = 0.25, and
// dragging to 1050 gives 270 / 360 = 0.75. A press at 765 is on the slider but short of the
// handle's travel, so it gives 0.
struct DragCase {
    float pressX, dragX;
    float afterPress, afterDrag;
};

class SliderDragTest : public SliderTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SliderDragTest, PressJumpsAndDragFollowsWithinZeroToOne) {
    const DragCase& c = GetParam();
    mouse({c.pressX, 540}, true);
    EXPECT_NEAR(slider->value(), c.afterPress, 1e-5f);
    // The slider covers y 520 to 560, so at 300 the drag continues only because the slider holds
    // the press.
    mouse({c.dragX, 300}, true);  // off the slider vertically still drags
    EXPECT_NEAR(slider->value(), c.afterDrag, 1e-5f);
    mouse({c.dragX, 300}, false);
}

INSTANTIATE_TEST_SUITE_P(Drags, SliderDragTest,
                         ::testing::Values(DragCase{870, 1050, 0.25f, 0.75f},  // quarter to three quarters
                                           DragCase{780, 1140, 0.0f, 1.0f},    // ends of the travel
                                           DragCase{765, 2000, 0.0f, 1.0f},    // past the right end
                                           DragCase{1155, -50, 1.0f, 0.0f},    // past the left end
                                           DragCase{960, 960, 0.5f, 0.5f}));

TEST_F(SliderTest, ListenersHearEachChangeOnce) {
    mouse({870, 540}, true);
    mouse({2000, 540}, true);
    mouse({2100, 540}, true);  // already at 1: no change
    mouse({2100, 540}, false);
    // Four samples, two changes: the press to 0.25 and the drag to the end. Further movement past
    // the end and the release are silent.
    EXPECT_THAT(heard, ElementsAre(0.25f, 1.0f));
}

TEST_F(SliderTest, DisabledSliderIgnoresPressAndDrag) {
    slider->setValue(0.5f);
    slider->interactable = false;
    // If it were enabled, this press would set 0.25.
    mouse({870, 540}, true);
    mouse({1100, 540}, true);
    mouse({1100, 540}, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    slider->setValue(0.2f);  // code may still set it
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(SliderTest, SliderDisabledDuringADragStopsFollowing) {
    mouse({870, 540}, true);
    slider->interactable = false;  // the worker is lost mid-drag
    // Would give 0.75 if followed. The value from the press stays, as the flag is checked during
    // the drag and not just when it begins.
    mouse({1050, 540}, true);
    mouse({1050, 540}, false);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
}

TEST_F(SliderTest, VerticalSliderRisesWithThePointer) {
    auto& o = element("Pump", {{0, 0}, {0, 0}, {40, 400}, {100, 100}});
    auto& pump = o.addComponent<engine::ui::Slider>();
    // The value now grows with reference y, against the direction of window y.
    pump.direction = engine::ui::SliderDirection::BottomToTop;
    pump.handleSize = 40;
    // Travel of the handle's centre: 120 to 480 reference pixels up, window y 960 down to 600.
    mouse({120, 1080 - 210}, true);
    // (210 - 120) / 360 = 0.25.
    EXPECT_NEAR(pump.value(), 0.25f, 1e-5f);
    mouse({120, 1080 - 480}, true);
    EXPECT_NEAR(pump.value(), 1.0f, 1e-5f);
    // The bottom edge of the window is reference y 0, below the start of the travel at 120, so the
    // value is held at 0.
    mouse({120, 1080}, true);
    EXPECT_NEAR(pump.value(), 0.0f, 1e-5f);
}

}  // namespace
