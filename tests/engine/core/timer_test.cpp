// Repeating timers: first call at the delay, exact k-th call times over long sessions, silence
// while the time scale is 0, catch-up after a long frame, registration order on ties, and
// cancellation with the component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

using engine::Engine;
using engine::Scene;

struct Call {
    std::string what;
    double at;
};

// Records each timer call with the game time at which it ran.
class Ticker : public engine::Component {
public:
    Ticker(std::vector<Call>& calls, std::string tag) : m_calls(calls), m_tag(std::move(tag)) {}

    void A() { m_calls.push_back({m_tag + ".A", engine().clock().gameTime()}); }
    void B() { m_calls.push_back({m_tag + ".B", engine().clock().gameTime()}); }
    void Pause() {
        m_calls.push_back({m_tag + ".Pause", engine().clock().gameTime()});
        engine().clock().setTimeScale(0);
    }

    const engine::ComponentType& type() const override {
        static const engine::ComponentType t = engine::TypeBuilder<Ticker>("Ticker")
                                                   .operation("A", &Ticker::A)
                                                   .operation("B", &Ticker::B)
                                                   .operation("Pause", &Ticker::Pause)
                                                   .build();
        return t;
    }

private:
    std::vector<Call>& m_calls;
    std::string m_tag;
};

struct TimerTest : ::testing::Test {
    std::vector<Call> calls;
    Engine engine;
    Ticker* ticker = nullptr;

    void SetUp() override {
        engine.scenes().registerScene(
            "t", [this](Scene& s) { ticker = &s.createObject("t").addComponent<Ticker>(calls, "t"); });
        engine.scenes().loadScene("t");
        engine.frame(0);  // load; game time 0
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& c : calls) n.push_back(c.what);
        return n;
    }
};

TEST_F(TimerTest, FirstCallComesAtTheDelayThenEveryInterval) {
    ticker->invokeRepeating("A", 1.0, 0.5);
    for (int i = 0; i < 49; ++i) engine.frame(0.02);  // t = 0.98
    EXPECT_TRUE(calls.empty());
    engine.frame(0.02);  // t = 1.00
    ASSERT_EQ(calls.size(), 1u);
    for (int i = 0; i < 25; ++i) engine.frame(0.02);  // t = 1.50
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[1].at, 1.5, 1e-9);
}

TEST_F(TimerTest, ZeroDelayFiresInTheFrameOfRegistration) {
    ticker->invokeRepeating("A", 0.0, 0.1);
    engine.frame(0.0);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, KthCallIsExactAfterTenThousandSecondsOfFrames) {
    ticker->invokeRepeating("A", 0.0, 0.1);
    // 500 000 frames of 0.02 s: the accumulated clock drifts by far less than a frame, and every
    // call must have fired once: 100 001 calls in [0, 10000].
    for (int i = 0; i < 500000; ++i) engine.frame(0.02);
    EXPECT_EQ(calls.size(), 100001u);
    // The last call ran in the frame whose time reached 10000 s, not one earlier or later.
    EXPECT_NEAR(calls.back().at, 10000.0, 1e-6);
    EXPECT_NEAR(calls[12345].at, 1234.5, 1e-6);
}

TEST_F(TimerTest, NothingFiresWhileTheTimeScaleIsZeroAndGameTimeStands) {
    ticker->invokeRepeating("A", 0.0, 0.1);
    engine.clock().setTimeScale(0);
    for (int i = 0; i < 100; ++i) engine.frame(0.02);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine.clock().gameTime(), 0.0);
    EXPECT_NEAR(engine.clock().unscaledTime(), 2.0, 1e-9);
    engine.clock().setTimeScale(1);
    engine.frame(0.02);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, ALongFrameCatchesUpEveryCallInDueOrder) {
    ticker->invokeRepeating("A", 0.0, 0.25);
    ticker->invokeRepeating("B", 0.1, 0.5);
    engine.frame(1.0);
    EXPECT_THAT(names(), ::testing::ElementsAre("t.A", "t.B", "t.A", "t.A", "t.B", "t.A", "t.A"));
}

