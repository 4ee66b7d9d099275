// ui_kit.h: building blocks for the interface of scenes built in code.
//
// Every function creates one scene object under `parent` with a UiRect placed by a Place, plus
// the widget it is named after, and returns the widget (the object is widget.sceneObject()). The
// parent must be a canvas object or an element below one.
// Depends on: engine/core (scene), engine/ui (ui_rect, flow_layout, page_turner, image, label, button,
// slider).
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/focus_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace frontend {
class Screenshot;
}

namespace engine::gfx {
class Texture;
}
namespace engine::ui {
class PageTurner;
}

namespace scenes {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// Where an element sits in its parent: its `pivot` lies at the `anchor` point of the parent's
// rectangle plus `pos` reference pixels (see engine/ui/ui_rect.h).
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pos{0, 0};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
};

// A place whose pivot is the same point of the element as its anchor is of the parent: a corner
// anchor keeps the element in that corner.
inline Place at(Vec2 anchor, Vec2 pos, Vec2 size) { return {anchor, pos, size, anchor}; }
// Centred on the parent's centre, moved by `pos`.
inline Place centred(Vec2 pos, Vec2 size) { return {{0.5f, 0.5f}, pos, size, {0.5f, 0.5f}}; }

// Interface colours shared by the scenes.
namespace palette {
inline constexpr Color kPanel{0.08f, 0.1f, 0.12f, 0.86f};
inline constexpr Color kPanelLight{0.16f, 0.19f, 0.23f, 0.95f};
// Buttons are dark enough that kText on them keeps a contrast of 4.5:1 or more (white on kButton
// 7:1, on kButtonWarm 5.6:1) and the gold of prices 4.5:1.
inline constexpr Color kButton{0.15f, 0.33f, 0.5f, 1};
inline constexpr Color kButtonWarm{0.58f, 0.28f, 0.05f, 1};
inline constexpr Color kButtonGo{0.1f, 0.42f, 0.2f, 1};
inline constexpr Color kButtonDanger{0.7f, 0.16f, 0.14f, 1};
inline constexpr Color kText{0.94f, 0.95f, 0.96f, 1};
inline constexpr Color kTextDim{0.68f, 0.72f, 0.76f, 1};
inline constexpr Color kDigits{0.55f, 1.0f, 0.62f, 1};
inline constexpr Color kTrack{0.05f, 0.06f, 0.07f, 1};
}  // namespace palette

// Size groups of labels that read as one list or one row of buttons (engine/ui/label.h): each is
// drawn at the size its longest member fits at, also when the interface scale enlarges the text.
namespace size_groups {
inline constexpr int kMenuPairs = 1;  // the main menu's buttons that stand two by two
inline constexpr int kSettingsNames = 2;
inline constexpr int kSettingsValues = 3;
inline constexpr int kPauseEntries = 4;
inline constexpr int kShopNames = 5;
inline constexpr int kShopDescriptions = 6;
inline constexpr int kGaugeTitles = 7;
inline constexpr int kHudButtons = 8;  // the plant's shop, menu and chart buttons
}  // namespace size_groups

// A bare element: a group that places its children.
SceneObject& element(SceneObject& parent, std::string name, const Place& place);
engine::ui::Image& image(SceneObject& parent, std::string name, const Place& place, Color color,
                         const engine::gfx::Texture* texture = nullptr);
// A dimmed layer over the whole of its parent that takes the pointer: what it covers cannot be
// pressed while a dialog sits on it.
engine::ui::Image& backdrop(SceneObject& parent, std::string name, Color color);
// A panel: an image that takes the pointer, so nothing below it is pressed through it.
engine::ui::Image& panel(SceneObject& parent, std::string name, const Place& place, Color color = palette::kPanel);
engine::ui::Label& label(SceneObject& parent, std::string name, const Place& place, std::string text, float fontSize,
                         Color color = palette::kText, engine::ui::TextAlign align = engine::ui::TextAlign::Center);
// A button: an image that runs `action` when pressed. Its caption is a label child (see caption()).
engine::ui::Button& button(SceneObject& parent, std::string name, const Place& place, Color color,
                           std::function<void()> action);
// The caption of a button or a panel: a label filling its parent but for a margin on each side,
// so that a long word shrinks before it reaches the button's edge.
inline constexpr engine::ui::Insets kCaptionInsets{10, 4, 10, 4};
engine::ui::Label& caption(SceneObject& parent, std::string name, std::string text, float fontSize,
                           Color color = palette::kText);
// Makes `layer` (a page, panel or dialog) what the keyboard focus stays in while it is shown, with
// the buttons Enter and Esc press (engine/ui/focus_layer.h); either may be null.
engine::ui::FocusLayer& focusLayer(SceneObject& layer, engine::ui::Button* defaultButton,
                                   engine::ui::Button* backButton);
engine::ui::Slider& slider(SceneObject& parent, std::string name, const Place& place,
                           engine::ui::SliderDirection direction, Color fill);
// Fitting and flowing (engine/ui/ui_rect.h, flow_layout.h). fitted: `element` keeps inside its
// parent less `margin`, its sides cut down to no less than `least` and scaled down below that.
// flow: `element` places its children in lines (and pages, when paged). area: an element that
// fills `parent` less `insets`.
void fitted(SceneObject& element, float margin, Vec2 least);
engine::ui::FlowLayout& flow(SceneObject& element, engine::ui::FlowDirection direction, float spacing,
                             float lineSpacing, bool paged);
SceneObject& area(SceneObject& parent, std::string name, engine::ui::Insets insets);
// A child of a flow that starts a new line and stays on the line of the child after it (a
// heading); `gapAfter` is the room under it.
void heading(SceneObject& child, float gapAfter);
// The previous and next buttons of a paged flow, and its page number, on `parent` (which must stay
// shown with the flow); hidden while everything fits on one page.
engine::ui::PageTurner& pageButtons(SceneObject& parent, const std::string& name, engine::ui::FlowLayout& pages,
                                    const Place& previous, const Place& next, const Place& number);
// The screenshot component's notice: a line on a dark band that lets the pointer through, hidden
// until the component says where a picture went.
void screenshotNotice(SceneObject& parent, const Place& place, frontend::Screenshot& shot);

}  // namespace scenes
