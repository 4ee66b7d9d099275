// trend_chart.h: the plant's history drawn as four strips: reactor temperature, generator
// temperature, pressure and income, each under its limit at the time (the upgrades raise them).
//
// Each strip's scale puts the limit at 4/5 of its height, so every strip shows how near its
// quantity came to the limit; readings above 1.25 times the limit stay at the top edge. The chart
// reads the plant's recorder: in the plant scene the last two minutes (`Seconds`), in the debrief
// the whole run with the incidents drawn as upright marks in their colours. It redraws only when
// the plant has taken a new sample, and never draws more than the recorder keeps, so it costs
// the same after ten hours as after ten seconds.
// Depends on: engine/ui (plot, label), game/plant (the plant and its recorder).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/plant/plant_recorder.h"

namespace engine::ui {
class Label;
class Plot;
}  // namespace engine::ui
namespace game {
class ReactorParametrsSqript;
}

namespace scenes {

class TrendChart : public engine::Component {
public:
    enum Quantity { ReactorTemp, GeneratorTemp, Pressure, Income, kQuantities };

    struct Strip {
        engine::ui::Plot* plot = nullptr;
        engine::ui::Label* reading = nullptr;  // "Reactor temperature  812 / 1500"
        std::string titleKey;                  // the quantity's name, a text key
    };

    game::ReactorParametrsSqript* Plant = nullptr;
    std::array<Strip, kQuantities> strips;
    double Seconds = 120;  // the span of the plant scene's chart; 0: the whole run
    bool MarkIncidents = false;

    // Redraws from the recorder now.
    void refresh();

    static engine::Color colorOf(Quantity q);
    static engine::Color colorOf(game::Incident kind);
    // The strip's height for a reading against its limit: 0 at 0, 0.8 at the limit, clamped to 0 ... 1.
    static float heightOf(float value, float limit);

protected:
    void start() override;
    void lateUpdate() override;

private:
    int64_t m_drawnSteps = -1;
    std::array<std::string, kQuantities> m_titles;  // the titles in the language of the start
};

}  // namespace scenes
