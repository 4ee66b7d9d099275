// debrief_panel.h: the debrief that the end panels open once a mission is over (won, lost or out
// of time): the whole run's chart with its incidents marked, the run's figures (time, money
// earned, energy delivered, the highest temperatures and pressure) and the list of incidents
// with their times, in the player's language. It can be saved as a picture next to the
// screenshots, as Debrief<N>.png with the first N not yet taken.
// Depends on: trend_chart.h, game/plant, engine/platform/screenshot.h, engine/ui/label.h.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}
namespace game {
class ReactorParametrsSqript;
}

namespace scenes {

class TrendChart;

class DebriefPanel : public engine::Component {
public:
    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

    static constexpr size_t kListedIncidents = 12;

    game::ReactorParametrsSqript* Plant = nullptr;
    TrendChart* Chart = nullptr;
    engine::ui::Label* Figures = nullptr;
    std::array<engine::ui::Label*, kListedIncidents> Incidents{};
    engine::ui::Label* SaveStatus = nullptr;
    std::filesystem::path Folder;  // where the pictures go; empty: the player's screenshot folder

    void Open();
    void Close();
    void Save();

    // "3:07": minutes and seconds of plant time.
    static std::string clockText(double seconds);

protected:
    void update() override;  // reports the saved picture once it is written

private:
    void writeFigures();
    void writeIncidents();

    std::filesystem::path m_saving;
};

}  // namespace scenes
