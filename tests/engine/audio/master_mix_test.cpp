// The master of the mix, fed by hand: quiet buses pass at their trims, any sum stays under the
// ceiling and the limiter lets go afterwards, the music ducks under a spoken warning without a
// click and comes back after it, and every output channel gets the sample.
#include "engine/audio/master_mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using engine::audio::Bus;
using engine::audio::kBusCount;
using engine::audio::MasterMix;

constexpr int kRate = 44100;

float trim(Bus bus) { return MasterMix::kTrim[static_cast<size_t>(bus)]; }

// Feeds the master one buffer of constant bus values and returns the mono output as floats.
struct Feed {
    MasterMix master{kRate};
    std::vector<float> run(float music, float effects, float voices, bool speaking, int frames) {
        std::vector<float> m(static_cast<size_t>(frames), music), e(static_cast<size_t>(frames), effects),
            v(static_cast<size_t>(frames), voices);
        std::vector<int16_t> out(static_cast<size_t>(frames));
        master.mix({m.data(), e.data(), v.data()}, speaking, out.data(), frames, 1);
        std::vector<float> x(out.size());
        for (size_t i = 0; i < out.size(); ++i) x[i] = out[i] / 32767.0f;
        return x;
    }
};

TEST(MasterMix, QuietBusesPassAtTheirTrimsAndAnySumStaysUnderTheCeiling) {
    struct Case {
        float music, effects, voices, expected;
    };
    const Case quiet[] = {
        {0.5f, 0, 0, 0.5f * trim(Bus::Music)},
        {0, -0.5f, 0, -0.5f * trim(Bus::Effects)},
        {0, 0, 0.5f, 0.5f * trim(Bus::Voices)},
        {0.2f, 0.2f, 0.2f, 0.2f * (trim(Bus::Music) + trim(Bus::Effects) + trim(Bus::Voices))},
    };
    for (const Case& c : quiet) {
        Feed feed;
        const std::vector<float> x = feed.run(c.music, c.effects, c.voices, false, 256);
        EXPECT_NEAR(x.back(), c.expected, 1.0f / 32767) << c.music << " " << c.effects << " " << c.voices;
        EXPECT_EQ(feed.master.limiterGain(), 1.0f);
    }
    // Eight sounds at full scale on each bus at once, either sign.
    for (float sign : {1.0f, -1.0f}) {
        Feed feed;
        const std::vector<float> x = feed.run(8 * sign, 8 * sign, 8 * sign, false, 4096);
        for (float v : x) ASSERT_LE(std::fabs(v), MasterMix::kCeiling + 1.0f / 32767);
        EXPECT_NEAR(std::fabs(x.back()), MasterMix::kCeiling, 1e-3f) << "limited, not silenced";
    }
}

TEST(MasterMix, TheLimiterLetsGoSmoothlyOnceTheLoudPartIsOver) {
    Feed feed;
    feed.run(0, 6, 0, false, 2048);
    ASSERT_LT(feed.master.limiterGain(), 0.5f);
    const std::vector<float> after = feed.run(0, 0.5f, 0, false, kRate);
    const float unity = 0.5f * trim(Bus::Effects);
    EXPECT_LT(after.front(), 0.6f * unity) << "still held down just after";
    EXPECT_NEAR(after.back(), unity, 0.02f * unity) << "back to unity within a second";
    for (size_t i = 1; i < after.size(); ++i) ASSERT_GE(after[i], after[i - 1]) << "rises without wobbling";
}

TEST(MasterMix, MusicDucksUnderASpokenWarningWithoutAClickAndComesBackAfterIt) {
    Feed feed;
    const float full = 0.8f * trim(Bus::Music);
    std::vector<float> x = feed.run(0.8f, 0, 0, false, kRate / 10);
    EXPECT_NEAR(x.back(), full, 1e-4f);
    const std::vector<float> speaking = feed.run(0.8f, 0, 0, true, kRate / 2);
    EXPECT_NEAR(speaking.back(), full * MasterMix::kDuck, 1e-3f);
    const std::vector<float> after = feed.run(0.8f, 0, 0, false, 3 * kRate);
    EXPECT_NEAR(after.back(), full, 1e-3f);
    x.insert(x.end(), speaking.begin(), speaking.end());
    x.insert(x.end(), after.begin(), after.end());
    float largestStep = 0;
    for (size_t i = 1; i < x.size(); ++i) largestStep = std::max(largestStep, std::fabs(x[i] - x[i - 1]));
    EXPECT_LT(largestStep, 0.01f * full) << "the duck steps instead of easing";
    // The voices and the effects are not ducked.
    Feed voices;
    EXPECT_NEAR(voices.run(0, 0.3f, 0.3f, true, kRate / 2).back(), 0.3f * (trim(Bus::Effects) + trim(Bus::Voices)),
                1.0f / 32767);
}

TEST(MasterMix, EveryChannelGetsTheSample) {
    MasterMix master(kRate);
    const std::vector<float> m{0.5f, -0.5f}, silent{0, 0};
    std::vector<int16_t> out(6, 1);
    master.mix({m.data(), silent.data(), silent.data()}, false, out.data(), 2, 3);
    const auto s = static_cast<int16_t>(std::lround(0.5f * trim(Bus::Music) * 32767));
    EXPECT_EQ(out, (std::vector<int16_t>{s, s, s, static_cast<int16_t>(-s), static_cast<int16_t>(-s),
                                         static_cast<int16_t>(-s)}));
}

}  // namespace
