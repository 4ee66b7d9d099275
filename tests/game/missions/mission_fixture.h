// mission_fixture.h: the plant scene playing one mission, for the missions' tests.
//
// Builds on the plant's fixture (the real scene "lvl1_2", headless): after the first frame the
// plant has started and shown the mission's object, whose script has paused the game behind its
// opening slides. closeOpening() pages through them as the player would; play() runs frames.
#pragma once

#include <string>

#include "game/missions/mission_01.h"
#include "game/missions/mission_02.h"
#include "game/missions/mission_03.h"
#include "game/missions/mission_04.h"
#include "game/missions/mission_11.h"
#include "game/missions/mission_12.h"
#include "game/missions/missions_05_to_10.h"
#include "game/missions/slide_deck.h"
#include "tests/game/plant/plant_fixture.h"

namespace mission_test {

class Mission : public plant_test::PlantScene {
public:
    explicit Mission(int n, const std::filesystem::path& settingsFolder = {})
        : PlantScene(n, settingsFolder), number(n) {}

    const int number;

    // The mission's script component, on `lvl1` for mission 1 and on ScriptlvlN otherwise.
    template <class T>
    T& script() const {
        T* s = object(number == 1 ? "lvl1" : "Scriptlvl" + std::to_string(number)).getComponent<T>();
        if (!s) ADD_FAILURE() << "mission " << number << " has no such script";
        return *s;
    }
    // Presses a deck's button until the deck closes.
    void closeDeck(const std::string& deck) {
        for (int i = 0; i < 8 && shown(deck); ++i) EXPECT_TRUE(click(deck + "Button")) << deck;
        EXPECT_FALSE(shown(deck)) << deck;
    }
    void closeOpening() { closeDeck("Mission" + std::to_string(number) + "Opening"); }
    float timeScale() { return engine.clock().timeScale(); }
    int key(const char* name) { return engine.settings().getInt(name); }
};

}  // namespace mission_test
