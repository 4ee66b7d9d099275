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

// The progress keys of a win of mission `n`.
void writeWinKeys(engine::Engine& engine, int32_t n);

// The full win of missions 2 to 12: time scale 0, the won panel shown, the music hidden, the keys.
void winMission(engine::Engine& engine, int32_t n, engine::SceneObject* winPanel, engine::SceneObject* music);

}  // namespace game
