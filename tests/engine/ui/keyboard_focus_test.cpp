// Keyboard focus through the real InterfaceSystem: what is on top (layers, covered controls),
// Tab order round the end, spatial moves, default and back buttons, sliders, and the pointer
// taking over; a dialog closed under the focus leaves nothing dangling.
#include "engine/ui/keyboard_focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/focus_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ui::Button;
using engine::ui::FocusLayer;
using engine::ui::FocusMove;
using engine::ui::Slider;
using ui_test::Placement;
using ui_test::SceneObject;
using ui_test::Vec2;

// Places buttons, dialogs and a slider on the fixture's canvas and drives them through
// InterfaceSystem calls that take the scene and viewport afresh. Listeners append button names to
// one journal, so a test can check which button was pressed and in what order. The focus is read
// back by object name, with an empty string standing for no visible focus. Steps inside a test
// build on each other: a move starts from wherever the previous one left the focus.
struct FocusTest : ui_test::UiFixture {
    std::vector<std::string> pressed;

    Button& button(const std::string& name, Vec2 at, SceneObject* parent = nullptr) {
        SceneObject& o = element(name, {.size = {200, 80}, .position = at}, parent);
        o.addComponent<engine::ui::Image>();
        auto& b = o.addComponent<Button>();
        // The name is captured by value because the listener runs long after the reference passed
        // in may have gone.
        b.addListener([this, name] { pressed.push_back(name); });
        return b;
    }
    // A panel over the whole canvas that takes the pointer, with a focus layer.
    FocusLayer& dialog(const std::string& name) {
        SceneObject& o = element(name, {.size = {1920, 1080}});
        o.addComponent<engine::ui::Image>();
        return o.addComponent<FocusLayer>();
    }
    std::string focused() {
        SceneObject* o = ui.focusedControl(*scene, viewport);
        return o ? o->name() : "";
    }
    // The focus is read after each move, so the list begins with the control the first move
    // reached, not with the one focused before the call.
    std::vector<std::string> tabRound(int presses, FocusMove move = FocusMove::Next) {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            ui.moveFocus(*scene, move, viewport);
            seen.push_back(focused());
        }
        return seen;
    }
};

TEST_F(FocusTest, TabWalksTheControlsInDrawingOrderRoundTheEndAndSkipsDisabledAndHiddenOnes) {
    button("A", {-300, 0});
    button("B", {0, 0});
    button("C", {300, 0});
    button("Off", {0, 300}).interactable = false;
    button("Hidden", {0, -300}).sceneObject().setActive(false);

    EXPECT_EQ(focused(), "") << "the focus is hidden until the first move";
    // Three controls can be reached: the first move only shows the focus on A, and the fourth
    // wraps from C back to A.
    EXPECT_EQ(tabRound(4), (std::vector<std::string>{"A", "B", "C", "A"}));
    // Continues from A, where the line above ended, so the first step back wraps to C.
    EXPECT_EQ(tabRound(2, FocusMove::Previous), (std::vector<std::string>{"C", "B"}));
}

TEST_F(FocusTest, ArrowsGoToTheNearestControlThatWay) {
    // A 3 x 2 grid (window y grows downwards, reference y upwards).
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Row 0 has the larger reference y and is therefore the upper row. Creating it first
            // makes R0C0 the first control in Tab order.
            button("R" + std::to_string(row) + "C" + std::to_string(col),
                   {(col - 1) * 300.0f, row == 0 ? 100.0f : -100.0f});
        }
    }
    ui.moveFocus(*scene, FocusMove::Next, viewport);
    ASSERT_EQ(focused(), "R0C0");
    struct Step {
        FocusMove move;
        const char* to;
        bool moved;
    };
    // The steps form one path, each starting where the last ended. Unlike Tab, arrows do not wrap:
    // Right from R1C2 and Up from R0C1 report false and leave the focus alone.
    const Step steps[] = {{FocusMove::Right, "R0C1", true}, {FocusMove::Down, "R1C1", true},
                          {FocusMove::Right, "R1C2", true}, {FocusMove::Right, "R1C2", false},
                          {FocusMove::Up, "R0C2", true},    {FocusMove::Left, "R0C1", true},
                          {FocusMove::Up, "R0C1", false}};
    for (const Step& s : steps) {
        EXPECT_EQ(ui.moveFocus(*scene, s.move, viewport), s.moved) << s.to;
        EXPECT_EQ(focused(), s.to);
    }
}

