#include "scenes/ui_kit.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_rect.h"
#include "frontend/screenshot.h"

namespace scenes {

SceneObject& element(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& o = parent.scene().createObject(std::move(name), &parent);
    auto& rect = o.addComponent<engine::ui::UiRect>();
    rect.anchor = place.anchor;
    rect.pivot = place.pivot;
    rect.size = place.size;
    o.transform().setLocalPosition({place.pos.x, place.pos.y, 0});
    return o;
}

engine::ui::Image& image(SceneObject& parent, std::string name, const Place& place, Color color,
                         const engine::gfx::Texture* texture) {
    auto& img = element(parent, std::move(name), place).addComponent<engine::ui::Image>();
    img.color = color;
    img.texture = texture;
    img.blocksPointer = false;
    return img;
}

engine::ui::Image& backdrop(SceneObject& parent, std::string name, Color color) {
    SceneObject& o = parent.scene().createObject(std::move(name), &parent);
    o.addComponent<engine::ui::UiRect>().fillParent = true;
    auto& img = o.addComponent<engine::ui::Image>();
    img.color = color;
    img.blocksPointer = true;
    return img;
}

engine::ui::Image& panel(SceneObject& parent, std::string name, const Place& place, Color color) {
    auto& img = image(parent, std::move(name), place, color);
    img.blocksPointer = true;
    return img;
}

engine::ui::Label& label(SceneObject& parent, std::string name, const Place& place, std::string text, float fontSize,
                         Color color, engine::ui::TextAlign align) {
    auto& l = element(parent, std::move(name), place).addComponent<engine::ui::Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.color = color;
    l.align = align;
    return l;
}

engine::ui::Button& button(SceneObject& parent, std::string name, const Place& place, Color color,
                           std::function<void()> action) {
    SceneObject& o = panel(parent, std::move(name), place, color).sceneObject();
    auto& b = o.addComponent<engine::ui::Button>();
    if (action) b.addListener(std::move(action));
    return b;
}

engine::ui::Label& caption(SceneObject& parent, std::string name, std::string text, float fontSize, Color color) {
    SceneObject& o = parent.scene().createObject(std::move(name), &parent);
    auto& rect = o.addComponent<engine::ui::UiRect>();
    rect.fillParent = true;
    auto& l = o.addComponent<engine::ui::Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.color = color;
    return l;
}

engine::ui::FocusLayer& focusLayer(SceneObject& layer, engine::ui::Button* defaultButton,
                                   engine::ui::Button* backButton) {
    auto& f = layer.addComponent<engine::ui::FocusLayer>();
    f.defaultButton = defaultButton;
    f.backButton = backButton;
    return f;
}

engine::ui::Slider& slider(SceneObject& parent, std::string name, const Place& place,
                           engine::ui::SliderDirection direction, Color fill) {
    auto& s = element(parent, std::move(name), place).addComponent<engine::ui::Slider>();
    s.direction = direction;
    s.fillColor = fill;
    s.trackColor = palette::kTrack;
    s.handleSize = 44;
    return s;
}

void screenshotNotice(SceneObject& parent, const Place& place, frontend::Screenshot& shot) {
    auto& line = label(parent, "ScreenshotNotice", place, "", 26, {0.95f, 0.95f, 0.8f, 1});
    auto& band = line.sceneObject().addComponent<engine::ui::Image>();
    band.color = {0, 0, 0, 0.7f};
    band.blocksPointer = false;
    line.sceneObject().setActive(false);
    shot.noticeBox = &line.sceneObject();
    shot.noticeText = &line;
}

}  // namespace scenes
