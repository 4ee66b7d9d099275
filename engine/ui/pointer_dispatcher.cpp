// pointer_dispatcher.cpp: hover, press, drag and release of the one pointer.
#include "engine/ui/pointer_dispatcher.h"

#include <algorithm>
#include <atomic>

#include "engine/core/scene_object.h"
#include "engine/ui/pointer_receiver.h"

namespace engine::ui {

namespace {

// Numbers the passes of every dispatcher, so that a receiver can tell whether it was seen shown
// in the pass just before.
std::atomic<uint64_t> g_passes{0};

}  // namespace

uint64_t PointerReceiver::latestPass() { return g_passes.load(); }

PointerDispatcher::Pointer PointerDispatcher::read(const PointerInput& input) {
    Pointer p;
    const bool mousePressHeld = m_source == Source::Mouse && m_down;
    if (m_source == Source::Touch) {
        const auto it = std::find_if(input.touches.begin(), input.touches.end(),
                                     [&](const PointerInput::TouchPoint& t) { return t.id == m_touchId; });
        if (it != input.touches.end()) {
            p = {true, true, it->position};
        } else {  // lifted: released where it was last seen
            p = {false, false, m_last};
            m_source = Source::None;
        }
    } else if (!mousePressHeld && !input.touches.empty() && m_touchesBefore == 0) {
        m_source = Source::Touch;
        m_touchId = input.touches.front().id;
        p = {true, true, input.touches.front().position};
    } else if (input.hasMouse) {
        m_source = Source::Mouse;
        p = {true, input.down, input.position};
    } else {
        m_source = Source::None;
        p = {false, false, m_last};
    }
    m_touchesBefore = input.touches.size();
    return p;
}

PointerEvent PointerDispatcher::eventFor(const LaidOutElement& e, Vec2 position, Vec2 delta) const {
    PointerEvent ev;
    ev.position = position;
    ev.delta = delta;
    ev.size = e.size();
    if (const auto local = e.toWindow.inverseApply(position)) ev.local = *local - e.rectMin;
    return ev;
}

void PointerDispatcher::handle(const std::vector<LaidOutElement>& elements, const PointerInput& input) {
    const uint64_t pass = ++g_passes;

    // The receivers of the shown elements. One that was not seen in the previous pass has been
    // hidden (or is new) since: it forgets any hover or press.
    std::vector<Bound> bound;
    for (size_t i = 0; i < elements.size(); ++i) {
        for (const auto& c : elements[i].object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            auto* r = dynamic_cast<PointerReceiver*>(c.get());
            if (!r) continue;
            if (r->m_seenPass != m_lastPass) r->m_inside = r->m_pressed = false;
            r->m_seenPass = pass;
            bound.push_back({r, static_cast<int>(i)});
        }
    }
    // A callback may hide or disable what comes after it in this same pass.
    auto alive = [](const Bound& b) { return dynamic_cast<const Component*>(b.receiver)->isActiveAndEnabled(); };

    const Pointer p = read(input);
    const Vec2 delta = p.position - m_last;
    // A lifted finger is still where it was last seen for its release.
    const int hit = p.present || m_down ? topmostAt(elements, p.position) : -1;
    std::vector<char> chain(elements.size(), 0);  // the hit element and its parents
    for (int i = hit; i >= 0; i = elements[static_cast<size_t>(i)].parent) chain[static_cast<size_t>(i)] = 1;
    auto event = [&](const Bound& b) { return eventFor(elements[static_cast<size_t>(b.element)], p.position, delta); };

    auto hover = [&](const std::vector<char>& over) {
        for (auto it = bound.rbegin(); it != bound.rend(); ++it) {  // innermost first
            if (it->receiver->m_inside && !over[static_cast<size_t>(it->element)]) {
                it->receiver->m_inside = false;
                if (alive(*it)) it->receiver->onPointerExit(event(*it));
            }
        }
        for (const Bound& b : bound) {  // outermost first
            if (!b.receiver->m_inside && over[static_cast<size_t>(b.element)] && alive(b)) {
                b.receiver->m_inside = true;
                b.receiver->onPointerEnter(event(b));
            }
        }
    };

    if (p.present) hover(chain);
    if (p.down && !m_down) {
        // The press goes to the nearest element, from the hit one outwards, that has receivers.
        int target = -1;
        for (int i = hit; i >= 0 && target < 0; i = elements[static_cast<size_t>(i)].parent) {
            for (const Bound& b : bound) {
                if (b.element == i) target = i;
            }
        }
        for (const Bound& b : bound) {
            if (b.element == target && alive(b)) {
                b.receiver->m_pressed = true;
                b.receiver->onPointerDown(event(b));
            }
        }
    } else if (p.down && m_down) {
        if (delta != Vec2{0, 0}) {
            for (const Bound& b : bound) {
                if (b.receiver->m_pressed && alive(b)) b.receiver->onDrag(event(b));
            }
        }
    } else if (!p.down && m_down) {
        for (const Bound& b : bound) {
            if (!b.receiver->m_pressed) continue;
            b.receiver->m_pressed = false;
            if (chain[static_cast<size_t>(b.element)] && alive(b)) b.receiver->onPointerClick(event(b));
        }
    }
    if (!p.present) hover(std::vector<char>(elements.size(), 0));

    m_down = p.down;
    m_last = p.position;
    m_lastPass = pass;
}

}  // namespace engine::ui
