/*
 * Prints the failed condition with its message and place, flushes that output, then aborts without
 * returning.
 */
#include "engine/core/check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void checkFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "check failed: %s: %s (%s:%d)\n", condition, message, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
