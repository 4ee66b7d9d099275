/*
 * Fills the plant scene's labels from a single table that pairs a registered field name, a text
 * key and a member pointer. The table is walked twice: type() registers its fields from it, and
 * SetText() writes the labels from it, so both follow the same rows and order. At start the stored
 * language is applied first and the labels are written after it; a later language switch needs
 * only SetText() again.
 */
#include "frontend/plant_labels.h"

#include <string>

#include "engine/core/engine.h"
#include "frontend/label_text.h"
#include "frontend/stored_language.h"

namespace frontend {

using L = LoadAllText;

// Each row holds the registered field name, the text key and the member. The first two differ
// where labels share a text: the row for Replay3 registers "Replay3" but makes SetText() show the
// text of "NextLevel". The size is fixed at 80 here and in the header, so a new label needs a row
// and both numbers raised. An extra row alone does not compile, while a missing row leaves an
// empty entry with a null member pointer, which SetText() must not follow.
const LoadAllText::Binding LoadAllText::kBindings[80] = {
    {"Power", "Power", &L::Power},
    {"RestoreGenerator", "RestoreGenerator", &L::RestoreGenerator},
    {"FuelRecharge", "FuelRecharge", &L::FuelRecharge},
    {"RestoreWorker", "RestoreWorker", &L::RestoreWorker},
    {"FireFightText", "FireFightText", &L::FireFightText},
    {"ReactorTemp", "ReactorTemp", &L::ReactorTemp},
    {"GenerTemp", "GenerTemp", &L::GenerTemp},
    {"ReactorPressure", "ReactorPressure", &L::ReactorPressure},
    {"Radiation", "Radiation", &L::Radiation},
    {"Menu", "Menu", &L::Menu},
    {"Upgrade", "Upgrade", &L::Upgrade},
    {"Time", "Time", &L::Time},
    {"Energy", "Energy", &L::Energy},
    {"NextLevel1", "NextLevel", &L::NextLevel1},
    {"NextLevel2", "NextLevel", &L::NextLevel2},
    {"Pause", "Pause", &L::Pause},
    {"ToMainMenu", "ToMainMenu", &L::ToMainMenu},
    {"ToMainMenu2", "ToMainMenu", &L::ToMainMenu2},
    {"ToMainMenu3", "ToMainMenu", &L::ToMainMenu3},
    {"ToMainMenu4", "ToMainMenu", &L::ToMainMenu4},
    {"ContinueGame", "ContinueGame", &L::ContinueGame},
    {"ContinueGame1", "ContinueGame", &L::ContinueGame1},
    {"Replay", "Replay", &L::Replay},
    {"Replay1", "Replay", &L::Replay1},
    {"Replay2", "Replay", &L::Replay2},
    {"Replay3", "NextLevel", &L::Replay3},
    {"Music", "Music", &L::Music},
    {"Next", "Next", &L::Next},
    {"Next2", "Next", &L::Next2},
    {"Next3", "Next", &L::Next3},
    {"ReactorDestroyed", "ReactorDestroyed", &L::ReactorDestroyed},
    {"TimeIsOver", "TimeIsOver", &L::TimeIsOver},
    {"YouWon", "YouWon", &L::YouWon},
    {"Safe", "Safe", &L::Safe},
    {"Effective", "Effective", &L::Effective},
    {"Others", "Others", &L::Others},
    {"Upgrades", "Upgrades", &L::Upgrades},
    {"GameCompleted", "GameCompleted", &L::GameCompleted},
    {"Rate", "Rate", &L::Rate},
    {"ToMenu", "ToMainMenu", &L::ToMenu},
    {"KlapanDes", "KlapanDes", &L::KlapanDes},
    {"RadiationDes", "RadiationDes", &L::RadiationDes},
    {"FireDes", "FireDes", &L::FireDes},
    {"RodsDes", "RodsDes", &L::RodsDes},
    {"SelfDes", "SelfDes", &L::SelfDes},
    {"WaterDes", "WaterDes", &L::WaterDes},
    {"TurbineDes", "TurbineDes", &L::TurbineDes},
    {"ReactorDes", "ReactorDes", &L::ReactorDes},
    {"RefuelDes", "RefuelDes", &L::RefuelDes},
    {"Transl1_1", "Transl1_1", &L::Transl1_1},
    {"Transl1_2", "Transl1_2", &L::Transl1_2},
    {"Transl2_1", "Transl2_1", &L::Transl2_1},
    {"Transl2_2", "Transl2_2", &L::Transl2_2},
    {"Transl2_3", "Transl2_3", &L::Transl2_3},
    {"Transl2_4", "Transl2_4", &L::Transl2_4},
    {"Transl2_5", "Transl2_5", &L::Transl2_5},
    {"Transl2_6", "Transl2_6", &L::Transl2_6},
    {"Transl3_1", "Transl3_1", &L::Transl3_1},
    {"Transl3_2", "Transl3_2", &L::Transl3_2},
    {"Transl3_3", "Transl3_3", &L::Transl3_3},
    {"Transl3_4", "Transl3_4", &L::Transl3_4},
    {"Transl4_1", "Transl4_1", &L::Transl4_1},
    {"Transl5_1", "Transl5_1", &L::Transl5_1},
    {"Transl5_2", "Transl5_2", &L::Transl5_2},
    {"Transl5_3", "Transl5_1", &L::Transl5_3},
    {"Transl6_1", "Transl6_1", &L::Transl6_1},
    {"Transl7_1", "Transl7_1", &L::Transl7_1},
    {"Transl8_1", "Transl8_1", &L::Transl8_1},
    {"Transl9_1", "Transl9_1", &L::Transl9_1},
    {"Transl10_1", "Transl10_1", &L::Transl10_1},
    {"Transl11_1", "Transl11_1", &L::Transl11_1},
    {"Transl11_2", "Transl11_2", &L::Transl11_2},
    {"Transl11_3", "Transl11_3", &L::Transl11_3},
    {"Transl12_0", "Transl12_0", &L::Transl12_0},
    {"Transl12_1", "Transl12_1", &L::Transl12_1},
    {"Transl12_2", "Transl12_2", &L::Transl12_2},
    {"Transl12_3", "Transl12_3", &L::Transl12_3},
    {"FireText", "FireText", &L::FireText},
    {"EarthText", "EarthText", &L::EarthText},
    {"ShareText", "ShareText", &L::ShareText},
};

// The language has to be in place before the labels are written, because SetText() writes them in
// the language current at that moment.
void LoadAllText::start() {
    applyStoredLanguage(engine());
    SetText();
}

void LoadAllText::SetText() {
    // The member pointer picks this instance's object for the row, so one static table serves
    // every instance. A field that is still null is passed on as null; the loop does not skip it.
    for (const Binding& b : kBindings) setLabelKey(this->*b.member, b.key, b.field);
}

const engine::ComponentType& LoadAllText::type() const {
    // The lambda lets the loop run inside the static's initialiser, so the type is built once, on
    // first use.
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<LoadAllText> builder("LoadAllText");
        for (const Binding& b : kBindings) builder.field(std::string(b.field), b.member);
        return builder.build();
    }();
    return t;
}

}  // namespace frontend
