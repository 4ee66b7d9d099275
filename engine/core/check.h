// check.h: FISSION_CHECK, for what must hold whatever the player or a file does.
//
// Two levels of failure. Bad input and missing resources are recoverable: they are logged (log.h)
// and the caller goes on with something sensible. A broken invariant is a programmer's error:
//   FISSION_CHECK(node.planet, "a quadtree node needs the planet it belongs to");
// logs "check failed: <condition>: <message> (<file>:<line>)" to standard error and aborts.
// Unlike assert() it does not depend on NDEBUG, so it stays on in every build (the CI build is an
// optimised one that defines NDEBUG); keep the condition cheap. The message is a string literal.
// Depends on: nothing.
#pragma once

namespace engine {

[[noreturn]] void checkFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

#define FISSION_CHECK(condition, message) \
    (static_cast<bool>(condition) ? void(0) : ::engine::checkFailed(#condition, message, __FILE__, __LINE__))
