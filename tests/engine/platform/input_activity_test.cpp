// Components that wait for the player: asleep while the frame's input holds nothing, woken before
// the updates of a frame whose input holds anything (a key, a touch, the wheel, the button, the pad,
// the window away, another device), written by whoever fills the Input service.
#include "engine/platform/input_activity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"

namespace {

using engine::platform::Input;
using engine::platform::InputActivity;

// Counts its updates and sleeps until the next input after each.
class Listener : public engine::Component {
public:
    int updates = 0;

protected:
    void update() override {
        ++updates;
        sleepUntil(InputActivity::of(engine()).signal());
    }
};

TEST(InputActivity, WakesTheWaitingInTheFrameOfAnyInputAndOnlyThen) {
    engine::Engine eng;
    Input& input = eng.emplaceService<Input>();
    Listener* listener = nullptr;
    eng.scenes().registerScene("s",
                               [&](engine::Scene& s) { listener = &s.createObject("l").addComponent<Listener>(); });
    eng.scenes().loadScene("s");
    eng.frame(0.02);
    ASSERT_EQ(listener->updates, 1);
    for (int i = 0; i < 5; ++i) eng.frame(0.02);
    EXPECT_EQ(listener->updates, 1) << "no input, no update";

    struct Case {
        const char* what;
        std::function<void(Input&)> give, takeBack;
    };
    const Case cases[] = {
        {"a key pressed", [](Input& in) { in.keysPressed.insert('t'); }, [](Input& in) { in.keysPressed.clear(); }},
        {"a key repeat", [](Input& in) { in.keysTyped.insert('t'); }, [](Input& in) { in.keysTyped.clear(); }},
        {"a touch", [](Input& in) { in.touches.push_back({}); }, [](Input& in) { in.touches.clear(); }},
        {"the wheel",
         [](Input& in) {
             in.scroll = {0, 1};
         },
         [](Input& in) {
             in.scroll = {0, 0};
         }},
        {"the wheel sideways",
         [](Input& in) {
             in.scroll = {-1, 0};
         },
         [](Input& in) {
             in.scroll = {0, 0};
         }},
        {"the button held", [](Input& in) { in.pointerDown = true; }, [](Input& in) { in.pointerDown = false; }},
        {"a pad button", [](Input& in) { in.pad.pressed.insert(0); }, [](Input& in) { in.pad.pressed.clear(); }},
        {"the window away", [](Input& in) { in.windowFocused = false; }, [](Input& in) { in.windowFocused = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = listener->updates;
        c.give(input);
        eng.frame(0.02);
        eng.frame(0.02);
        EXPECT_EQ(listener->updates, before + 2) << "woken in every frame that has it";
        c.takeBack(input);
        eng.frame(0.02);
        EXPECT_EQ(listener->updates, before + 2);
    }

    // Another device wakes once, in the frame it changed; so does the change back.
    const int before = listener->updates;
    input.lastDevice = Input::Device::Gamepad;
    eng.frame(0.02);
    eng.frame(0.02);
    EXPECT_EQ(listener->updates, before + 1);
    input.lastDevice = Input::Device::KeyboardMouse;
    eng.frame(0.02);
    eng.frame(0.02);
    EXPECT_EQ(listener->updates, before + 2);
}

}  // namespace

namespace {

// A headless run has no input at first: the waiting sleep on, services of other kinds come, and an
// input attached later still wakes them in the first frame whose input holds anything.
TEST(InputActivity, FindsAnInputAttachedLaterAmongOtherServices) {
    struct Other {};
    engine::Engine eng;
    Listener* listener = nullptr;
    eng.scenes().registerScene("s",
                               [&](engine::Scene& s) { listener = &s.createObject("l").addComponent<Listener>(); });
    eng.scenes().loadScene("s");
    for (int i = 0; i < 3; ++i) eng.frame(0.02);
    eng.emplaceService<Other>();
    for (int i = 0; i < 3; ++i) eng.frame(0.02);
    ASSERT_EQ(listener->updates, 1);

    Input& input = eng.emplaceService<Input>();
    eng.frame(0.02);
    EXPECT_EQ(listener->updates, 1) << "an input that holds nothing wakes nobody";
    input.keysPressed.insert('t');
    eng.frame(0.02);
    EXPECT_EQ(listener->updates, 2);
    input.keysPressed.clear();
    eng.frame(0.02);
    EXPECT_EQ(listener->updates, 2);
}

}  // namespace
