// Sleeping components: a sleeper gets neither update nor late update until it is woken, by wake()
// or a signal, and then takes its calls in its old place among the others, in the same frame when
// its place comes later than the component that woke it; a sleep ends when the component is
// disabled; a signal forgets sleepers that are destroyed and wakes those it outlives; a sleep on
// several signals ends with the first raised; a transform's writes raise its write signal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/wake_signal.h"
#include "tests/engine/core/transform_writes.h"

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
    engine::WakeSignal* waitFor = nullptr;        // sleeps on it after its next update
    std::vector<engine::WakeSignal*> waitForAny;  // sleeps on all of them after its next update
    bool sleepNext = false;                       // sleeps after its next update

protected:
    void update() override {
        m_journal.push_back(m_tag);
        if (onUpdate) onUpdate(*this);
        if (waitFor) sleepUntil(*std::exchange(waitFor, nullptr));
        for (engine::WakeSignal* signal : std::exchange(waitForAny, {})) sleepUntil(*signal);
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

TEST_F(SleepTest, OnSeveralSignalsTheFirstRaisedWakesAndTheOthersAreLeft) {
    engine::WakeSignal first, second, third;
    c[1]->waitForAny = {&first, &second, &third};
    frame();
    EXPECT_THAT(frame(), ElementsAre("a", "c", "d", "a:late", "c:late", "d:late"));
    EXPECT_TRUE(first.hasSleepers() && second.hasSleepers() && third.hasSleepers());
    second.raise();
    EXPECT_FALSE(first.hasSleepers() || second.hasSleepers() || third.hasSleepers()) << "woken, b left all three";
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "d", "a:late", "b:late", "c:late", "d:late"));

    // Asleep again on the first alone: the others no longer wake it.
    c[1]->waitFor = &first;
    frame();
    second.raise();
    third.raise();
    EXPECT_THAT(frame(), ElementsAre("a", "c", "d", "a:late", "c:late", "d:late"));
    first.raise();
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "d", "a:late", "b:late", "c:late", "d:late"));

    // A destroyed sleeper leaves every signal it slept on.
    c[2]->waitForAny = {&first, &third};
    frame();
    engine.activeScene()->destroy(*objects[2]);
    frame();
    EXPECT_FALSE(first.hasSleepers() || third.hasSleepers());
}

// A transform's write signal wakes a component that waits for it to move, in the frame of the
// write, for every kind of write that the transform counts, and never for a read.
TEST_F(SleepTest, ATransformsWriteSignalWakesWhoWaitsForItToMove) {
    engine::Transform& t = objects[3]->transform();
    engine::WakeSignal& moved = t.written();
    const auto writes = core_test::everyTransformWrite(objects[2]->transform());
    for (const core_test::TransformWrite& w : writes) {
        SCOPED_TRACE(w.what);
        c[0]->waitFor = &moved;
        frame();
        (void)t.position();
        (void)t.localRotation();
        (void)t.localEulerAngles();
        EXPECT_THAT(frame(), ElementsAre("b", "c", "d", "b:late", "c:late", "d:late")) << "a read wakes nobody";
        w.write(t);
        EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "d", "a:late", "b:late", "c:late", "d:late"));
    }
    // The signal goes with its transform; its sleeper is woken then.
    c[0]->waitFor = &moved;
    frame();
    engine.activeScene()->destroy(*objects[3]);
    EXPECT_THAT(frame(), ElementsAre("b", "c", "d", "b:late", "c:late", "d:late")) << "d goes at the frame's end";
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "a:late", "b:late", "c:late"));
}

}  // namespace
