// slider_readout.cpp: a slider's value as a whole percentage and its unit.
#include "frontend/slider_readout.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace frontend {

std::string SliderReadout::text(float value, const std::string& unit) {
    return std::to_string(std::lround(value * 100.0f)) + " " + unit;
}

void SliderReadout::lateUpdate() {
    if (!slider || !label) return;
    std::string words = text(slider->value(), engine().localization().text(unitKey));
    if (words != label->text) label->text = std::move(words);
}

}  // namespace frontend
