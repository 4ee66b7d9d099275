// plant_trend_chart.cpp: the trend chart of the plant scene (the last two minutes, on the right
// of the plant, hidden until the player asks for it) and its button in the bottom right corner.
// The strips are built here for the debrief's whole-run chart too.
#include "engine/ui/plot.h"
#include "frontend/caption_binder.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/chart_toggle.h"
#include "scenes/plant_parts.h"
#include "scenes/trend_chart.h"
#include "scenes/ui_kit.h"

namespace scenes {

// Lays one strip per quantity from the top of a centred box down, each as wide as `size` and an
// equal share of its height. The chart comes back with its plant and strips set. It reads their
// title keys in start(), so they must be in place before that.
TrendChart& buildChartStrips(PlantParts& p, SceneObject& parent, const std::string& name, Vec2 size) {
    SceneObject& box = element(parent, name, centred({0, 0}, size));
    auto& chart = box.addComponent<TrendChart>();
    chart.Plant = &p.plant;
    // The order must follow TrendChart::Quantity: `q` picks the title key here and, cast to that
    // type, the colour below and the values in refresh().
    const char* const keys[] = {"ReactorTemp", "GenerTemp", "ReactorPressure", "Income"};
    // Four strips in a height of 476 get 119 each, so strip 2 starts 238 below the top. Its
    // reading takes 87 to 117 above the strip's bottom and its plot 6 to 85, which leaves 2
    // between them.
    const float stripHeight = size.y / static_cast<float>(TrendChart::kQuantities);
    for (int q = 0; q < TrendChart::kQuantities; ++q) {
        const std::string stripName = name + "Strip" + std::to_string(q);
        SceneObject& strip =
            element(box, stripName, at({0, 1}, {0, -stripHeight * static_cast<float>(q)}, {size.x, stripHeight}));
        auto& reading = label(strip, stripName + "Reading", at({0, 1}, {8, -2}, {size.x - 16, 30}), "", 22,
                              TrendChart::colorOf(static_cast<TrendChart::Quantity>(q)), engine::ui::TextAlign::Left);
        auto& plotArea = image(strip, stripName + "Plot", at({0, 0}, {8, 6}, {size.x - 16, stripHeight - 40}),
                               {0.02f, 0.03f, 0.04f, 0.7f});
        plotArea.blocksPointer = false;
        auto& plot = plotArea.sceneObject().addComponent<engine::ui::Plot>();
        chart.strips[static_cast<size_t>(q)] = {&plot, &reading, keys[q]};
    }
    return chart;
}

void buildTrendChart(PlantParts& p) {
    SceneObject& panelObject =
        panel(p.hud, "TrendChart", at({1, 1}, {-345, -96}, {620, 520}), {0.06f, 0.08f, 0.1f, 0.88f}).sceneObject();
    p.captions.add(
        label(panelObject, "TrendChartTitle", at({0.5f, 1}, {0, -4}, {600, 34}), "", 24, palette::kText).sceneObject(),
        "ChartTitle");
    // The area reaches from 4 to 480 above the panel's bottom edge; the title, 34 high and 4 below
    // the top of 520, ends at 482, just clear of it.
    SceneObject& area = element(panelObject, "TrendChartArea", at({0, 0}, {0, 4}, {620, 476}));
    buildChartStrips(p, area, "TrendChartStrips", {620, 476});

    auto& toggle = p.hud.addComponent<ChartToggle>();
    toggle.Chart = &panelObject;
    auto& chartButton =
        button(p.hud, "ChartButton", at({1, 0}, {-8, 8}, {220, 76}), palette::kButton, [&toggle] { toggle.Toggle(); });
    // Set only now because the button's handler needs `toggle` first.
    toggle.Button = &chartButton.sceneObject();
    auto& chartText = caption(chartButton.sceneObject(), "ChartButtonText", "", 26);
    chartText.sizeGroup = size_groups::kHudButtons;
    p.captions.add(chartText.sceneObject(), "ChartButton");
}

}  // namespace scenes
