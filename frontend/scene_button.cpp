#include "frontend/scene_button.h"

#include "engine/core/engine.h"

namespace frontend {

// The type builder binds operations whose argument is taken by value.
void OnButton::LoadScene(std::string leveltoload) {  // NOLINT(performance-unnecessary-value-param)
    engine().scenes().loadScene(leveltoload);
}

const engine::ComponentType& OnButton::type() const {
    static const engine::ComponentType t =
        engine::TypeBuilder<OnButton>("OnButton").operation("LoadScene", &OnButton::LoadScene).build();
    return t;
}

}  // namespace frontend
