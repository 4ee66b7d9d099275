// scene_refs.h: small helpers through which the plant's components touch their scene objects.
//
// The plant's fields point at objects the scene owns. A field the scene left unset is a fault of
// the scene, not a reason to crash: every helper does nothing for a null object or an object
// without the wanted component.
// Depends on: engine/core/scene_object.h, engine/ui (label, slider).
#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

inline void setShown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}
inline void show(engine::SceneObject* object) { setShown(object, true); }
inline void hide(engine::SceneObject* object) { setShown(object, false); }

// Hides and shows again, so that what plays when the object is shown starts from the beginning.
inline void replay(engine::SceneObject* object) {
    hide(object);
    show(object);
}

inline engine::ui::Slider* sliderOf(const engine::SceneObject* object) {
    return object ? object->getComponent<engine::ui::Slider>() : nullptr;
}

inline float sliderValue(const engine::SceneObject* object) {
    const engine::ui::Slider* slider = sliderOf(object);
    return slider ? slider->value() : 0.0f;
}

// An object's component of type T, looked up again only when the object changes: for what the
// plant reads every step or frame (a look-up walks the object's components).
template <class T>
class ComponentOf {
public:
    T* of(const engine::SceneObject* object) {
        if (object != m_object) {
            m_object = object;
            m_component = object ? object->getComponent<T>() : nullptr;
        }
        return m_component;
    }

private:
    const engine::SceneObject* m_object = nullptr;
    T* m_component = nullptr;
};

// The number as the player sees it: its integer part, truncated toward zero, in decimal digits.
std::string integerText(float value);

inline void setLabelText(engine::SceneObject* object, std::string text) {
    if (!object) return;
    if (auto* label = object->getComponent<engine::ui::Label>()) label->text = std::move(text);
}

// A label that shows a number and remembers what it wrote, so that a number whose integer part
// did not change is neither formatted nor written again (unless something else rewrote the label).
class NumberLabel {
public:
    // Shows integerText(value) in the object's label.
    void show(engine::SceneObject* object, float value);

private:
    const engine::SceneObject* m_object = nullptr;
    engine::ui::Label* m_label = nullptr;  // m_object's, looked up when the object changes
    bool m_written = false;
    float m_whole = 0;   // the integer part last written
    std::string m_text;  // and its text
};

}  // namespace game
