/*
 * Builds interface objects for scenes and hands back references into the scene, so callers go on
 * setting up what they get. Placed widgets start from `element`: `image`, `label` and `slider` add
 * a component to it, `panel` is an image with pointer blocking switched on, and `button` is a
 * panel with a Button on the same object. Layers that fill their parent set `fillParent` instead
 * of taking a Place. `fitted`, `flow`, `heading` and `focusLayer` create no object and change one
 * that exists already. `pageButtons` and `screenshotNotice` combine these pieces and give pointers
 * to them to the component that runs them.
 */
#include "scenes/ui_kit.h"

#include "engine/core/scene.h"
#include "engine/ui/page_turner.h"
#include "engine/ui/ui_rect.h"
#include "frontend/screenshot.h"

namespace scenes {

// The Place is split in two: anchor, pivot and size go to the UiRect, while `pos` becomes the
// transform's local position. Code that moves the element later changes the transform, not the
// rect.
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
    // A plain picture lets presses through to what lies under it; `panel` turns this back on after
    // the call.
    img.blocksPointer = false;
    return img;
}

engine::ui::Image& backdrop(SceneObject& parent, std::string name, Color color) {
    SceneObject& o = parent.scene().createObject(std::move(name), &parent);
    // Filling the parent needs no Place, so this skips `element` and leaves the local position
    // alone.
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
    // The Button joins the panel's own object, so the returned button's object is also the one to
    // hang a caption under.
    SceneObject& o = panel(parent, std::move(name), place, color).sceneObject();
    auto& b = o.addComponent<engine::ui::Button>();
    // Calling an empty std::function throws, so an empty action is not registered; such a button
    // can be given its listener later.
    if (action) b.addListener(std::move(action));
    return b;
}

// Unlike `label`, this leaves `align` at the Label's own default.
engine::ui::Label& caption(SceneObject& parent, std::string name, std::string text, float fontSize, Color color) {
    SceneObject& o = parent.scene().createObject(std::move(name), &parent);
    auto& rect = o.addComponent<engine::ui::UiRect>();
    rect.fillParent = true;
    rect.insets = kCaptionInsets;
    auto& l = o.addComponent<engine::ui::Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.color = color;
    return l;
}

// The layer keeps bare pointers, so create the buttons before calling this.
engine::ui::FocusLayer& focusLayer(SceneObject& layer, engine::ui::Button* defaultButton,
                                   engine::ui::Button* backButton) {
    auto& f = layer.addComponent<engine::ui::FocusLayer>();
    f.defaultButton = defaultButton;
    f.backButton = backButton;
    return f;
}

// Sets looks and direction; range and value are left for the caller to set on the returned slider.
engine::ui::Slider& slider(SceneObject& parent, std::string name, const Place& place,
                           engine::ui::SliderDirection direction, Color fill) {
    auto& s = element(parent, std::move(name), place).addComponent<engine::ui::Slider>();
    s.direction = direction;
    s.fillColor = fill;
    s.trackColor = palette::kTrack;
    s.handleSize = 44;
    return s;
}

void fitted(SceneObject& element, float margin, Vec2 least) {
    // The object must already carry a UiRect, as those made by `element` or `area` do. Inside this
    // function `element` names the parameter, not the builder.
    auto* rect = element.getComponent<engine::ui::UiRect>();
    rect->fit = engine::ui::FitRule::Shrink;
    rect->fitMargin = margin;
    rect->minSize = least;
}

engine::ui::FlowLayout& flow(SceneObject& element, engine::ui::FlowDirection direction, float spacing,
                             float lineSpacing, bool paged) {
    auto& f = element.addComponent<engine::ui::FlowLayout>();
    f.direction = direction;
    f.spacing = spacing;
    f.lineSpacing = lineSpacing;
    f.paged = paged;
    return f;
}

SceneObject& area(SceneObject& parent, std::string name, engine::ui::Insets insets) {
    SceneObject& o = parent.scene().createObject(std::move(name), &parent);
    auto& rect = o.addComponent<engine::ui::UiRect>();
    rect.fillParent = true;
    rect.insets = insets;
    return o;
}

// The settings go on the child itself, as a FlowItem; the flow on its parent is not touched.
void heading(SceneObject& child, float gapAfter) {
    auto& item = child.addComponent<engine::ui::FlowItem>();
    item.startsLine = true;
    item.keepWithNext = true;
    item.gapAfter = gapAfter;
}

// `name` is a prefix for the objects made here: "Shop" gives "ShopPreviousPage",
// "ShopPreviousPageText" and "ShopPageNumber". The turner sits on `parent` rather than on the
// buttons or the number, since those are the objects that get hidden.
engine::ui::PageTurner& pageButtons(SceneObject& parent, const std::string& name, engine::ui::FlowLayout& pages,
                                    const Place& previous, const Place& next, const Place& number) {
    auto& turner = parent.addComponent<engine::ui::PageTurner>();
    turner.flow = &pages;
    // Capturing `turner` by reference binds to the component itself, not to the local name, so the
    // listener outlives this call as long as the component does.
    auto& back = button(parent, name + "PreviousPage", previous, palette::kButton, [&turner] { turner.previous(); });
    caption(back.sceneObject(), name + "PreviousPageText", "\u2039", 44);
    auto& forward = button(parent, name + "NextPage", next, palette::kButton, [&turner] { turner.next(); });
    caption(forward.sceneObject(), name + "NextPageText", "\u203A", 44);
    turner.previousButton = &back.sceneObject();
    turner.nextButton = &forward.sceneObject();
    turner.number = &label(parent, name + "PageNumber", number, "", 28, palette::kTextDim);
    // All three start hidden, so no button or empty number shows before the pages are known.
    for (SceneObject* o : {turner.previousButton, turner.nextButton, &turner.number->sceneObject()})
        o->setActive(false);
    return turner;
}

void screenshotNotice(SceneObject& parent, const Place& place, frontend::Screenshot& shot) {
    auto& band = image(parent, "ScreenshotNoticeBand", place, {0, 0, 0, 0.7f});
    band.blocksPointer = false;
    // With a place 900 by 40 the least size is 0 by 40: the width may be cut as far as needed, the
    // height is not cut below 40.
    fitted(band.sceneObject(), 10, {0, place.size.y});  // narrower windows wrap it
    auto& line = caption(band.sceneObject(), "ScreenshotNotice", "", 26, {0.95f, 0.95f, 0.8f, 1});
    band.sceneObject().setActive(false);
    // The line is a child of the band, so switching `noticeBox` shows or hides both together.
    shot.noticeBox = &band.sceneObject();
    shot.noticeText = &line;
}

}  // namespace scenes
