// slider_readout.cpp: a slider's value as a whole percentage and its unit.
#include "frontend/slider_readout.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace frontend {

std::string SliderReadout::text(float value, const std::string& unit) {
    return std::to_string(std::lround(value * 100.0f)) + " " + unit;
}

void SliderReadout::lateUpdate() {
    if (!slider || !label) return;
    const float value = slider->value();
    const uint64_t language = engine().localization().revision();
    // The same value in the same unit and language gives the words already written, unless
    // something else rewrote the label since.
    if (!m_written || std::bit_cast<uint32_t>(value) != std::bit_cast<uint32_t>(m_value) || language != m_language ||
        label->text != m_words) {
        write(value, language);
    }
    sleepUntil(slider->changed());
    sleepUntil(engine().localization().changed());
    sleepUntil(label->text.written());
}

void SliderReadout::write(float value, uint64_t language) {
    m_words = text(value, engine().localization().text(m_unitKey));
    if (m_words != label->text) label->text = m_words;
    m_value = value;
    m_language = language;
    m_written = true;
}

}  // namespace frontend
