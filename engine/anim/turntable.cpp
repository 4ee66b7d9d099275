/*
 * Scales the turn by frame time, so 6 degrees per second takes a minute per revolution.
 */
#include "engine/anim/turntable.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace engine::anim {

void Turntable::update() {
    transform().rotate({0, 1, 0}, degreesPerSecond * engine().clock().unscaledDeltaTime(), engine::Space::World);
}

}  // namespace engine::anim
