// FISSION_CHECK: a holding condition is evaluated once and lets the program on; a broken one
// names the condition, the message and the place, and ends the program, in this build too (the
// CI build defines NDEBUG, which would have compiled an assert() out).
#include "engine/core/check.h"

#include <gtest/gtest.h>

namespace {

TEST(Check, AHoldingConditionIsEvaluatedOnceAndTheProgramGoesOn) {
    int evaluated = 0;
    FISSION_CHECK(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}

TEST(CheckDeathTest, ABrokenConditionSaysWhatAndWhereAndAborts) {
    const int* missing = nullptr;
    EXPECT_DEATH(FISSION_CHECK(missing != nullptr, "a patch needs its grid"),
                 "check failed: missing != nullptr: a patch needs its grid \\(.*check_test.cpp:[0-9]+\\)");
}

}  // namespace
