// language_buttons.h: the four language buttons of the menu.
// Registered as MyLocalizedScripts.
//
// Each operation switches the localization service to its language, stores the choice under
// "PrefsLang" and flushes the settings store at once, so the choice survives even a crash.
// The string fields hold text keys equal to their own names, for the scene's convenience.
// Depends on: engine/core.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace frontend {

class MyLocalizedScripts : public engine::Component {
public:
    static bool LanguageChanged;  // set by every language press; nothing reads it

    std::string ChooseLanguage = "ChooseLanguage", WatchAds = "WatchAds", NoEnergy = "NoEnergy", Share = "Share",
                Play = "Play", Exit = "Exit", Help = "Help", Donate = "Donate", Back = "Back", Rate = "Rate",
                UnlockAll = "UnlockAll", ResetProgress = "ResetProgress", Season1 = "Season1",
                ChooseLevel = "ChooseLevel", ChooseSeason = "ChooseSeason", Warning = "Warning",
                DangerArea = "DangerArea", NuclearPlant = "NuclearPlant", Fukushima = "Fukushima",
                Chernobyl = "Chernobyl", Menu = "Menu", Music = "Music", Close = "Close", Next = "Next",
                Replay = "Replay", ToMainMenu = "ToMainMenu", ContinueGame = "ContinueGame", Pause = "Pause",
                Energy = "Energy", Time = "Time", Power = "Power", Money = "Money", Upgrades = "Upgrades",
                GameCompleted = "GameCompleted";

    void PressEngButton() { press("en", "English"); }
    void PressRusButton() { press("ru", "Russian"); }
    void PressGerButton() { press("de", "Germany"); }
    void PressFreButton() { press("fr", "France"); }

    const engine::ComponentType& type() const override;

private:
    void press(const char* cultureCode, const char* storedName);
};

}  // namespace frontend
