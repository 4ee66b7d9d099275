// interface_system.h: the interface of a scene, as the frame loop sees it.
//
// One InterfaceSystem is attached to the engine as a service (engine.emplaceService<InterfaceSystem>())
// by whoever runs a window or renders interface frames. Each frame the window layer hands it the
// pointer (mouse and touches, in window pixels) before the updates, and the renderer asks it for
// the draw list of every shown canvas after the 3D view is drawn. The system keeps the font and
// its glyph atlas and the keyboard focus (keyboard_focus.h); everything else is laid out afresh
// from the scene on every call, so objects may be moved, shown, hidden or destroyed at any time.
// The keys (or a gamepad) act through moveFocus, pressFocused, back and adjustFocused; using the
// pointer hides the focus ring until the next move.
// Depends on: draw_list.h, engine/core/scene.h, the other files of engine/ui.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/draw_list.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::ui {

struct PointerInput {
    struct TouchPoint {
        int id = 0;
        Vec2 position{0, 0};  // window pixels, y down
    };
    Vec2 position{0, 0};   // mouse, window pixels, y down
    bool down = false;     // primary mouse button held
    bool hasMouse = true;  // false when the device has only touches
    std::vector<TouchPoint> touches;
};

struct InterfaceOptions {
    // The font: this file if given, otherwise the best match of the family through fontconfig.
    std::string fontFamily = "DejaVu Sans";
    std::filesystem::path fontFile;
};

// An axis-aligned rectangle in window pixels (y down).
struct WindowRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// A label as the last draw() drew it: the pixel size its glyphs were rasterised at (the label's
// size after the interface scale, shrinking to fit and the floor), the window box its glyphs
// cover, and whether something drawn after the label lies over part of that box: an element
// that takes the pointer or a mostly opaque image (a dialog's backdrop over the page below).
struct DrawnText {
    const SceneObject* object = nullptr;
    int pixelSize = 0;
    WindowRect ink;
    int drawOrder = 0;  // the element's place in the drawing order
    bool covered = false;
};

// The focus ring as the last draw() drew it: the control it surrounds, the control's window box
// (the ring's inner edge) and the ring's outer edge.
struct DrawnFocusRing {
    const SceneObject* control = nullptr;
    WindowRect inner, outer;
};

class TextRenderer;
class PointerDispatcher;
class KeyboardFocus;
class Slider;
enum class FocusMove;

class InterfaceSystem {
public:
    InterfaceSystem();
    explicit InterfaceSystem(InterfaceOptions options);
    ~InterfaceSystem();
    InterfaceSystem(const InterfaceSystem&) = delete;
    InterfaceSystem& operator=(const InterfaceSystem&) = delete;

    // Turns this frame's pointer into clicks, drags, enters and exits on the scene's elements.
    void handlePointer(Scene& scene, const PointerInput& input, Vec2 viewportPixels);
    // Lays out and lists what the scene's shown canvases draw at this viewport size. The list and
    // the textures it points to stay valid until the next call (the glyph atlas is replaced by a
    // larger one when it fills up).
    const DrawList& draw(Scene& scene, Vec2 viewportPixels);

    // Keyboard and gamepad: move the focus over the controls of what is on top, press the focused
    // button (or the top layer's default one), press the top layer's back button, move the
    // focused slider by `delta`. Each returns whether it did anything (focus_layer.h).
    bool moveFocus(Scene& scene, FocusMove direction, Vec2 viewportPixels);
    bool pressFocused(Scene& scene, Vec2 viewportPixels);
    bool back(Scene& scene, Vec2 viewportPixels);
    bool adjustFocused(Scene& scene, float delta, Vec2 viewportPixels);
    // The focused slider while the focus is shown on one, or null.
    Slider* focusedSlider(Scene& scene, Vec2 viewportPixels) const;
    // The focused control while the focus is shown, or null.
    SceneObject* focusedControl(Scene& scene, Vec2 viewportPixels) const;

    // The topmost shown element at `position` that takes the pointer, or null.
    SceneObject* elementAt(Scene& scene, Vec2 position, Vec2 viewportPixels) const;
    // The bounds in window pixels of a shown element's rectangle; none when the object is hidden
    // or not on a shown canvas. Window tests aim real clicks with it.
    std::optional<WindowRect> elementBounds(Scene& scene, const SceneObject& element, Vec2 viewportPixels) const;

    // The labels the last draw() drew text for, in drawing order, with `covered` worked out
    // against the scene as it is laid out now (call it before anything moves). For checks of
    // what the player can read: sizes, and with a picture of the frame, contrast.
    std::vector<DrawnText> drawnTexts(Scene& scene, Vec2 viewportPixels) const;
    // The focus ring the last draw() drew, or none when the focus was hidden. For checks that the
    // ring reads against what it surrounds.
    const std::optional<DrawnFocusRing>& drawnFocusRing() const { return m_drawnRing; }

    // The interface scale (canvas.h: every canvas that follows it is drawn that many times
    // larger) and the smallest text in window pixels (a shrunk-to-fit text stops there). 1 and 1
    // until set.
    void setScale(float interfaceScale, int minTextPixels);
    float scale() const { return m_scale; }

    // Whether a font was found (it is looked for when first needed); without one, labels draw nothing.
    bool hasFont();
    // The glyph atlas as it stands (white, coverage in alpha); null before the first text is drawn.
    const gfx::Texture* fontAtlas() const;

private:
    std::unique_ptr<TextRenderer> m_text;
    std::unique_ptr<PointerDispatcher> m_pointer;
    std::unique_ptr<KeyboardFocus> m_focus;
    Vec2 m_lastPointer{-1, -1};
    float m_scale = 1;
    DrawList m_drawList;
    std::vector<DrawnText> m_drawnTexts;
    std::optional<DrawnFocusRing> m_drawnRing;
};

}  // namespace engine::ui
