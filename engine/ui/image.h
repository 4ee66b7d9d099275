// image.h: a rectangle of colour, or of a texture tinted by the colour, on the interface.
//
// An image that blocks pointers (the default) takes clicks, drags and touches over it, so nothing
// below it gets them: a panel is an image over the elements it covers.
// Depends on: engine/core/component.h, engine/gfx/texture.h.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::gfx {
class Texture;
}

namespace engine::ui {

class Image : public Component {
public:
    Color color{1, 1, 1, 1};
    const gfx::Texture* texture = nullptr;
    bool blocksPointer = true;
};

}  // namespace engine::ui