TEST_F(TimerTest, CallsDueAtTheSameMomentRunInRegistrationOrder) {
    // 0.1 * k and 0.5 * m meet at 0.5, 1.0, 1.5 ... although the doubles differ in their last bits.
    ticker->invokeRepeating("B", 0.0, 0.1);
    ticker->invokeRepeating("A", 0.0, 0.5);
    for (int i = 0; i < 100; ++i) engine.frame(0.02);
    std::vector<std::string> order;
    for (const auto& c : calls) {
        if (c.at > 1.49 && c.at < 1.51) order.push_back(c.what);
    }
    EXPECT_THAT(order, ::testing::ElementsAre("t.B", "t.A"));
}

TEST_F(TimerTest, ACallThatPausesStopsTheRestOfTheFrameUntilTimeRunsAgain) {
    ticker->invokeRepeating("Pause", 0.0, 1.0);
    ticker->invokeRepeating("A", 0.0, 1.0);
    engine.frame(0.0);
    EXPECT_THAT(names(), ::testing::ElementsAre("t.Pause"));
    engine.clock().setTimeScale(1);
    engine.frame(0.02);
    EXPECT_THAT(names(), ::testing::ElementsAre("t.Pause", "t.A"));
}

TEST_F(TimerTest, TimersEndWithTheirComponentAndUnknownOperationsAreRefused) {
    ticker->invokeRepeating("A", 0.0, 0.1);
    {
        engine::LogCapture log;
        ticker->invokeRepeating("NoSuchOperation", 0.0, 0.1);
        EXPECT_TRUE(log.contains("NoSuchOperation"));
    }
    EXPECT_EQ(engine.timers().liveCount(), 1);
    ticker->setEnabled(false);
    EXPECT_EQ(engine.timers().liveCount(), 0);
    ticker->setEnabled(true);
    ticker->invokeRepeating("A", 0.0, 0.1);
    engine.activeScene()->destroy(ticker->sceneObject());
    engine.frame(0.0);
    EXPECT_EQ(engine.timers().liveCount(), 0);
    const size_t before = calls.size();
    for (int i = 0; i < 20; ++i) engine.frame(0.1);
    EXPECT_EQ(calls.size(), before);
}

}  // namespace

