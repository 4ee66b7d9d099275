// self_translating_label.h: a label that translates itself: its current text is taken as a text key.
// Registered as LoadText.
// Depends on: engine/core, engine/ui/label.h.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace frontend {

class LoadText : public engine::Component {
public:
    engine::ui::Label* txt = nullptr;  // the label last translated

    // Replaces the text of the label on this object by the text of the key it holds.
    void FLoadText();
    const engine::ComponentType& type() const override;
};

}  // namespace frontend
