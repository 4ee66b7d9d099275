// Sleeping components: a sleeper gets neither update nor late update until it is woken, by wake()
// or a signal, and then takes its calls in its old place among the others, in the same frame when
// its place comes later than the component that woke it; a sleep ends when the component is
// disabled; a signal forgets sleepers that are destroyed and wakes those it outlives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/wake_signal.h"

namespace {

using engine::Engine;
using engine::Scene;
using engine::SceneObject;
using ::testing::ElementsAre;

// Notes its updates and late updates; `onUpdate` runs inside its update.
class Sleeper : public engine::Component {
public:
    Sleeper(std::vector<std::string>& journal, std::string tag) : m_journal(journal), m_tag(std::move(tag)) {}
    std::function<void(Sleeper&)> onUpdate;
    engine::WakeSignal* waitFor = nullptr;  // sleeps on it after its next update
    bool sleepNext = false;                 // sleeps after its next update

protected:
    void update() override {
        m_journal.push_back(m_tag);
        if (onUpdate) onUpdate(*this);
        if (waitFor) sleepUntil(*std::exchange(waitFor, nullptr));
        if (std::exchange(sleepNext, false)) sleep();
    }
    void lateUpdate() override { m_journal.push_back(m_tag + ":late"); }

private:
    std::vector<std::string>& m_journal;
    std::string m_tag;
};

struct SleepTest : ::testing::Test {
    std::vector<std::string> journal;
    Engine engine;
    std::vector<Sleeper*> c;  // a, b, c, d in the order they joined
    SceneObject* objects[4] = {};

    void SetUp() override {
        engine.scenes().registerScene("s", [this](Scene& s) {
            for (const char* tag : {"a", "b", "c", "d"}) {
                objects[c.size()] = &s.createObject(tag);
                c.push_back(&objects[c.size()]->addComponent<Sleeper>(journal, tag));
            }
        });
        engine.scenes().loadScene("s");
        engine.frame(0.02);
        journal.clear();
    }
    std::vector<std::string> frame() {
        journal.clear();
        engine.frame(0.02);
        return journal;
    }
};

TEST_F(SleepTest, AWokenComponentTakesItsOldPlaceThisFrameIfStillToComeOtherwiseTheNext) {
    c[1]->sleepNext = true;
    c[2]->sleepNext = true;
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "d", "a:late", "d:late")) << "asleep from their update on";
    EXPECT_THAT(frame(), ElementsAre("a", "d", "a:late", "d:late"));
    EXPECT_TRUE(c[1]->asleep());

    // a wakes c, whose place comes after a: c runs in this very frame, before d. d wakes b, whose
    // place has passed: b waits for the next frame, and takes its place before c again.
    c[0]->onUpdate = [this](Sleeper&) { c[2]->wake(); };
    c[3]->onUpdate = [this](Sleeper&) { c[1]->wake(); };
    EXPECT_THAT(frame(), ElementsAre("a", "c", "d", "a:late", "b:late", "c:late", "d:late"));
    c[0]->onUpdate = nullptr;
    c[3]->onUpdate = nullptr;
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "d", "a:late", "b:late", "c:late", "d:late"));
    EXPECT_FALSE(c[1]->asleep());
}

TEST_F(SleepTest, ASignalWakesItsSleepersAndADisabledSleeperStartsAfresh) {
    engine::WakeSignal signal;
    c[0]->waitFor = &signal;
    c[3]->waitFor = &signal;
    c[1]->sleepNext = true;
    frame();
    EXPECT_TRUE(signal.hasSleepers());
    EXPECT_THAT(frame(), ElementsAre("c", "c:late"));
    signal.raise();
    EXPECT_FALSE(signal.hasSleepers());
    EXPECT_THAT(frame(), ElementsAre("a", "c", "d", "a:late", "c:late", "d:late")) << "b sleeps on, on nothing";

    // Hidden and shown again, a sleeper is awake; it has left the signal it slept on.
    c[0]->waitFor = &signal;
    frame();
    objects[0]->setActive(false);
    objects[1]->setActive(false);
    EXPECT_FALSE(signal.hasSleepers());
    objects[0]->setActive(true);
    objects[1]->setActive(true);
    EXPECT_THAT(frame(), ElementsAre("c", "d", "a", "b", "c:late", "d:late", "a:late", "b:late"))
        << "shown again, they join after the others";
}

TEST_F(SleepTest, ASignalForgetsADestroyedSleeperAndWakesTheOnesItOutlives) {
    auto signal = std::make_unique<engine::WakeSignal>();
    c[1]->waitFor = signal.get();
    c[2]->waitFor = signal.get();
    frame();
    engine.activeScene()->destroy(*objects[1]);
    frame();
    signal->raise();  // b is gone; only c is woken
    EXPECT_THAT(frame(), ElementsAre("a", "c", "d", "a:late", "c:late", "d:late"));

    c[2]->waitFor = signal.get();
    frame();
    signal.reset();
    EXPECT_THAT(frame(), ElementsAre("a", "c", "d", "a:late", "c:late", "d:late"));
}

}  // namespace
