/*
 * Derives the visible locks from one stored number. SetUnlocked can only hide locks, so DeathMode
 * has to show them itself before the progress drops to 0.
 */
#include "frontend/level_locks.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/settings_keys.h"

namespace frontend {

std::array<engine::SceneObject*, 12> UnlockingScript::locks() const {
    return {Lock2, Lock3, Lock4, Lock5, Lock6, Lock7, Lock8, Lock9, Lock10, Lock11, Lock12, Lock13};
}

void UnlockingScript::SetUnlocked() {
    lvlunlocked = engine().settings().getInt(game::settings_keys::kUnlockedLevel);
    const auto all = locks();
    for (int n = 2; n <= 13; ++n) {
        // Locks open in order, so the first level above the stored value ends the loop. With 5
        // stored, n = 2 to 5 hide entries 0 to 3, and n = 6 returns.
        if (lvlunlocked < n) return;
        if (engine::SceneObject* lock = all[static_cast<size_t>(n - 2)]) lock->setActive(false);
    }
}

void UnlockingScript::GodMode() {
    // With 12 stored, SetUnlocked hides Lock2 to Lock12 and returns at n = 13, leaving Lock13 as
    // it was.
    engine().settings().setInt(game::settings_keys::kUnlockedLevel, 12);
    engine().settings().flush();
    SetUnlocked();
}

void UnlockingScript::DeathMode() {
    for (engine::SceneObject* lock : locks()) {
        if (lock) lock->setActive(true);
    }
    engine().settings().setInt(game::settings_keys::kUnlockedLevel, 0);
    engine().settings().flush();
    // Hides nothing, since 0 is below 2; it brings lvlunlocked in line with the stored 0.
    SetUnlocked();
}

const engine::ComponentType& UnlockingScript::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<UnlockingScript>("UnlockingScript")
                                               .field("lvlunlocked", &UnlockingScript::lvlunlocked)
                                               .operation("SetUnlocked", &UnlockingScript::SetUnlocked)
                                               .operation("GodMode", &UnlockingScript::GodMode)
                                               .operation("DeathMode", &UnlockingScript::DeathMode)
                                               .build();
    return t;
}

}  // namespace frontend
