// page_turner.h: the buttons that turn the pages of a paged flow (flow_layout.h).
//
// Shows its buttons and page number only while the flow has more than one page. previous() and
// next() go round the ends, so both buttons always do something (the keyboard focus can stay on
// one and press it again). The number reads "2 / 3". Put it on an object that stays shown with
// the flow (its panel): it updates the number after each frame's updates.
// Depends on: flow_layout.h, label.h, engine/core/component.h.
#pragma once

#include "engine/core/component.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class FlowLayout;
class Label;

class PageTurner : public Component {
public:
    FlowLayout* flow = nullptr;
    SceneObject* previousButton = nullptr;
    SceneObject* nextButton = nullptr;
    Label* number = nullptr;  // may be null

    void previous();
    void next();

protected:
    void lateUpdate() override;
};

}  // namespace engine::ui
