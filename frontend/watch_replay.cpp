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
}

}  // namespace frontend
