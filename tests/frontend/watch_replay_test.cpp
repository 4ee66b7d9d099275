// The end panels' "Watch the replay" button: hidden while there is no replay viewer (a headless
// run, where the component sleeps), put back out of sight in the same frame when something else
// shows it, and offered once an attached viewer has the replay ready.
#include "frontend/watch_replay.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

struct ReadyWhenTold : frontend::ReplayViewer {
    bool isReady = false;
    int watched = 0;
    bool ready() const override { return isReady; }
    void watch() override { ++watched; }
};

// Runs `then` in its own update, once, before the panel's turn.
class Before : public engine::Component {
public:
    std::function<void()> then;

protected:
    void update() override {
        if (then) std::exchange(then, nullptr)();
    }
};

struct WatchReplayTest : ::testing::Test {
    engine::Engine eng;
    Before* before = nullptr;
    frontend::WatchReplay* watch = nullptr;
    engine::SceneObject* button = nullptr;

    void SetUp() override {
        eng.scenes().registerScene("s", [this](engine::Scene& s) {
            before = &s.createObject("Before").addComponent<Before>();
            engine::SceneObject& panel = s.createObject("BadEnd");
            button = &s.createObject("BadEndWatchReplay", &panel);
            watch = &panel.addComponent<frontend::WatchReplay>();
            watch->button = button;
        });
        eng.scenes().loadScene("s");
        eng.frame(0.02);
    }
};

TEST_F(WatchReplayTest, WithoutAViewerTheButtonStaysHiddenWhateverShowsIt) {
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(watch->asleep());
    button->setActive(true);  // between frames
    EXPECT_FALSE(watch->asleep());
    eng.frame(0.02);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(watch->asleep());
    before->then = [this] { button->setActive(true); };  // earlier in the same frame
    eng.frame(0.02);
    EXPECT_FALSE(button->activeSelf()) << "not hidden in the frame it was shown";
    EXPECT_TRUE(watch->asleep());
    watch->Watch();  // a press with no viewer does nothing
}

TEST_F(WatchReplayTest, AViewerAttachedLaterOffersTheReplayOnceItIsReady) {
    for (int i = 0; i < 3; ++i) eng.frame(0.02);
    ASSERT_TRUE(watch->asleep());
    ReadyWhenTold* viewer = nullptr;
    before->then = [&] { viewer = &eng.emplaceServiceAs<frontend::ReplayViewer, ReadyWhenTold>(); };
    eng.frame(0.02);
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(watch->asleep()) << "a viewer that may become ready is asked every frame";
    EXPECT_FALSE(button->activeSelf());
    viewer->isReady = true;
    eng.frame(0.02);
    EXPECT_TRUE(button->activeSelf());
    watch->Watch();
    EXPECT_EQ(viewer->watched, 1);
}

}  // namespace
