// scene_button.h: a button that loads a scene by name.
// Registered as OnButton.
// Depends on: engine/core.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace frontend {

class OnButton : public engine::Component {
public:
    void LoadScene(std::string leveltoload);
    const engine::ComponentType& type() const override;
};

}  // namespace frontend