namespace {

TEST(TimerQueueOverdue, CountsOnlyCallsLeftWaitingPastTheirTime) {
    engine::TimerQueue q;
    int calls = 0;
    q.add(
        nullptr, "a", [&] { ++calls; }, 0, 1, 1);  // due at 1, 2, 3, ...
    q.add(
        nullptr, "b", [&] { ++calls; }, 0, 0.5, 2);  // due at 0.5, 2.5, ...
    EXPECT_EQ(q.overdue(0.4), 0);
    EXPECT_EQ(q.overdue(1.0), 2);
    q.run(2.0, [] { return true; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(q.overdue(2.0), 0);
    EXPECT_EQ(q.overdue(2.5), 1);
    // A run stopped before its first call (the game paused) leaves the due calls waiting.
    q.run(3.0, [] { return false; });
    EXPECT_EQ(q.overdue(3.0), 2);
}

}  // namespace

namespace {

// The quick look that spares a frame with nothing due the full run must agree with it exactly,
// right at the half microsecond where the due time rounds, and for many timers in any order.
TEST(TimerQueueAnyDue, AgreesWithTheRunAtEveryRoundingEdge) {
    engine::TimerQueue q;
    int calls = 0;
    q.add(
        nullptr, "a", [&] { ++calls; }, 0, 2.5, 1);  // due at 2.5 s = 2 500 000 us
    const int64_t due = engine::TimerQueue::toTicks(2.5);
    // The earliest moment at which the call is due: about 2 499 999.5 us, which rounds up to it.
    double first = 2.4999995;
    while (engine::TimerQueue::toTicks(first) >= due) first = std::nextafter(first, 0.0);
    while (engine::TimerQueue::toTicks(first) < due) first = std::nextafter(first, 3.0);
    const double times[] = {0.0, -1.0, 2.0, std::nextafter(first, 0.0), first, std::nextafter(first, 3.0), 2.5, 1e12};
    for (const double now : times) {
        SCOPED_TRACE(now);
        EXPECT_EQ(q.anyDue(now), engine::TimerQueue::toTicks(now) >= due);
        EXPECT_EQ(q.overdue(now) > 0, q.anyDue(now));
    }
    EXPECT_FALSE(q.anyDue(std::nextafter(first, 0.0)));
    EXPECT_TRUE(q.anyDue(first));
    EXPECT_FALSE(engine::TimerQueue().anyDue(1e9)) << "an empty queue has nothing due";

    // Timers registered out of order still fire in due order, registration order on ties.
    std::vector<int> order;
    engine::TimerQueue many;
    const double delays[] = {0.7, 0.1, 0.4, 0.1, 0.9, 0.4, 0.0};
    for (int i = 0; i < 7; ++i) {
        many.add(
            nullptr, "t", [&order, i] { order.push_back(i); }, 0, delays[i], 10);
    }
    for (double now = 0; now < 1.0; now += 0.05) {
        if (many.anyDue(now)) many.run(now, [] { return true; });
    }
    EXPECT_EQ(order, (std::vector<int>{6, 1, 3, 2, 5, 0, 4}));
}

}  // namespace

namespace {

// Timers of many intervals re-queued call after call, over frames of every length: every call
// comes in the order of its due time (registration order on ties), as worked out independently.
TEST(TimerQueueOrder, ManyTimersOverALongRunFireInDueOrder) {
    struct Timing {
        double delay, interval;
    };
    const Timing timings[] = {{0.0, 0.1}, {1.0, 1.0}, {0.5, 0.5}, {0.0, 3.0},  {0.3, 0.3}, {2.0, 1.0},
                              {0.1, 0.1}, {0.0, 7.5}, {1.0, 0.2}, {0.05, 2.5}, {0.0, 1.0}, {4.0, 0.7}};
    const int n = static_cast<int>(std::size(timings));
    engine::TimerQueue q;
    std::vector<std::pair<int, int64_t>> fired;  // timer, call number
    std::vector<int64_t> calls(n, 0);
    for (int i = 0; i < n; ++i) {
        q.add(
            nullptr, "t",
            [&, i] {
                fired.push_back({i, calls[i]++});
            },
            0, timings[i].delay, timings[i].interval);
    }
    // Frames of 0.02 s with now and then a long one, as a paused and resumed game gives.
    double now = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        now += frame % 97 == 0 ? 1.3 : 0.02;
        if (q.anyDue(now)) q.run(now, [] { return true; });
    }

    struct Expected {
        int64_t ticks;
        int timer;
        int64_t call;
    };
    std::vector<Expected> expected;
    const int64_t end = engine::TimerQueue::toTicks(now);
    for (int i = 0; i < n; ++i) {
        for (int64_t k = 0;; ++k) {
            const int64_t ticks =
                engine::TimerQueue::toTicks(timings[i].delay + static_cast<double>(k) * timings[i].interval);
            if (ticks > end) break;
            expected.push_back({ticks, i, k});
        }
    }
    std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return a.ticks != b.ticks ? a.ticks < b.ticks : a.timer < b.timer;
    });
    ASSERT_EQ(fired.size(), expected.size());
    for (size_t c = 0; c < fired.size(); ++c) {
        ASSERT_EQ(fired[c], std::make_pair(expected[c].timer, expected[c].call)) << "call " << c;
    }
}

}  // namespace