TEST_F(FocusTest, TheTopLayerKeepsTheFocusAndCoveredControlsAreLeftOut) {
    button("Behind", {-400, 300});
    button("Covered", {0, 300});
    // The cover spans x -200 to 200 around the same centre, so it hides the 200 wide button
    // entirely, while Behind ends at x -300 and stays clear.
    element("Cover", {.size = {400, 200}, .position = {0, 300}}).addComponent<engine::ui::Image>();  // drawn over it

    EXPECT_EQ(tabRound(2), (std::vector<std::string>{"Behind", "Behind"})) << "a covered button cannot be pressed";

    FocusLayer& layer = dialog("Dialog");
    // Parenting the buttons to the layer's object is what puts them on that layer, and hides them
    // with it later.
    Button& yes = button("Yes", {-150, 0}, &layer.sceneObject());
    Button& no = button("No", {150, 0}, &layer.sceneObject());
    layer.defaultButton = &yes;
    layer.backButton = &no;
    EXPECT_EQ(focused(), "") << "the old focus is not on the top layer";
    EXPECT_EQ(tabRound(3), (std::vector<std::string>{"Yes", "No", "Yes"})) << "the first move starts on the default";

    layer.sceneObject().setActive(false);  // closed under the focus
    EXPECT_EQ(focused(), "");
    // Covered is still under its image, so Behind is again the one control left to reach.
    EXPECT_EQ(tabRound(1), (std::vector<std::string>{"Behind"}));
}

TEST_F(FocusTest, EnterPressesTheFocusedOrTheDefaultButtonAndBackPressesTheLayersBackButton) {
    FocusLayer& layer = dialog("Dialog");
    Button& yes = button("Yes", {-150, 0}, &layer.sceneObject());
    Button& no = button("No", {150, 0}, &layer.sceneObject());

    EXPECT_FALSE(ui.back(*scene, viewport)) << "no back button yet";
    // With no focus and no default, the first Enter only reveals the focus. It counts as handled,
    // yet the journal stays empty.
    EXPECT_TRUE(ui.pressFocused(*scene, viewport)) << "without a default, Enter shows the focus";
    EXPECT_EQ(focused(), "Yes");
    EXPECT_TRUE(pressed.empty());
    ui.moveFocus(*scene, FocusMove::Next, viewport);
    EXPECT_TRUE(ui.pressFocused(*scene, viewport));

    mouse({5, 5}, false);  // the pointer takes over: the focus hides
    // The second sample differs by a pixel, so it is a movement wherever the pointer was before.
    mouse({6, 6}, false);
    EXPECT_EQ(focused(), "");
    layer.defaultButton = &yes;
    layer.backButton = &no;
    EXPECT_TRUE(ui.pressFocused(*scene, viewport));
    EXPECT_TRUE(ui.back(*scene, viewport));
    yes.sceneObject().setActive(false);  // a hidden default (no money for it) is not pressed
    // With the focus hidden and the default inactive, this call merely shows the focus on No, the
    // one button left, and presses nothing.
    ui.pressFocused(*scene, viewport);
    // The first No came from Enter on the focused button, Yes from Enter on the default, and the
    // last No from back().
    EXPECT_EQ(pressed, (std::vector<std::string>{"No", "Yes", "No"}));
    EXPECT_EQ(focused(), "No");
}

TEST_F(FocusTest, AFocusedSliderMovesByTheGivenStepWithinItsRange) {
    SceneObject& o = element("Volume", {.size = {600, 60}});
    auto& slider = o.addComponent<Slider>();
    slider.setValue(0.5f);
    EXPECT_FALSE(ui.adjustFocused(*scene, 0.05f, viewport)) << "nothing is focused";
    ui.moveFocus(*scene, FocusMove::Next, viewport);
    ASSERT_EQ(ui.focusedSlider(*scene, viewport), &slider);
    EXPECT_TRUE(ui.adjustFocused(*scene, 0.05f, viewport));
    EXPECT_FLOAT_EQ(slider.value(), 0.55f);
    EXPECT_TRUE(ui.adjustFocused(*scene, -0.01f, viewport));
    EXPECT_FLOAT_EQ(slider.value(), 0.54f);
    // Thirty steps of 0.05 would carry 0.54 to 2.04. The value stops at the end of the range on
    // the tenth step and stays there, so the next check can be exact.
    for (int i = 0; i < 30; ++i) ui.adjustFocused(*scene, 0.05f, viewport);
    EXPECT_EQ(slider.value(), 1.0f);
    EXPECT_FALSE(ui.pressFocused(*scene, viewport)) << "Enter on a slider leaves it";
}

}  // namespace
