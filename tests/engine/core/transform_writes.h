// transform_writes.h: one of each kind of write of a transform's placement or parent, for the tests
// that check what must follow every write (the transform's change count, its write signal).
// Depends on: engine/core/transform.h.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/transform.h"

namespace core_test {

struct TransformWrite {
    const char* what;
    std::function<void(engine::Transform&)> write;
};

// Every kind of write, in an order that ends where it began: hung under `parent` (keeping the
// world place), then taken off it again.
inline std::vector<TransformWrite> everyTransformWrite(engine::Transform& parent) {
    return {
        {"local position",
         [](auto& x) {
             x.setLocalPosition({1, 2, 3});
         }},
        {"the same local position", [](auto& x) { x.setLocalPosition(x.localPosition()); }},
        {"local rotation",
         [](auto& x) {
             x.setLocalRotation(engine::axisTurn({0, 0, 1}, 5));
         }},
        {"euler angles",
         [](auto& x) {
             x.setLocalEulerAngles({0, 0, 30});
         }},
        {"local scale",
         [](auto& x) {
             x.setLocalScale({2, 2, 2});
         }},
        {"world position",
         [](auto& x) {
             x.setPosition({0, 1, 0});
         }},
        {"world rotation",
         [](auto& x) {
             x.setRotation(engine::axisTurn({0, 1, 0}, 10));
         }},
        {"rotate",
         [](auto& x) {
             x.rotate({0, 1, 0}, 3);
         }},
        {"translate",
         [](auto& x) {
             x.translate({0, 0, 1});
         }},
        {"a parent, keeping the world place", [&parent](auto& x) { x.setParent(&parent, true); }},
        {"no parent, keeping the local place", [](auto& x) { x.setParent(nullptr, false); }},
    };
}

}  // namespace core_test
