// The one random generator: scripted first draws, then a seeded stream in [0, 1].
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, ScriptedDrawsComeFirstThenTheSeededStreamContinues) {
    engine::Random scripted(7);
    scripted.script({0.1f, 0.0f, 1.0f});
    EXPECT_EQ(scripted.value(), 0.1f);
    EXPECT_EQ(scripted.value(), 0.0f);
    EXPECT_EQ(scripted.value(), 1.0f);
    engine::Random plain(7);
    // Scripted draws use up nothing of the seeded stream: the fourth draw here equals the first
    // draw of an unscripted generator with the same seed.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scripted.value(), plain.value());
}

TEST(Random, DrawsStayWithinTheUnitIntervalAndDependOnTheSeed) {
    engine::Random a(1), b(2);
    bool differ = false;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.value();
        ASSERT_GE(x, 0.0f);
        ASSERT_LE(x, 1.0f);
        sum += x;
        differ = differ || x != b.value();
    }
    EXPECT_TRUE(differ);
    // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
