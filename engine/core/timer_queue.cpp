#include "engine/core/timer_queue.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void TimerQueue::add(const Component* owner, std::string name, std::function<void()> call, double start, double delay,
                     double interval) {
    enqueue(std::make_unique<Timer>(
        Timer{owner, std::move(name), std::move(call), nullptr, nullptr, start, delay, interval}));
}

void TimerQueue::add(Component& target, std::string name, const std::function<void(Component&)>& call, double start,
                     double delay, double interval) {
    enqueue(std::make_unique<Timer>(Timer{&target, std::move(name), {}, &call, &target, start, delay, interval}));
}

void TimerQueue::enqueue(std::unique_ptr<Timer> timer) {
    if (!(timer->interval > 0)) {
        logMessage("repeating timer \"" + timer->name + "\" needs a positive interval; not registered");
        return;
    }
    const size_t slot = m_timers.size();
    const int64_t ticks = dueTicks(*timer);
    m_timers.push_back(std::move(timer));
    push({ticks, m_nextSeq++, slot});
}

void TimerQueue::push(const Due& due) {
    // Latest first: the new call goes after every call due later and before every call due sooner.
    m_queue.insert(std::upper_bound(m_queue.begin(), m_queue.end(), due, later), due);
}

void TimerQueue::requeueNext(const Due& due) {
    // The next call's place (back()) is free: the calls due sooner than `due` move one place
    // towards the back, and `due` takes the place behind the last call due later. A timer's next
    // call is mostly among the soonest, so few calls move.
    size_t i = m_queue.size() - 1;
    while (i > 0 && later(due, m_queue[i - 1])) {
        m_queue[i] = m_queue[i - 1];
        --i;
    }
    m_queue[i] = due;
}

void TimerQueue::cancel(const Component* owner) {
    for (auto& t : m_timers) {
        if (t->alive && t->owner == owner) {
            t->alive = false;
            ++m_dead;
        }
    }
}

bool TimerQueue::isInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const auto& t) { return t->alive && t->owner == owner && t->name == name; });
}

int TimerQueue::liveCount() const { return static_cast<int>(m_timers.size()) - m_dead; }

int TimerQueue::overdue(double now) const {
    const int64_t nowTicks = toTicks(now);
    return static_cast<int>(std::count_if(m_timers.begin(), m_timers.end(), [&](const std::unique_ptr<Timer>& t) {
        return t->alive && dueTicks(*t) <= nowTicks;
    }));
}

void TimerQueue::call(Timer& t) {
    if (t.target)
        (*t.targetCall)(*t.target);
    else
        t.call();
}

void TimerQueue::compact() {
    std::vector<size_t> newSlot(m_timers.size(), SIZE_MAX);
    std::vector<std::unique_ptr<Timer>> kept;
    for (size_t i = 0; i < m_timers.size(); ++i) {
        if (!m_timers[i]->alive) continue;
        newSlot[i] = kept.size();
        kept.push_back(std::move(m_timers[i]));
    }
    std::vector<Due> queue;
    for (const Due& d : m_queue) {
        if (newSlot[d.slot] != SIZE_MAX) queue.push_back({d.ticks, d.seq, newSlot[d.slot]});
    }
    m_timers = std::move(kept);
    m_queue = std::move(queue);  // still in order: only gaps were closed
    m_dead = 0;
}

}  // namespace engine