namespace {

// Due times round to whole microseconds half away from zero, as std::llround does: on both sides
// of many halves (exact halves included), at both ends of the range where the fraction is worked
// out, and over times of every size and sign.
TEST(TimerQueueTicks, RoundAsLlroundAtEveryHalfAndEverySize) {
    const double halves[] = {0.5,          1.5,          2.5,          -0.5,         -1.5,
                             -2.5,         2499999.5,    -2499999.5,   1e9 + 0.5,    -1e9 - 0.5,
                             0x1p40 + 0.5, 0x1p51 + 0.5, 0x1p50 + 0.5, -0x1p51 - 0.5};
    for (const double half : halves) {
        SCOPED_TRACE(half);
        int exact = 0;
        double s = half / 1e6;
        for (int i = 0; i < 64; ++i) s = std::nextafter(s, -INFINITY);
        for (int i = 0; i < 128; ++i, s = std::nextafter(s, INFINITY)) {
            ASSERT_EQ(engine::TimerQueue::toTicks(s), std::llround(s * 1e6)) << s;
            exact += s * 1e6 == half;
        }
        EXPECT_GT(exact, 0) << "no time landed on the half itself";
    }
    const double beyond[] = {
        0.0, -0.0, std::nextafter(0x1p52 / 1e6, 0.0), 0x1p52 / 1e6, -0x1p52 / 1e6, 0x1p53 / 1e6, 1e12, -1e12, 9e12};
    for (const double s : beyond) EXPECT_EQ(engine::TimerQueue::toTicks(s), std::llround(s * 1e6)) << s;
    engine::Random random(7);
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::pow(10.0, -9.0 + 21.0 * random.value());
        const double s = (random.value() < 0.5 ? -1 : 1) * magnitude;
        ASSERT_EQ(engine::TimerQueue::toTicks(s), std::llround(s * 1e6)) << s;
    }
}

// Frames of many lengths with the time scale changed between them (paused, slowed,
// sped up): every call fires in the first running frame whose game time, in whole microseconds as
// llround gives them, reaches its due time, worked out here on its own.
TEST_F(TimerTest, CallsFireInTheFrameTheirRoundedDueTimeIsReachedAcrossScaleChanges) {
    ticker->invokeRepeating("A", 0.25, 0.3);
    ticker->invokeRepeating("B", 0.0, 0.07);
    const float scales[] = {1, 0, 0.5f, 2, 0, 0, 1, 3, 0.25f, 1};
    const double dts[] = {0.02, 0.016, 0.033, 0.1, 0.0005};
    struct Fired {
        std::string what;
        int frame;
    };
    std::vector<Fired> expected;
    std::vector<Fired> fired;
    int64_t nextA = 0;
    int64_t nextB = 0;
    size_t seen = 0;
    for (int frame = 1; frame <= 1500; ++frame) {
        engine.clock().setTimeScale(scales[(frame / 37) % std::size(scales)]);
        engine.frame(dts[frame % std::size(dts)]);
        for (; seen < calls.size(); ++seen) fired.push_back({calls[seen].what, frame});
        if (engine.clock().timeScale() == 0) continue;
        const int64_t now = std::llround(engine.clock().gameTime() * 1e6);
        // Both are due in the same frame in due order; on a tie A (registered first) goes first.
        for (;;) {
            const int64_t a = std::llround((0.25 + static_cast<double>(nextA) * 0.3) * 1e6);
            const int64_t b = std::llround((0.0 + static_cast<double>(nextB) * 0.07) * 1e6);
            if (std::min(a, b) > now) break;
            if (a <= b) {
                expected.push_back({"t.A", frame});
                ++nextA;
            } else {
                expected.push_back({"t.B", frame});
                ++nextB;
            }
        }
    }
    ASSERT_GT(nextA, 100);
    ASSERT_EQ(fired.size(), expected.size());
    for (size_t i = 0; i < fired.size(); ++i) {
        ASSERT_EQ(fired[i].what, expected[i].what) << "call " << i;
        ASSERT_EQ(fired[i].frame, expected[i].frame) << "call " << i;
    }
}

}  // namespace
