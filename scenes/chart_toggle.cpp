#include "scenes/chart_toggle.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "engine/platform/input_activity.h"

namespace scenes {

const engine::ComponentType& ChartToggle::staticType() {
    static const engine::ComponentType type = engine::TypeBuilder<ChartToggle>("ChartToggle")
                                                  .field("Chart", &ChartToggle::Chart)
                                                  .operation("Toggle", &ChartToggle::Toggle)
                                                  .build();
    return type;
}

void ChartToggle::start() {
    if (Chart) Chart->setActive(engine().settings().getInt(kSetting) == 1);
}

void ChartToggle::update() {
    const auto* input = engine().service<engine::platform::Input>();
    if (input && input->keysPressed.count(kKeyT) > 0) Toggle();
    sleepUntil(engine::platform::InputActivity::of(engine()).signal());  // until the next key
}

void ChartToggle::Toggle() {
    if (!Chart) return;
    const bool shown = !Chart->activeSelf();
    Chart->setActive(shown);
    engine().settings().setInt(kSetting, shown ? 1 : 0);
}

}  // namespace scenes
