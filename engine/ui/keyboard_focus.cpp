// keyboard_focus.cpp: focusable controls of the top layer, moving over them, pressing them.
#include "engine/ui/keyboard_focus.h"

#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_layer.h"
#include "engine/ui/slider.h"

namespace engine::ui {

namespace {

// Works on the list of elements laid out for the call, using its drawing order for stacking and
// its parent indices for containment. focusableControls narrows that list to the controls that can
// take the focus, and focusedIndex looks the remembered object up among them. From there move
// picks another control, press and adjust act on the current one, and back goes straight to the
// layer's button. Only move stores a focused object, and it makes the focus visible in the same
// step.
template <class T>
T* enabled(const SceneObject& object) {
    T* c = object.getComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// An enabled Button decides alone: if it is not interactable, a Slider on the same object is not
// considered.
bool isControl(const SceneObject& object) {
    if (const Button* b = enabled<Button>(object)) return b->interactable;
    if (const Slider* s = enabled<Slider>(object)) return s->interactable;
    return false;
}

// Whether element `i` is `ancestor` or lies below it.
bool within(const std::vector<LaidOutElement>& elements, int i, int ancestor) {
    for (; i >= 0; i = elements[static_cast<size_t>(i)].parent) {
        if (i == ancestor) return true;
    }
    return false;
}

// The topmost shown focus layer, or -1.
int topLayer(const std::vector<LaidOutElement>& elements) {
    // Searched from the end because later elements are drawn over earlier ones, so the first hit
    // is the topmost layer.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        if (enabled<FocusLayer>(*elements[static_cast<size_t>(i)].object)) return i;
    }
    return -1;
}

Vec2 centreOf(const LaidOutElement& e) {
    Vec2 c[4];
    e.windowCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

int indexOf(const std::vector<LaidOutElement>& elements, const SceneObject* object) {
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].object == object) return static_cast<int>(i);
    }
    return -1;
}

// Presses a layer's button if it is shown and enabled.
bool pressButton(const std::vector<LaidOutElement>& elements, Button* button) {
    // A button whose object is not in the laid-out list is refused here; Button::press() itself
    // checks interactable and enabled.
    if (!button || indexOf(elements, &button->sceneObject()) < 0) return false;
    return button->press();
}

FocusLayer* layerOf(const std::vector<LaidOutElement>& elements) {
    const int layer = topLayer(elements);
    return layer < 0 ? nullptr : enabled<FocusLayer>(*elements[static_cast<size_t>(layer)].object);
}

}  // namespace

std::vector<int> focusableControls(const std::vector<LaidOutElement>& elements) {
    const int layer = topLayer(elements);
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        const LaidOutElement& e = elements[static_cast<size_t>(i)];
        if (!isControl(*e.object)) continue;
        // With no layer shown, controls anywhere in the list qualify.
        if (layer >= 0 && !within(elements, i, layer)) continue;
        const int hit = topmostAt(elements, centreOf(e));
        // The topmost element at the centre may be a child of the control, such as its caption, so
        // a hit anywhere in the control's subtree counts as uncovered.
        if (hit >= 0 && within(elements, hit, i)) out.push_back(i);
    }
    return out;
}

// The focusable set is worked out afresh, so a control that gets covered stops being focused while
// m_focused still remembers it, and it is focused again once uncovered if nothing moved the focus
// meanwhile.
std::optional<int> KeyboardFocus::focusedIndex(const std::vector<LaidOutElement>& elements) const {
    if (!m_visible || !m_focused) return std::nullopt;
    for (int i : focusableControls(elements)) {
        if (elements[static_cast<size_t>(i)].object == m_focused) return i;
    }
    return std::nullopt;
}

Slider* KeyboardFocus::focusedSlider(const std::vector<LaidOutElement>& elements) const {
    const auto i = focusedIndex(elements);
    return i ? enabled<Slider>(*elements[static_cast<size_t>(*i)].object) : nullptr;
}

