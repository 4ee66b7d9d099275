// slider_readout.h: the value of a slider in words beside it ("60 %"), kept in step as it moves.
//
// Put it on any object; it writes its slider's value, 0 to 100 in whole steps, and the unit's text
// from the string tables into its label after the updates of every frame in which something
// changed, so a drag, a key, a script or the plant itself moving the slider shows at once, in the
// player's language. Between changes it sleeps until the slider moves, the language changes or
// something else writes the label (which it then puts right). Set its slider and label before
// the scene starts.
// Depends on: engine/core/component.h, engine/ui (label, slider).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace frontend {

class SliderReadout : public engine::Component {
public:
    engine::ui::Slider* slider = nullptr;
    engine::ui::Label* label = nullptr;

    // The string table's key of the unit: "UnitPercent" unless set.
    void setUnit(std::string key) {
        m_unitKey = std::move(key);
        m_written = false;
        wake();
    }

    // The words for a slider value (0..1) in this unit: "60 %".
    static std::string text(float value, const std::string& unit);

protected:
    void lateUpdate() override;

private:
    // Apart from lateUpdate, whose usual path (nothing changed) then saves no registers.
    [[gnu::noinline]] void write(float value, uint64_t language);

    std::string m_unitKey = "UnitPercent";
    // What was written last, and from what (false: nothing yet, or the unit changed since).
    bool m_written = false;
    float m_value = 0;
    uint64_t m_language = 0;  // the language's revision
    std::string m_words;
};

}  // namespace frontend
