// SDL events into the engine's input: finger ids, positions and per-frame movement in window
// pixels, lifted fingers, quick clicks and taps that start and end within one frame, mouse
// positions on hi-DPI windows, wheel and keys.
#include "engine/platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::platform::Input;
using engine::platform::SdlInput;

const Vec2 Drawable{800, 600};
const Vec2 OnePerPoint{1, 1};

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;  // SDL gives fractions of the window
    e.tfinger.y = y;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

Input read(const SdlInput& in) {
    Input input;
    in.writeTo(input);
    return input;
}

TEST(SdlInputTest, FingersKeepSmallIdsAndReportMovementSinceThePreviousFrame) {
    SdlInput in;
    in.beginFrame();
    in.handle(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f), Drawable, OnePerPoint);
    in.handle(finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), Drawable, OnePerPoint);
    Input frame1 = read(in);
    ASSERT_EQ(frame1.touchCount(), 2);
    EXPECT_EQ(frame1.touch(0).fingerId + frame1.touch(1).fingerId, 0 + 1);
    for (const auto& t : frame1.touches) EXPECT_EQ(t.deltaPosition, Vec2(0));

    in.beginFrame();
    in.handle(finger(SDL_FINGERMOTION, 9001, 0.30f, 0.5f), Drawable, OnePerPoint);
    in.handle(finger(SDL_FINGERMOTION, 9001, 0.35f, 0.45f), Drawable, OnePerPoint);
    Input frame2 = read(in);
    const auto& moved = frame2.touch(frame2.touch(0).position.x < 300 ? 0 : 1);
    EXPECT_NEAR(moved.position.x, 280, 1e-3);
    EXPECT_NEAR(moved.position.y, 270, 1e-3);
    EXPECT_NEAR(moved.deltaPosition.x, 80, 1e-3);  // both motions of the frame add up
    EXPECT_NEAR(moved.deltaPosition.y, -30, 1e-3);

    in.beginFrame();  // no motion: the movement is back to zero
    for (const auto& t : read(in).touches) EXPECT_EQ(t.deltaPosition, Vec2(0));

    // The first finger lifts: listed in that frame, gone in the next; its id is free again.
    in.handle(finger(SDL_FINGERUP, 9001, 0.35f, 0.45f), Drawable, OnePerPoint);
    EXPECT_EQ(read(in).touchCount(), 2);
    EXPECT_EQ(in.pointer().touches.size(), 1u);
    in.beginFrame();
    EXPECT_EQ(read(in).touchCount(), 1);
    in.handle(finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f), Drawable, OnePerPoint);
    const Input frame5 = read(in);
    const int newId = frame5.touch(0).position.x < 100 ? frame5.touch(0).fingerId : frame5.touch(1).fingerId;
    EXPECT_EQ(newId, moved.fingerId);
}

TEST(SdlInputTest, AClickOrTapWithinOneFrameIsSeenAsAPressThenAReleaseNextFrame) {
    SdlInput in;
    in.beginFrame();
    in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), Drawable, OnePerPoint);
    in.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 200), Drawable, OnePerPoint);
    in.handle(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), Drawable, OnePerPoint);
    in.handle(finger(SDL_FINGERUP, 3, 0.5f, 0.5f), Drawable, OnePerPoint);
    EXPECT_TRUE(in.pointer().down);
    EXPECT_EQ(in.pointer().touches.size(), 1u);
    in.beginFrame();
    EXPECT_FALSE(in.pointer().down);
    EXPECT_TRUE(in.pointer().touches.empty());

    // A press held over frames is released in the frame its release arrives.
    in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), Drawable, OnePerPoint);
    in.beginFrame();
    EXPECT_TRUE(in.pointer().down);
    in.handle(mouseButton(SDL_MOUSEBUTTONUP, 1, 1), Drawable, OnePerPoint);
    EXPECT_FALSE(in.pointer().down);
}

TEST(SdlInputTest, ADragMovedAndReleasedWithinOneFrameIsSeenHeldWhereItWentThenReleased) {
    // On a slow frame the pointer can be pressed in one frame and moved and released in the next:
    // that frame sees it held at its new place (a slider follows it), the next one released.
    struct Case {
        const char* name;
        bool moveEvent;  // a motion event before the release, or only the release's own position
    };
    for (const Case& c : {Case{"motion, then release", true}, Case{"release elsewhere", false}}) {
        SCOPED_TRACE(c.name);
        SdlInput in;
        in.beginFrame();
        in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), Drawable, OnePerPoint);
        in.handle(finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f), Drawable, OnePerPoint);
        in.beginFrame();
        if (c.moveEvent) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.x = 300;
            motion.motion.y = 20;
            in.handle(motion, Drawable, OnePerPoint);
            in.handle(finger(SDL_FINGERMOTION, 5, 0.75f, 0.5f), Drawable, OnePerPoint);
        }
        in.handle(mouseButton(SDL_MOUSEBUTTONUP, 300, 20), Drawable, OnePerPoint);
        in.handle(finger(SDL_FINGERUP, 5, 0.75f, 0.5f), Drawable, OnePerPoint);
        const auto held = in.pointer();
        EXPECT_TRUE(held.down);
        EXPECT_EQ(held.position, Vec2(300, 20));
        ASSERT_EQ(held.touches.size(), 1u);
        EXPECT_EQ(held.touches[0].position, Vec2(600, 300));
        in.beginFrame();
        EXPECT_FALSE(in.pointer().down);
        EXPECT_TRUE(in.pointer().touches.empty());
    }
}

TEST(SdlInputTest, MousePositionsAreInDrawablePixelsWheelAndKeysAreKept) {
    SdlInput in;
    in.beginFrame();
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    in.handle(motion, {1600, 1200}, {2, 2});  // a hi-DPI window: two pixels per point
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    in.handle(wheel, Drawable, OnePerPoint);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    in.handle(key, Drawable, OnePerPoint);
    const Input input = read(in);
    EXPECT_EQ(input.pointer, Vec2(200, 100));
    EXPECT_EQ(in.pointer().position, Vec2(200, 100));
    EXPECT_EQ(input.scroll, Vec2(0, 2));
    EXPECT_EQ(input.keysDown.count(SDLK_ESCAPE), 1u);
    in.beginFrame();
    EXPECT_EQ(read(in).scroll, Vec2(0));  // the wheel is per frame, keys stay held
    EXPECT_EQ(read(in).keysDown.count(SDLK_ESCAPE), 1u);
    key.type = SDL_KEYUP;
    in.handle(key, Drawable, OnePerPoint);
    EXPECT_TRUE(read(in).keysDown.empty());
}

TEST(SdlInputKeys, AKeyTappedWithinOneFrameIsStillSeenAsPressed) {
    SdlInput in;
    in.beginFrame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    in.handle(key, Drawable, OnePerPoint);
    key.type = SDL_KEYUP;
    in.handle(key, Drawable, OnePerPoint);
    Input input = read(in);
    EXPECT_TRUE(input.keysDown.empty());
    EXPECT_EQ(input.keysPressed.count(SDLK_F12), 1u);
    EXPECT_EQ(SDLK_F12, Input::kKeyF12);
    in.beginFrame();
    EXPECT_TRUE(read(in).keysPressed.empty()) << "pressed for one frame only";
    key.type = SDL_KEYDOWN;
    key.key.repeat = 1;  // the keyboard's auto-repeat is no new press
    in.handle(key, Drawable, OnePerPoint);
    EXPECT_TRUE(read(in).keysPressed.empty());
}

}  // namespace
