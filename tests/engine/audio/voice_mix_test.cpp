// Rendering one voice onto its bus: resampling by the step, interpolation, looping round the
// clip's end, ending, volume, and adding to what the bus already holds.
#include "engine/audio/voice_mix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::audio::Clip;
using engine::audio::renderVoice;
using engine::audio::VoiceCursor;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Renders a five-sample ramp through renderVoice and compares the bus value by value. Neighbouring
// samples differ by 0.1, so an output tells which position it was read from: 0.15 is position 1.5.
// The table covers single calls on a fresh cursor; the tests after it cover a cursor carried
// between calls, a bus that already holds sound, and the empty and standing-still cases.
Clip ramp() {
    Clip c;
    c.samples = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    return c;
}

// The bus starts silent, so the result is the voice alone; the caller's cursor is advanced, so a
// second call carries on from the first.
std::vector<float> mono(const Clip& clip, double step, float volume, bool loop, int frames, VoiceCursor& cursor) {
    std::vector<float> bus(static_cast<size_t>(frames), 0.0f);
    renderVoice(clip, cursor, step, volume, loop, bus.data(), frames);
    return bus;
}

struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    double step;
    float volume;
    bool loop;
    int frames;
    std::vector<float> expected;  // as floats before conversion
    // Whether the cursor has ended once `frames` are rendered; true already when the last sample
    // was the last frame, as in asWritten.
    bool ends;
};

class RenderCase : public ::testing::TestWithParam<Case> {};

TEST_P(RenderCase, ProducesTheResampledClip) {
    const Case& c = GetParam();
    VoiceCursor cursor;
    EXPECT_THAT(mono(ramp(), c.step, c.volume, c.loop, c.frames, cursor), Pointwise(FloatNear(1e-6f), c.expected));
    EXPECT_EQ(cursor.ended, c.ends);
}

// At step 1.5 the loop reads positions 0, 1.5, 3, 4.5 and 6: 4.5 lies halfway between the last
// sample 0.4 and the first 0.0, giving 0.2, and 6 wraps to 1, giving 0.1.
INSTANTIATE_TEST_SUITE_P(
    Voices, RenderCase,
    ::testing::Values(
        Case{"asWritten", 1.0, 1.0f, false, 5, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, true},
        Case{"octaveUpSkipsEverySecondSample", 2.0, 1.0f, false, 4, {0.0f, 0.2f, 0.4f, 0.0f}, true},
        Case{"octaveDownInterpolates", 0.5, 1.0f, false, 4, {0.0f, 0.05f, 0.1f, 0.15f}, false},
        Case{"oneShotEndsInSilence", 1.0, 1.0f, false, 7, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.0f}, true},
        Case{"loopRunsOnFromItsStart", 1.0, 1.0f, true, 7, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.1f}, false},
        Case{"loopInterpolatesFromLastToFirst", 1.5, 1.0f, true, 5, {0.0f, 0.15f, 0.3f, 0.2f, 0.1f}, false},
        Case{"halfVolume", 1.0, 0.5f, false, 3, {0.0f, 0.05f, 0.1f}, false}),
    [](const auto& p) { return std::string(p.param.what); });

// The split falls after the first wrap: 9 steps of 0.75 reach 6.75, which is 1.75 in the second
// round. 0.75 is exact in binary, so the comparison can be exact too.
TEST(VoiceMix, CarriesTheCursorAcrossBuffersAsIfInOne) {
    VoiceCursor split, whole;
    std::vector<float> joined = mono(ramp(), 0.75, 1.0f, true, 9, split);
    std::vector<float> rest = mono(ramp(), 0.75, 1.0f, true, 11, split);
    joined.insert(joined.end(), rest.begin(), rest.end());
    EXPECT_EQ(joined, mono(ramp(), 0.75, 1.0f, true, 20, whole));
}

// 0.5 + 2 * 0.9 is 2.3 and 0.5 - 2 * 0.9 is -1.3; the third frame lies past the clip's end and
// keeps its 0.25.
TEST(VoiceMix, AddsOntoWhatTheBusHoldsWithoutClampingTheSum) {
    Clip loud;
    loud.samples = {0.9f, -0.9f};
    VoiceCursor cursor;
    std::vector<float> bus{0.5f, 0.5f, 0.25f};
    renderVoice(loud, cursor, 1.0, 2.0f, false, bus.data(), 3);
    EXPECT_THAT(bus, Pointwise(FloatNear(1e-6f), std::vector<float>{2.3f, -1.3f, 0.25f}));
    EXPECT_TRUE(cursor.ended);
}

// The empty clip ends even though it is asked to loop. The held cursor stands on sample 0.2, so
// zeros on the bus show silence, not a repeated sample.
TEST(VoiceMix, EmptyClipEndsAtOnceAndAStepOfZeroHoldsSilently) {
    Clip empty;
    VoiceCursor atEmpty;
    EXPECT_THAT(mono(empty, 1.0, 1.0f, true, 3, atEmpty), ElementsAreArray({0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(atEmpty.ended);

    VoiceCursor held;
    held.position = 2;
    EXPECT_THAT(mono(ramp(), 0.0, 1.0f, false, 3, held), ElementsAreArray({0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(held.ended);
    EXPECT_EQ(held.position, 2);
}

}  // namespace
