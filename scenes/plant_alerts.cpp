// plant_alerts.cpp: what the incidents put on screen: the earthquake board with its countdown at
// the top, and the earthquake and fire alerts, which stop the game until the player closes them.
//
// The plant shows the alerts and sets the time scale to 0; the alerts' buttons hide them and
// resume the game. The earthquake alert shows the seconds the quake still has to run.
#include "engine/audio/audio_source.h"
#include "frontend/caption_binder.h"
#include "frontend/plant_labels.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

// A hidden alert in the middle of the screen, with a siren tone and a button that closes it and
// resumes the game.
SceneObject& alertPanel(PlantParts& p, const char* name, Color accent) {
    SceneObject& alert = panel(p.popups, name, centred({0, 60}, {760, 360}), {0.1f, 0.06f, 0.05f, 0.94f}).sceneObject();
    fitted(alert, 10, {760, 360});
    image(alert, std::string(name) + "Stripe", at({0.5f, 1}, {0, 0}, {760, 16}), accent);
    auto& tone = alert.addComponent<engine::audio::AudioSource>();
    tone.clip = "alarm";
    auto& plant = p.plant;
    auto& close = button(alert, std::string(name) + "Close", at({0.5f, 0}, {0, 24}, {280, 72}), palette::kButton,
                         [&plant, &alert] {
                             alert.setActive(false);
                             plant.SetUnPause();
                         });
    p.captions.add(caption(close.sceneObject(), std::string(name) + "CloseText", "", 28).sceneObject(), "Close");
    focusLayer(alert, &close, &close);
    alert.setActive(false);
    return alert;
}

void buildEarthquake(PlantParts& p) {
    SceneObject& board =
        panel(topRow(p), "EarthTablo", at({0, 1}, {0, 0}, {250, 70}), {0.45f, 0.3f, 0.08f, 0.95f}).sceneObject();
    label(board, "EarthTabloIcon", at({0, 0.5f}, {10, 0}, {60, 60}), "!", 44, {1, 0.85f, 0.3f, 1});
    p.plant.EarthTimerText = &label(board, "EarthTimerText", at({1, 0.5f}, {-14, 0}, {160, 56}), "0", 40,
                                    palette::kText, engine::ui::TextAlign::Right)
                                  .sceneObject();
    board.setActive(false);
    p.plant.EarthTablo = &board;

    SceneObject& alert = alertPanel(p, "EarthAlert", {0.95f, 0.65f, 0.1f, 1});
    p.text.EarthText = &label(alert, "EarthText", at({0.5f, 1}, {0, -34}, {700, 150}), "", 32).sceneObject();
    p.plant.EarthAlertText =
        &label(alert, "EarthAlertText", at({0.5f, 0.5f}, {0, -34}, {300, 70}), "0", 60, {1, 0.8f, 0.3f, 1})
             .sceneObject();
    p.plant.EarthAlert = &alert;
}

void buildFire(PlantParts& p) {
    SceneObject& alert = alertPanel(p, "FireAlert", {0.95f, 0.3f, 0.1f, 1});
    p.text.FireText = &label(alert, "FireText", at({0.5f, 1}, {0, -30}, {700, 80}), "", 34).sceneObject();
    p.plant.FireAlert = &alert;
}

}  // namespace

void buildAlerts(PlantParts& p) {
    buildEarthquake(p);
    buildFire(p);
}

}  // namespace scenes
