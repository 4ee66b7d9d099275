// Life cycle of components: the order of awake, enable, start, update, late update, disable and
// destroy, objects shown later in a frame, hierarchy activity and deferred destruction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

using engine::Engine;
using engine::Scene;
using engine::SceneObject;
using ::testing::ElementsAre;

// Writes "<tag>:<event>" for every life-cycle call into a shared journal.
class Recorder : public engine::Component {
public:
    // The recorder keeps a reference to the journal, not a copy, so the journal has to outlive it,
    // including the calls made during teardown.
    Recorder(std::vector<std::string>& journal, std::string tag) : m_journal(journal), m_tag(std::move(tag)) {}
    SceneObject* showOnStart = nullptr;  // shown from start(), as a plant shows its mission script

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override {
        note("start");
        if (showOnStart) showOnStart->setActive(true);
    }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* e) { m_journal.push_back(m_tag + ":" + e); }
    std::vector<std::string>& m_journal;
    std::string m_tag;
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;

    // Loading only queues the scene: the builder runs inside the next engine.frame(). Locals a
    // builder captures by reference must therefore still exist at that frame, and pointers it
    // fills in stay null until then.
    void load(std::function<void(Scene&)> builder) {
        engine.scenes().registerScene("test", std::move(builder));
        engine.scenes().loadScene("test");
    }
};

TEST_F(LifecycleTest, ShownObjectRunsAwakeEnableStartThenUpdatesEachFrame) {
    load([&](Scene& s) { s.createObject("a").addComponent<Recorder>(journal, "a"); });
    engine.frame(0.02);
    engine.frame(0.02);
    // Two frames give seven entries: awake, enable and start once, then an update and late pair
    // for each frame.
    EXPECT_THAT(journal, ElementsAre("a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late"));
}

TEST_F(LifecycleTest, ObjectShownByAnotherStartStartsBeforeItsFirstUpdateInTheSameFrame) {
    load([&](Scene& s) {
        SceneObject& mission = s.createObject("mission");
        mission.addComponent<Recorder>(journal, "mission");
        // Hidden before the builder returns. No mission entry comes ahead of the plant's in the
        // journal, so awake is not run while the scene is still being built.
        mission.setActive(false);
        auto& plant = s.createObject("plant").addComponent<Recorder>(journal, "plant");
        plant.showOnStart = &mission;
    });
    engine.frame(0.02);
    // The mission is shown from inside the plant's start, yet its own awake, enable and start all
    // come before the first update of either object. Updates then run plant first, although the
    // mission was created first.
    EXPECT_THAT(journal, ElementsAre("plant:awake", "plant:enable", "plant:start", "mission:awake", "mission:enable",
                                     "mission:start", "plant:update", "mission:update", "plant:late", "mission:late"));
}

