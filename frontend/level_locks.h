// level_locks.h: the lock icons of the level selection.
// Registered as UnlockingScript.
//
// Lock N (N = 2 ... 13) stands over level N's button; SetUnlocked hides every lock up to the stored
// "lvlunlocked" value, and never shows one. GodMode unlocks the twelve missions; DeathMode shows
// every lock again and resets the progress to 0. Both write the settings file at once.
// Depends on: engine/core.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"

namespace frontend {

class UnlockingScript : public engine::Component {
public:
    // Set in the scene and read by nothing: kept as one of the component's registered fields.
    engine::SceneObject* ImputField = nullptr;
    int32_t lvlunlocked = 0;  // "lvlunlocked" as last read
    engine::SceneObject* Lock2 = nullptr;
    engine::SceneObject* Lock3 = nullptr;
    engine::SceneObject* Lock4 = nullptr;
    engine::SceneObject* Lock5 = nullptr;
    engine::SceneObject* Lock6 = nullptr;
    engine::SceneObject* Lock7 = nullptr;
    engine::SceneObject* Lock8 = nullptr;
    engine::SceneObject* Lock9 = nullptr;
    engine::SceneObject* Lock10 = nullptr;
    engine::SceneObject* Lock11 = nullptr;
    engine::SceneObject* Lock12 = nullptr;
    engine::SceneObject* Lock13 = nullptr;

    void SetUnlocked();
    void GodMode();
    void DeathMode();
    const engine::ComponentType& type() const override;

protected:
    void start() override { SetUnlocked(); }

private:
    // Lock2 ... Lock13 in order.
    std::array<engine::SceneObject*, 12> locks() const;
};

}  // namespace frontend
