// The frame pacer: frame starts spaced by the refresh period where frames come early, untouched
// where they come late (vsync, slow frames), spaced by the idle period while idle, and no debt
// carried over from a late frame.
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::platform::FramePacer;

struct PacingCase {
    const char* name;
    double refreshHz;
    std::vector<double> frameSeconds;  // how long each frame takes to draw
    std::vector<bool> idle;            // per frame; empty: never idle
    std::vector<double> starts;        // when each frame starts, the first at 0
};

TEST(FramePacer, SpacesFrameStartsByThePeriodThatApplies) {
    const PacingCase cases[] = {
        {"quick frames at 50 Hz start every 20 ms", 50, {0.001, 0.001, 0.001, 0.001}, {}, {0, 0.020, 0.040, 0.060}},
        {"frames slower than the period follow at once", 50, {0.030, 0.030, 0.030}, {}, {0, 0.030, 0.060}},
        {"a late frame is not made up for", 50, {0.001, 0.050, 0.001, 0.001}, {}, {0, 0.020, 0.070, 0.090}},
        {"an unknown rate counts as 60 Hz", 0, {0.0, 0.0, 0.0}, {}, {0, 1.0 / 60, 2.0 / 60}},
        {"idle frames start every 200 ms, then the rate comes back",
         50,
         {0.001, 0.001, 0.001, 0.001},
         {true, true, false, false},
         {0, 0.200, 0.400, 0.420}},
        {"a display slower than the idle rate keeps its own", 4, {0.0, 0.0}, {true, true}, {0, 0.25}},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer(c.refreshHz);
        double now = 0;
        EXPECT_EQ(pacer.waitAfterFrame(now, false), 0);  // the first call only starts the clock
        std::vector<double> starts;
        for (size_t i = 0; i < c.frameSeconds.size(); ++i) {
            starts.push_back(now);
            now += c.frameSeconds[i];
            const bool idle = !c.idle.empty() && c.idle[i];
            const double wait = pacer.waitAfterFrame(now, idle);
            EXPECT_GE(wait, 0);
            now += wait;
        }
        ASSERT_EQ(starts.size(), c.starts.size());
        for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.starts[i], 1e-9) << "frame " << i;
    }
}

}  // namespace
