// plant_replay_buttons.cpp: a "Watch the replay" button on every end panel of the plant scene
// (won, time out, reactor destroyed, game completed), beside the debrief button, and on the
// debrief itself, shown once the mission's replay is written.
#include "engine/core/scene.h"
#include "frontend/caption_binder.h"
#include "frontend/watch_replay.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

void buildReplayButtons(PlantParts& p) {
    struct PanelPlace {
        const char* panel;
        Place place;
    };
    const PanelPlace places[] = {{"WinPanel", at({0.5f, 0}, {190, 150}, {340, 64})},
                                 {"NoTimePanel", at({0.5f, 0}, {190, 150}, {340, 64})},
                                 {"BadEnd", at({0.5f, 0}, {190, 150}, {340, 64})},
                                 {"GameCompletedPanel", at({0.5f, 0}, {190, 150}, {340, 64})},
                                 {"Debrief", at({1, 1}, {-20, -10}, {360, 56})}};  // beside its title
    for (const auto& [name, place] : places) {
        SceneObject* end = p.scene.find(name);
        if (!end) continue;
        auto& watch = end->addComponent<frontend::WatchReplay>();
        auto& press =
            button(*end, std::string(name) + "WatchReplay", place, palette::kButton, [&watch] { watch.Watch(); });
        p.captions.add(caption(press.sceneObject(), std::string(name) + "WatchReplayText", "", 28).sceneObject(),
                       "WatchReplay");
        press.sceneObject().setActive(false);
        watch.button = &press.sceneObject();
    }
}

}  // namespace scenes
