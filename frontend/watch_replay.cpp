#include "frontend/watch_replay.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace frontend {

void WatchReplay::Watch() {
    if (auto* viewer = engine().service<ReplayViewer>(); viewer && viewer->ready()) viewer->watch();
}

void WatchReplay::update() {
    const auto* viewer = engine().service<ReplayViewer>();
    const bool show = viewer && viewer->ready();
    if (button && button->activeSelf() != show) button->setActive(show);
    if (viewer) return;
    // No viewer (a headless run): the button stays hidden until one is attached or something
    // else shows it.
    sleepUntil(engine().serviceAttached());
    if (button) sleepUntil(button->shownChanged());
}

}  // namespace frontend
