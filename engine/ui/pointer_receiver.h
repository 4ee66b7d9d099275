// pointer_receiver.h: components that hear the pointer on their interface element.
//
// The pointer is the mouse, or on a touch screen the first finger down while no other finger is.
// A component that derives from PointerReceiver as well as from Component hears what the pointer
// does on its scene object's element:
//   enter / exit  the pointer comes over the element or leaves it (over one of its children counts
//                 as over it; a lifted finger leaves);
//   down          pressed on the element;
//   drag          each frame the pointer moves while it is held after a press on the element, also
//                 when it has moved outside;
//   click         released over the element it was pressed on.
// An element with an enabled receiver takes the pointer: it hides whatever lies below it. Down,
// drag and click go to the receivers of one element: the nearest, from the topmost element under
// the pointer up through its parents, that has any. Only receivers that are enabled on a shown
// object hear anything; one that is hidden in the middle of a press forgets it.
// Depends on: engine/core/math.h.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine::ui {

struct PointerEvent {
    Vec2 position{0, 0};  // window pixels, y down
    Vec2 delta{0, 0};     // movement since the previous frame, window pixels
    // Where the pointer lies in the receiving element's rectangle, in the element's reference
    // pixels from its bottom-left corner (outside the rectangle: below 0 or beyond `size`).
    Vec2 local{0, 0};
    Vec2 size{0, 0};  // the element's rectangle, reference pixels
};

class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;

    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}

    // Whether the pointer is over the element now, and whether a press on it is still held; both
    // false once the element missed the latest pass of the pointer (it was hidden).
    bool pointerInside() const { return m_inside && m_seenPass == latestPass(); }
    bool pointerPressed() const { return m_pressed && m_seenPass == latestPass(); }

private:
    friend class PointerDispatcher;
    static uint64_t latestPass();
    bool m_inside = false;
    bool m_pressed = false;
    uint64_t m_seenPass = 0;  // the dispatcher pass that last saw this receiver shown
};

}  // namespace engine::ui
