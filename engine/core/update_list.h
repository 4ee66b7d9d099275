// update_list.h: the components that get one of the per-frame calls (update or late update).
//
// The list keeps the order in which the components joined it. A component that sleeps leaves it
// and, when woken, goes back to its own place, as if it had stayed: while a pass is under way, one
// that rejoins after the component being called still gets its call in that pass, and one that
// rejoins before it waits for the next pass, as it would have.
// Depends on: component.h.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class UpdateList {
public:
    // Which of the component's two places this list keeps: 0 for updates, 1 for late updates.
    explicit UpdateList(int which) : m_which(which) {}

    // Adds `c` after every component in the list.
    void append(Component& c) {
        c.m_listOrder[m_which] = ++m_joined;
        m_items.push_back(&c);
    }
    // Puts `c` back at its place (it left the list since it was appended).
    void rejoin(Component& c) {
        if (m_cursor != kNoPass) {
            const Component* current = m_items[m_cursor];
            if (!current || order(c) < order(*current)) {
                m_waiting.push_back(&c);
                return;
            }
            insert(c, m_cursor + 1);
            return;
        }
        insert(c, 0);
    }
    // Calls visit(c) for every component in order; when it returns false, c leaves the list.
    // Components may leave, join or rejoin the list during the pass.
    template <class Visit>
    void pass(Visit&& visit) {
        if (m_items.empty()) return;  // nobody to call
        bool left = false;
        for (m_cursor = 0; m_cursor < m_items.size(); ++m_cursor) {
            Component* c = m_items[m_cursor];
            if (!c) {
                left = true;
            } else if (!visit(*c)) {
                m_items[m_cursor] = nullptr;
                left = true;
            }
        }
        m_cursor = kNoPass;
        if (left) std::erase(m_items, nullptr);
        for (Component* c : m_waiting) insert(*c, 0);
        m_waiting.clear();
    }
    // During a pass, whether `c` (in the list or not) has its place before the component being
    // called: an update of it in this pass is over, or would have been.
    bool passing() const { return m_cursor != kNoPass; }
    bool passedPlaceOf(const Component& c) const {
        const Component* current = m_items[m_cursor];
        return current && order(c) < order(*current);
    }
    // Not during a pass.
    template <class Pred>
    void eraseIf(Pred pred) {
        std::erase_if(m_items, [&](Component* c) { return c && pred(c); });
    }

private:
    static constexpr size_t kNoPass = SIZE_MAX;

    uint64_t order(const Component& c) const { return c.m_listOrder[m_which]; }
    // Inserts by order among the items from `from` on, which hold no gaps.
    void insert(Component& c, size_t from) {
        const auto at =
            std::upper_bound(m_items.begin() + static_cast<std::ptrdiff_t>(from), m_items.end(), &c,
                             [this](const Component* a, const Component* b) { return order(*a) < order(*b); });
        m_items.insert(at, &c);
    }

    int m_which;
    std::vector<Component*> m_items;
    std::vector<Component*> m_waiting;  // rejoined during a pass, before its cursor
    size_t m_cursor = kNoPass;
    uint64_t m_joined = 0;
};

}  // namespace engine