bool KeyboardFocus::move(const std::vector<LaidOutElement>& elements, FocusMove direction) {
    const std::vector<int> controls = focusableControls(elements);
    if (controls.empty()) return false;
    const auto current = focusedIndex(elements);
    int chosen = -1;
    if (!current) {
        // The first move shows the focus where Enter would act.
        const FocusLayer* layer = layerOf(elements);
        const int preferred =
            layer && layer->defaultButton ? indexOf(elements, &layer->defaultButton->sceneObject()) : -1;
        // The default button is taken only if it is focusable itself; a preferred of -1 matches no
        // index, which leaves the choice to the next line.
        for (int i : controls) chosen = i == preferred ? i : chosen;
        if (chosen < 0) chosen = direction == FocusMove::Previous ? controls.back() : controls.front();
    } else if (direction == FocusMove::Next || direction == FocusMove::Previous) {
        // The search needs no end check: current came from focusableControls on the same elements,
        // so it is in controls.
        size_t at = 0;
        while (controls[at] != *current) ++at;
        const size_t n = controls.size();
        // Adding n - 1 instead of subtracting 1 keeps the unsigned index from wrapping below zero:
        // with n = 3 and at = 0, Previous gives 2.
        chosen = controls[direction == FocusMove::Next ? (at + 1) % n : (at + n - 1) % n];
    } else {
        const Vec2 way = direction == FocusMove::Left    ? Vec2(-1, 0)
                         : direction == FocusMove::Right ? Vec2(1, 0)
                         : direction == FocusMove::Up    ? Vec2(0, -1)
                                                         : Vec2(0, 1);  // window pixels, y down
        const Vec2 from = centreOf(elements[static_cast<size_t>(*current)]);
        float best = std::numeric_limits<float>::infinity();
        for (int i : controls) {
            const Vec2 d = centreOf(elements[static_cast<size_t>(i)]) - from;
            const float along = glm::dot(d, way);
            // Controls level with or behind the current one are skipped, with half a pixel of
            // tolerance.
            if (i == *current || along <= 0.5f) continue;
            const float across = std::fabs(d.x * way.y - d.y * way.x);
            // Moving right, a control 100 px straight ahead scores 100, while one 40 px ahead and
            // 40 px aside scores 40 + 80 = 120 and loses.
            const float score = along + 2.0f * across;  // prefer what lies straight ahead
            // The strict comparison lets the earlier control in drawing order win a tie.
            if (score < best) {
                best = score;
                chosen = i;
            }
        }
        // Nothing lies that way: the focus stays where it was, still shown.
        if (chosen < 0) return false;
    }
    m_focused = elements[static_cast<size_t>(chosen)].object;
    m_visible = true;
    return true;
}

bool KeyboardFocus::press(const std::vector<LaidOutElement>& elements) {
    if (const auto i = focusedIndex(elements)) {
        if (Button* b = enabled<Button>(*elements[static_cast<size_t>(*i)].object)) return b->press();
        return false;  // a slider: Enter leaves it as it is
    }
    const FocusLayer* layer = layerOf(elements);
    // If the default button is missing, not shown or refuses the press, control falls through to
    // showing the focus.
    if (layer && pressButton(elements, layer->defaultButton)) return true;
    return move(elements, FocusMove::Next);  // nothing to press yet: show where the focus is
}

bool KeyboardFocus::back(const std::vector<LaidOutElement>& elements) {
    const FocusLayer* layer = layerOf(elements);
    return layer && pressButton(elements, layer->backButton);
}

bool KeyboardFocus::adjust(const std::vector<LaidOutElement>& elements, float delta) {
    Slider* s = focusedSlider(elements);
    if (!s) return false;
    // Goes through the player's setter so that a changed value reaches the PlayerActionLog.
    s->setValueAsPlayer(s->value() + delta);
    return true;
}

}  // namespace engine::ui
