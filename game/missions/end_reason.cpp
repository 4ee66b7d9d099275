/*
 * Turns the end state and figure recorded in the plant into one localized line, and writes it into
 * the label when the panel is enabled. The end state picks a text key, and the figure fills that
 * text's placeholder.
 */
#include "game/missions/end_reason.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/localization.h"
#include "engine/ui/label.h"
#include "game/plant/reactor_parametrs_sqript.h"

namespace game {

namespace {

// A limit or goal as the panel quotes it: whole numbers without a fraction, others to one decimal.
std::string figureText(float figure) {
    char buf[32];
    // 600 gives "600" and 2.5 gives "2.5"; 1e9 and above take the other branch.
    if (figure == std::floor(figure) && std::fabs(figure) < 1e9f) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(figure));
    } else {
        // snprintf cuts the output at 31 characters, so a huge figure is shortened instead of
        // overrunning the buffer.
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(figure));
    }
    return buf;
}

// The text of `key` with "{0}" replaced by the figure.
std::string withFigure(engine::Localization& text, const char* key, float figure) {
    std::string s = text.text(key);
    // Only the first placeholder is filled; a text without one is returned as it stands.
    if (const size_t at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, figureText(figure));
    return s;
}

// Missions without a case here, 5 to 10 among them, share the energy text.
const char* goalKey(int32_t mission) {
    switch (mission) {
        case 2:
            return "EndGoalMet2";
        case 3:
            return "EndGoalMet3";
        case 4:
            return "EndGoalMet4";
        case 11:
            return "EndGoalMet11";
        case 12:
            return "EndGoalMet12";
        default:
            return "EndGoalMetEnergy";
    }
}

}  // namespace

std::string endReasonText(engine::Localization& text, const ReactorParametrsSqript& plant) {
    const float figure = plant.endFigure();
    switch (plant.missionEnd()) {
        case MissionEnd::None:
            return {};
        case MissionEnd::GoalMet:
            return withFigure(text, goalKey(plant.mission()), figure);
        case MissionEnd::TimeRanOut:
            return withFigure(text, "EndTimeRanOut", figure);
        case MissionEnd::ReactorOverheated:
        case MissionEnd::ReactorOverpressure: {
            const bool heat = plant.missionEnd() == MissionEnd::ReactorOverheated;
            std::string s = withFigure(text, heat ? "EndReactorOverheated" : "EndReactorOverpressure", figure);
            if (plant.mission() == 1) s += "\n" + text.text("EndLessonDone");
            return s;
        }
    }
    return {};
}

void EndReason::onEnable() {
    // The plant must hold the end before the panel is shown: with None the label is emptied.
    if (label && plant) label->text = endReasonText(engine().localization(), *plant);
}

}  // namespace game
