#include "game/plant/scene_refs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {

std::string integerText(float value) {
    // trunc keeps every float exactly (a float at or above 2^24 is already whole), and adding 0
    // turns a negative zero (a value just below 0) into "0".
    const double whole = static_cast<double>(std::trunc(value)) + 0.0;
    char buffer[64];
    // A whole number that fits 64 bits is written as that integer, the digits "%.0f" would give.
    if (std::fabs(whole) < 9.0e18) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(whole)).ptr;
        return {buffer, end};
    }
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
}

void NumberLabel::show(engine::SceneObject* object, float value) {
    if (object != m_object) {
        m_object = object;
        m_label = object ? object->getComponent<engine::ui::Label>() : nullptr;
        m_written = false;
    }
    if (!m_label) return;
    const float whole = std::trunc(value);
    if (m_written && whole == m_whole && m_label->text == m_text) return;
    m_text = integerText(value);
    m_label->text = m_text;
    m_whole = whole;
    m_written = true;
}

}  // namespace game
