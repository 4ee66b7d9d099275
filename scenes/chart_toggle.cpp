/*
 * Switches a chart object on and off and keeps the choice in the settings. start() applies the
 * stored value, and Toggle() flips the chart's active flag and stores the result at once. The key
 * handler never calls Toggle() itself: it presses the button component on `Button`, then the
 * component sleeps until the next input signal.
 */
#include "scenes/chart_toggle.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "engine/platform/input_activity.h"
#include "engine/ui/button.h"

namespace scenes {

const engine::ComponentType& ChartToggle::staticType() {
    static const engine::ComponentType type = engine::TypeBuilder<ChartToggle>("ChartToggle")
                                                  .field("Chart", &ChartToggle::Chart)
                                                  .field("Button", &ChartToggle::Button)
                                                  .operation("Toggle", &ChartToggle::Toggle)
                                                  .build();
    return type;
}

void ChartToggle::start() {
    if (Chart) Chart->setActive(engine().settings().getInt(kSetting) == 1);
}

void ChartToggle::update() {
    const auto* input = engine().service<engine::platform::Input>();
    // The player's own press of the button: it does what a click does, and the action log hears it.
    if (input && input->keysPressed.count(kKeyT) > 0 && Button) {
        // Without a button component on the object the key does nothing, and neither the chart nor
        // the setting changes.
        if (auto* button = Button->getComponent<engine::ui::Button>()) button->press();
    }
    sleepUntil(engine::platform::InputActivity::of(engine()).signal());  // until the next key
}

void ChartToggle::Toggle() {
    if (!Chart) return;
    const bool shown = !Chart->activeSelf();
    Chart->setActive(shown);
    engine().settings().setInt(kSetting, shown ? 1 : 0);
}

}  // namespace scenes
