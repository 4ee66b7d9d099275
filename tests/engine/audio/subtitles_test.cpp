// The subtitle line: up for as long as it was shown for, replaced by a newer line, and taken
// down only by the speaker that put it up.
#include "engine/audio/subtitles.h"

#include <gtest/gtest.h>

namespace {

using engine::audio::Subtitles;

TEST(Subtitles, ALineStaysForItsTimeAndOnlyItsSpeakerTakesItDown) {
    Subtitles subtitles;
    const int hot = 0, leak = 0;  // two speakers, known by address
    EXPECT_EQ(subtitles.current(0), "");
    subtitles.show("Reactor temperature is high", 10.0, 2.5, &hot);
    EXPECT_EQ(subtitles.current(10.0), "Reactor temperature is high");
    EXPECT_EQ(subtitles.current(12.4), "Reactor temperature is high");
    EXPECT_EQ(subtitles.current(12.5), "");

    subtitles.show("Pressure is rising", 13.0, 2.0, &leak);
    subtitles.clear(&hot);
    EXPECT_EQ(subtitles.current(13.5), "Pressure is rising");
    subtitles.show("Reactor temperature is high", 14.0, 2.0, &hot);
    EXPECT_EQ(subtitles.current(14.5), "Reactor temperature is high");
    subtitles.clear(&hot);
    EXPECT_EQ(subtitles.current(14.5), "");
}

}  // namespace
