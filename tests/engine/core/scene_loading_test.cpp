// Scenes by name: plain and background loads, the old scene going away completely, and frame
// observers told of its end while it is still whole and the clock as its last frame left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

using engine::Engine;
using engine::Scene;

int g_alive = 0;

class Counted : public engine::Component {
public:
    explicit Counted(int& destroyed) : m_destroyed(destroyed) { ++g_alive; }
    ~Counted() override { --g_alive; }

protected:
    void onDestroy() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

struct SceneLoadingTest : ::testing::Test {
    Engine engine;
    int destroyed = 0;
    void SetUp() override {
        g_alive = 0;
        for (const char* name : {"Main Menu", "lvl1_2"}) {
            engine.scenes().registerScene(name, [this, name](Scene& s) {
                for (int i = 0; i < 3; ++i)
                    s.createObject(std::string(name) + std::to_string(i)).addComponent<Counted>(destroyed);
            });
        }
    }
};

TEST_F(SceneLoadingTest, APlainLoadReplacesTheSceneAtTheNextFrame) {
    engine.scenes().loadScene("Main Menu");
    engine.frame(0.02);
    ASSERT_EQ(engine.activeScene()->name(), "Main Menu");
    engine.scenes().loadScene("lvl1_2");
    EXPECT_EQ(engine.activeScene()->name(), "Main Menu");  // not before the next frame
    engine.frame(0.02);
    EXPECT_EQ(engine.activeScene()->name(), "lvl1_2");
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(g_alive, 3);
    EXPECT_EQ(engine.activeScene()->find("Main Menu0"), nullptr);
    EXPECT_NE(engine.activeScene()->find("lvl1_20"), nullptr);
}

TEST_F(SceneLoadingTest, ABackgroundLoadReportsProgressAndSwitchesWhenDone) {
    engine.scenes().loadScene("Main Menu");
    engine.frame(0.02);
    auto op = engine.scenes().loadSceneAsync("lvl1_2");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->progress(), 0.0f);
    engine.frame(0.02);
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 1.0f);
    EXPECT_EQ(engine.activeScene()->name(), "Main Menu");
    engine.frame(0.02);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.activeScene()->name(), "lvl1_2");
    EXPECT_EQ(g_alive, 3);
}

TEST_F(SceneLoadingTest, UnknownScenesAreLoggedAndIgnored) {
    engine::LogCapture log;
    EXPECT_FALSE(engine.scenes().loadScene("lvl9"));
    EXPECT_EQ(engine.scenes().loadSceneAsync("lvl9"), nullptr);
    EXPECT_EQ(log.count("\"lvl9\""), 2);
    engine.frame(0.02);
    EXPECT_EQ(engine.activeScene(), nullptr);
}

TEST_F(SceneLoadingTest, SceneTimeCountsFromItsFirstFrame) {
    engine.frame(1.0);
    engine.scenes().loadScene("Main Menu");
    engine.frame(0.5);
    EXPECT_EQ(engine.activeScene()->timeSinceLoad(), 0.0);
    engine.frame(0.5);
    EXPECT_EQ(engine.activeScene()->timeSinceLoad(), 0.5);
}

// Writes down each scene it hears end, with what of it was still there at that moment and the
// game time then.
struct EndWatcher : engine::FrameObserver {
    Engine* engine = nullptr;
    const int* destroyed = nullptr;
    std::vector<std::string> heard;
    void frameBegun(const engine::GameClock&, double) override {}
    void frameEnded() override {}
    void sceneEnding(Scene& scene) override {
        const bool whole = scene.find(scene.name() + "0") && scene.find(scene.name() + "2");
        heard.push_back(scene.name() + (whole ? " whole" : " broken") + ", " + std::to_string(*destroyed) +
                        " destroyed, at " + std::to_string(engine->clock().gameTime()));
    }
};

TEST_F(SceneLoadingTest, ObserversHearTheOldSceneEndWhileItIsWholeOnEveryWayItGoes) {
    EndWatcher watcher;
    watcher.destroyed = &destroyed;
    {
        Engine local;
        for (const char* name : {"Main Menu", "lvl1_2"}) {
            local.scenes().registerScene(name, [this, name](Scene& s) {
                for (int i = 0; i < 3; ++i)
                    s.createObject(std::string(name) + std::to_string(i)).addComponent<Counted>(destroyed);
            });
        }
        watcher.engine = &local;
        local.addFrameObserver(watcher);
        local.frame(0.02);  // no scene yet: nothing ends
        local.scenes().loadScene("Main Menu");
        local.frame(0.02);
        local.scenes().loadScene("lvl1_2");  // a plain load
        local.frame(0.02);
        ASSERT_EQ(watcher.heard.size(), 1u);
        auto op = local.scenes().loadSceneAsync("Main Menu");  // a background load
        local.frame(0.02);
        EXPECT_EQ(watcher.heard.size(), 1u) << "heard while the new scene was only being built";
        local.frame(0.02);
        ASSERT_TRUE(op->isDone());
        local.scenes().loadScene("Main Menu");  // the same scene again
        local.frame(0.02);
        // The engine goes: its scene is unloaded before its services and observers.
    }
    // Each at the time its last frame left (a load's frame has not moved the clock yet).
    EXPECT_EQ(watcher.heard,
              (std::vector<std::string>{
                  "Main Menu whole, 0 destroyed, at 0.040000", "lvl1_2 whole, 3 destroyed, at 0.080000",
                  "Main Menu whole, 6 destroyed, at 0.100000", "Main Menu whole, 9 destroyed, at 0.120000"}));
}

}  // namespace
