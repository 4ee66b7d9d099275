// pointer_dispatcher.h: one pointer turned into enter, exit, down, drag and click events.
//
// Each frame the dispatcher reads the mouse or the touches, finds the topmost element under the
// pointer that takes it (element_layout.h) and tells the PointerReceivers of the elements it
// concerns (see pointer_receiver.h). The pointer is the first finger to touch down while no other
// finger is, for as long as it stays down; with no touch it is the mouse (when there is one). A
// mouse press in progress keeps the mouse as the pointer until it is released.
// Order of one frame: exits, then enters (outermost first), then the press, drag or release; a
// lifted finger is released where it was last seen, and then leaves. The dispatcher keeps no
// pointer to a scene object between frames: what an element has seen lives on its receivers.
// Depends on: element_layout.h, pointer_receiver.h, interface_system.h (PointerInput).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/element_layout.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/pointer_receiver.h"

namespace engine::ui {

class PointerDispatcher {
public:
    void handle(const std::vector<LaidOutElement>& elements, const PointerInput& input);

private:
    struct Pointer {
        bool present = false;  // over the window (a finger down, or a mouse)
        bool down = false;
        Vec2 position{0, 0};
    };
    struct Bound {
        PointerReceiver* receiver;
        int element;
    };

    Pointer read(const PointerInput& input);
    PointerEvent eventFor(const LaidOutElement& e, Vec2 position, Vec2 delta) const;

    enum class Source { None, Mouse, Touch };
    Source m_source = Source::None;
    int m_touchId = 0;
    size_t m_touchesBefore = 0;
    bool m_down = false;
    Vec2 m_last{0, 0};
    uint64_t m_lastPass = 0;
};

}  // namespace engine::ui