TEST_F(LifecycleTest, HiddenObjectsWaitAndHidingDisablesWithoutASecondAwakeOrStart) {
    SceneObject* obj = nullptr;
    load([&](Scene& s) {
        obj = &s.createObject("a");
        obj->addComponent<Recorder>(journal, "a");
        obj->setActive(false);
    });
    engine.frame(0.02);
    // A hidden object gets no call at all, not even awake.
    EXPECT_TRUE(journal.empty());
    obj->setActive(true);
    engine.frame(0.02);
    obj->setActive(false);
    engine.frame(0.02);
    obj->setActive(true);
    // No frame follows the second showing, so the last "a:enable" comes from setActive itself. The
    // frame spent hidden adds no update, and awake and start are not repeated.
    EXPECT_THAT(journal, ElementsAre("a:awake", "a:enable", "a:start", "a:update", "a:late", "a:disable", "a:enable"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabled) {
    load([&](Scene& s) {
        auto& r = s.createObject("a").addComponent<Recorder>(journal, "a");
        // Disabling the component differs from hiding its object: awake still runs, but enable,
        // start and the updates do not.
        r.setEnabled(false);
    });
    engine.frame(0.02);
    EXPECT_THAT(journal, ElementsAre("a:awake"));
}

TEST_F(LifecycleTest, HidingAParentDisablesItsShownChildrenOnly) {
    SceneObject* parent = nullptr;
    SceneObject* hiddenChild = nullptr;
    load([&](Scene& s) {
        parent = &s.createObject("parent");
        SceneObject& child = s.createObject("child", parent);
        child.addComponent<Recorder>(journal, "child");
        hiddenChild = &s.createObject("hidden", parent);
        hiddenChild->addComponent<Recorder>(journal, "hidden");
        hiddenChild->setActive(false);
    });
    engine.frame(0.02);
    // Drops the entries of the first frame, so that what follows shows only the effect of hiding
    // the parent.
    journal.clear();
    parent->setActive(false);
    // The hidden child was never enabled, so it has nothing to disable. The shown child is
    // disabled within the setActive call, without waiting for a frame.
    EXPECT_THAT(journal, ElementsAre("child:disable"));
    EXPECT_FALSE(engine.activeScene()->find("child")->activeInHierarchy());
    // activeSelf is the object's own flag and stays true; activeInHierarchy also depends on the
    // parents.
    EXPECT_TRUE(engine.activeScene()->find("child")->activeSelf());
    hiddenChild->setActive(true);  // shown under a hidden parent: still inactive in the hierarchy
    EXPECT_THAT(journal, ElementsAre("child:disable"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheSubtree) {
    load([&](Scene& s) {
        SceneObject& p = s.createObject("p");
        p.addComponent<Recorder>(journal, "p");
        s.createObject("c", &p).addComponent<Recorder>(journal, "c");
    });
    engine.frame(0.02);
    journal.clear();
    Scene& scene = *engine.activeScene();
    // Only the parent is passed to destroy; the child goes with it as part of its subtree.
    scene.destroy(*scene.find("p"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene.find("p"), nullptr);  // pending objects are no longer found
    engine.frame(0.02);                   // they still take part in the frame in which they were destroyed
    // Each step covers the whole subtree before the next begins, parent before child: both objects
    // are disabled before either is destroyed, so onDestroy of the parent runs when the child is
    // already disabled.
    EXPECT_THAT(journal, ElementsAre("p:update", "c:update", "p:late", "c:late", "p:disable", "c:disable", "p:destroy",
                                     "c:destroy"));
    EXPECT_TRUE(scene.objects().empty());
}

TEST_F(LifecycleTest, ComponentAddedToAShownObjectAtRunTimeIsAwokenAtOnce) {
    load([&](Scene& s) { s.createObject("a"); });
    engine.frame(0.02);
    // The object is already active, so awake and enable run inside addComponent. Start waits for
    // the next frame, where it comes just before the first update.
    engine.activeScene()->find("a")->addComponent<Recorder>(journal, "late");
    EXPECT_THAT(journal, ElementsAre("late:awake", "late:enable"));
    engine.frame(0.02);
    EXPECT_THAT(journal, ElementsAre("late:awake", "late:enable", "late:start", "late:update", "late:late"));
}

TEST_F(LifecycleTest, FindComponentsByClassAndByTypeName) {
    load([&](Scene& s) {
        s.createObject("x");
        s.createObject("y").addComponent<Recorder>(journal, "y");
    });
    engine.frame(0.02);
    Scene& scene = *engine.activeScene();
    EXPECT_EQ(&scene.findComponent<Recorder>()->sceneObject(), scene.find("y"));
    // Recorder declares no type name of its own, so the lookup by name finds it under "Component".
    // An unknown name gives null.
    EXPECT_EQ(scene.findComponentByTypeName("Component"), scene.findComponent<Recorder>());
    EXPECT_EQ(scene.findComponentByTypeName("Nothing"), nullptr);
}

}  // namespace
