/*
 * Builds the advertisement as a tree of scene objects: the root carries the canvas, the backdrop
 * fills it, and both the card's room and the close button hang under the backdrop, so destroying
 * the root takes everything down. element() creates and places a child, and text() puts a label on
 * it; the badge, title and feature lines chain the two. The words are copied into the labels while
 * building, so the content is not needed afterwards.
 */
#include "engine/platform/house_ad_panel.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace engine::platform {

namespace {

const Color kBackdrop{0.03f, 0.05f, 0.09f, 0.96f};
const Color kCard{0.09f, 0.15f, 0.24f, 1};
const Color kAmber{1.0f, 0.76f, 0.18f, 1};
const Color kText{0.92f, 0.95f, 1.0f, 1};
const Color kCloseRed{0.7f, 0.16f, 0.14f, 1};  // dark enough for kText to read at 4.5:1

// A child element placed with its pivot at `anchor` of the parent, moved by `offset`.
SceneObject& element(Scene& scene, std::string name, SceneObject& parent, Vec2 anchor, Vec2 size,
                     Vec2 offset = {0, 0}) {
    SceneObject& o = scene.createObject(std::move(name), &parent);
    auto& rect = o.addComponent<ui::UiRect>();
    rect.anchor = anchor;
    // With the pivot equal to the anchor, {1, 1} and an offset of {-40, -40} put the element's top
    // right corner 40 units in from the parent's; y grows upwards.
    rect.pivot = anchor;
    rect.size = size;
    o.transform().setLocalPosition({offset.x, offset.y, 0});
    return o;
}

ui::Label& text(SceneObject& o, const std::string& words, float size, Color color, ui::TextAlign align) {
    auto& label = o.addComponent<ui::Label>();
    label.text = words;
    label.fontSize = size;
    label.color = color;
    label.align = align;
    return label;
}

}  // namespace

SceneObject& buildHouseAdPanel(Scene& scene, const HouseAdContent& content) {
    SceneObject& root = scene.createObject("HouseAd");
    auto& canvas = root.addComponent<ui::Canvas>();
    canvas.referenceResolution = {1920, 1080};
    canvas.sortOrder = kHouseAdSortOrder;

    SceneObject& backdrop = scene.createObject("HouseAdBackdrop", &root);
    backdrop.addComponent<ui::UiRect>().fillParent = true;
    backdrop.addComponent<ui::Image>().color = kBackdrop;

    // The card lies in the room under the close button and, when the interface is scaled up, is
    // drawn smaller as a whole so that it stays inside the window.
    SceneObject& room = scene.createObject("HouseAdRoom", &backdrop);
    auto& roomRect = room.addComponent<ui::UiRect>();
    roomRect.fillParent = true;
    // The 170 keeps the card clear of the close button, which reaches 40 + 110 = 150 units down
    // from the top, and leaves 20 between them.
    roomRect.insets = {40, 170, 40, 40};
    SceneObject& card = element(scene, "HouseAdCard", room, {0.5f, 0.5f}, {1400, 760});
    card.getComponent<ui::UiRect>()->fit = ui::FitRule::Scale;
    card.addComponent<ui::Image>().color = kCard;
    text(element(scene, "HouseAdBadge", card, {0, 1}, {400, 50}, {30, -20}), content.badge, 30, kText,
         ui::TextAlign::Left);
    text(element(scene, "HouseAdTitle", card, {0.5f, 1}, {1300, 130}, {0, -80}), content.title, 96, kAmber,
         ui::TextAlign::Center);
    // Lines past the fifth are dropped without a message. The fifth starts at -250 - 4 * 90 = -610
    // and ends at -690, inside the card's 760; a sixth would end at -780, below its edge.
    const size_t shown = std::min<size_t>(content.lines.size(), 5);
    for (size_t i = 0; i < shown; ++i) {
        const float y = -250.0f - 90.0f * static_cast<float>(i);
        text(element(scene, "HouseAdLine" + std::to_string(i + 1), card, {0.5f, 1}, {1300, 80}, {0, y}),
             content.lines[i], 44, kText, ui::TextAlign::Center);
    }

    SceneObject& close = element(scene, "HouseAdClose", backdrop, {1, 1}, {260, 110}, {-40, -40});
    close.addComponent<ui::Image>().color = kCloseRed;
    // The captured root is the scene's own object, not a local, so the listener stays valid after
    // this function returns.
    close.addComponent<ui::Button>().addListener([&scene, &root] { scene.destroy(root); });
    SceneObject& caption = scene.createObject("HouseAdCloseText", &close);
    auto& captionRect = caption.addComponent<ui::UiRect>();
    captionRect.fillParent = true;
    captionRect.insets = {12, 6, 12, 6};  // off the button's edges
    text(caption, content.close, 48, kText, ui::TextAlign::Center);
    return root;
}

}  // namespace engine::platform
