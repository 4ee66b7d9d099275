// interface_pass.h: draws the interface's draw list over whatever the target already shows.
//
// The list's triangles are in window pixels (origin top left, y down). Each batch is drawn with
// the shader "Ui" (colour = vertex colour * texture, a white texel when the batch has none),
// alpha blended, without depth, inside its clip rectangle.
// Depends on: engine/gfx/device.h, draw_list.h (data only); GL in the .cpp.
#pragma once

#include <cstdint>

namespace engine::gfx {
class Device;
}

namespace engine::ui {

struct DrawList;

class InterfacePass {
public:
    explicit InterfacePass(gfx::Device& device);
    ~InterfacePass();
    InterfacePass(const InterfacePass&) = delete;
    InterfacePass& operator=(const InterfacePass&) = delete;

    // Draws into the current target, which is `width` x `height` pixels.
    void draw(const DrawList& list, int width, int height);

private:
    gfx::Device& m_device;
    uint32_t m_vao = 0, m_vbo = 0, m_ibo = 0;
};

}  // namespace engine::ui
