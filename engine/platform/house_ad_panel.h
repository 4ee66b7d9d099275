// house_ad_panel.h: the full-screen panel of a house advertisement.
//
// buildHouseAdPanel() adds to a scene a root object "HouseAd" with its own canvas, drawn above
// every other canvas: a backdrop over the whole view that takes every pointer (nothing of the
// game below can be pressed while it is up), a card with a title and a few lines of features, and a
// close button "HouseAdClose" whose press destroys the whole panel. It is made of the engine's
// interface components only (Canvas, UiRect, Image, Label, Button).
// Depends on: engine/core (Scene), engine/ui.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::platform {

// The words on the panel, handed over by the game (the engine has none of its own).
struct HouseAdContent {
    std::string badge;  // the small mark that says it is an advertisement
    std::string title;
    std::vector<std::string> lines;  // one feature a line, at most five fit
    std::string close;               // the close button's caption
};

// Sort order of the panel's canvas: above the game's interface.
constexpr int kHouseAdSortOrder = 1000;

// Builds the panel in `scene`, shown; returns its root object.
SceneObject& buildHouseAdPanel(Scene& scene, const HouseAdContent& content);

}  // namespace engine::platform
