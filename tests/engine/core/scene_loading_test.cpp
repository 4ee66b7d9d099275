// Scenes by name: plain and background loads, and the old scene going away completely.
#include <gtest/gtest.h>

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

}  // namespace
