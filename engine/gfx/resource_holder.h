// resource_holder.h: a component that owns graphics objects for the life of its scene object.
//
// Scenes build their meshes, materials and textures at load time and keep them here; components
// and renderers refer to them by pointer. They are freed when the holder's object is destroyed,
// at the latest when the scene is unloaded.
// Depends on: engine/core/component.h.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine::gfx {

class ResourceHolder : public Component {
public:
    // Takes ownership of `object` and returns it.
    template <class T>
    T& keep(std::unique_ptr<T> object) {
        T& ref = *object;
        m_objects.push_back(std::shared_ptr<void>(std::move(object)));
        return ref;
    }
    template <class T, class... Args>
    T& make(Args&&... args) {
        return keep(std::make_unique<T>(std::forward<Args>(args)...));
    }

private:
    std::vector<std::shared_ptr<void>> m_objects;
};

}  // namespace engine::gfx
