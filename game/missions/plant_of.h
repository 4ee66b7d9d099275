// plant_of.h: the plant component carried by a mission's ParametrsScript object.
// Depends on: game/plant/reactor_parametrs_sqript.h.
#pragma once

#include "engine/core/scene_object.h"
#include "game/plant/reactor_parametrs_sqript.h"

namespace game {

// The plant component on `object`, or null when the scene left the field unset.
inline ReactorParametrsSqript* plantOf(const engine::SceneObject* object) {
    return object ? object->getComponent<ReactorParametrsSqript>() : nullptr;
}

}  // namespace game
