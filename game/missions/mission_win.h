// mission_win.h: what every won mission writes and shows.
//
// Winning mission N stores N + 1 as the mission to play next and raises "lvlunlocked" to N + 1
// when it was at most N (a win never lowers it); both reach the settings file at once. Missions
// 2 to 12 also pause the game behind their won panel and silence their music.
// Depends on: engine/core.
#pragma once

#include <cstdint>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
namespace game {
class ReactorParametrsSqript;
}

namespace game {

// The progress keys of a win of mission `n`.
void writeWinKeys(engine::Engine& engine, int32_t n);

// The full win of missions 2 to 12: the plant's mission ends (time scale 0), the won panel shown,
// the music hidden, the keys. Nothing happens when the mission has already ended. `goal` is what
// the won panel quotes (the energy goal of missions 5 to 10; 0 for the others).
void winMission(engine::Engine& engine, int32_t n, ReactorParametrsSqript* plant, float goal,
                engine::SceneObject* winPanel, engine::SceneObject* music);

}  // namespace game
