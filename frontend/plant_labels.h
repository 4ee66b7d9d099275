// plant_labels.h: the plant scene's label binding.
// Registered as LoadAllText.
//
// When it starts it re-applies the language stored under "PrefsLang" and then writes the text of
// each of its 80 labels from its text key, in a fixed order. Most labels show the key equal to
// their field's name; the buttons that appear on several panels share one key (`Replay3` shows
// "NextLevel", `ToMainMenu2` to `ToMainMenu4` and `ToMenu` show "ToMainMenu", `Transl5_3` shows
// the text of "Transl5_1", and so on; the table in plant_labels.cpp has them all).
// Depends on: engine/core, frontend/label_text.h, frontend/stored_language.h.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace frontend {

class LoadAllText : public engine::Component {
public:
    engine::SceneObject *Power = nullptr, *RestoreGenerator = nullptr, *FuelRecharge = nullptr;
    engine::SceneObject *RestoreWorker = nullptr, *FireFightText = nullptr, *ReactorTemp = nullptr;
    engine::SceneObject *GenerTemp = nullptr, *ReactorPressure = nullptr, *Radiation = nullptr;
    engine::SceneObject *Menu = nullptr, *Upgrade = nullptr, *Time = nullptr;
    engine::SceneObject *Energy = nullptr, *NextLevel1 = nullptr, *NextLevel2 = nullptr;
    engine::SceneObject *Pause = nullptr, *ToMainMenu = nullptr, *ToMainMenu2 = nullptr;
    engine::SceneObject *ToMainMenu3 = nullptr, *ToMainMenu4 = nullptr, *ContinueGame = nullptr;
    engine::SceneObject *ContinueGame1 = nullptr, *Replay = nullptr, *Replay1 = nullptr;
    engine::SceneObject *Replay2 = nullptr, *Replay3 = nullptr, *Music = nullptr;
    engine::SceneObject *Next = nullptr, *Next2 = nullptr, *Next3 = nullptr;
    engine::SceneObject *ReactorDestroyed = nullptr, *TimeIsOver = nullptr, *YouWon = nullptr;
    engine::SceneObject *Safe = nullptr, *Effective = nullptr, *Others = nullptr;
    engine::SceneObject *Upgrades = nullptr, *GameCompleted = nullptr, *Rate = nullptr;
    engine::SceneObject *ToMenu = nullptr, *KlapanDes = nullptr, *RadiationDes = nullptr;
    engine::SceneObject *FireDes = nullptr, *RodsDes = nullptr, *SelfDes = nullptr;
    engine::SceneObject *WaterDes = nullptr, *TurbineDes = nullptr, *ReactorDes = nullptr;
    engine::SceneObject *RefuelDes = nullptr, *Transl1_1 = nullptr, *Transl1_2 = nullptr;
    engine::SceneObject *Transl2_1 = nullptr, *Transl2_2 = nullptr, *Transl2_3 = nullptr;
    engine::SceneObject *Transl2_4 = nullptr, *Transl2_5 = nullptr, *Transl2_6 = nullptr;
    engine::SceneObject *Transl3_1 = nullptr, *Transl3_2 = nullptr, *Transl3_3 = nullptr;
    engine::SceneObject *Transl3_4 = nullptr, *Transl4_1 = nullptr, *Transl5_1 = nullptr;
    engine::SceneObject *Transl5_2 = nullptr, *Transl5_3 = nullptr, *Transl6_1 = nullptr;
    engine::SceneObject *Transl7_1 = nullptr, *Transl8_1 = nullptr, *Transl9_1 = nullptr;
    engine::SceneObject *Transl10_1 = nullptr, *Transl11_1 = nullptr, *Transl11_2 = nullptr;
    engine::SceneObject *Transl11_3 = nullptr, *Transl12_0 = nullptr, *Transl12_1 = nullptr;
    engine::SceneObject *Transl12_2 = nullptr, *Transl12_3 = nullptr, *FireText = nullptr;
    engine::SceneObject *EarthText = nullptr, *ShareText = nullptr;

    const engine::ComponentType& type() const override;

    // The fields in the order they are written, with the key each one shows.
    struct Binding {
        std::string_view field;
        std::string_view key;
        engine::SceneObject* LoadAllText::*member;
    };
    static const Binding kBindings[80];

    // Writes every label again from its key, in the current language (the settings screen's
    // language switch).
    void SetText();

protected:
    void start() override;
};

}  // namespace frontend
