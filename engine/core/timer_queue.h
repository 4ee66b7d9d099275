// timer_queue.h: repeating timers on game time.
//
// A repeating timer calls one operation of one component: the k-th call (k = 0, 1, ...) is due at
// start + delay + k * interval, computed afresh for every call so that nothing drifts. Due times
// are compared in whole microseconds, so calls that are due at the same moment are recognised as
// such and run in the order their timers were registered. run() fires every call due up to "now"
// (several calls of one timer after a long frame) and stops as soon as the time scale drops to 0
// in one of them; the rest wait until game time runs again.
// The waiting calls are kept sorted, the next one last: a frame in which nothing is due costs one
// comparison, and a call re-queues its timer by moving the calls due sooner one place along.
// Depends on: nothing but the standard library.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

class TimerQueue {
public:
    // Registers a timer owned by `owner` (for cancellation; may be null). `interval` must be
    // positive; a non-positive interval is logged and the timer is not registered.
    void add(const Component* owner, std::string name, std::function<void()> call, double start, double delay,
             double interval);
    // The same for a call of `target`: `call(*target)` (an operation of its type, kept by the type).
    void add(Component& target, std::string name, const std::function<void(Component&)>& call, double start,
             double delay, double interval);
    // Cancels every timer of `owner`.
    void cancel(const Component* owner);
    bool isInvoking(const Component* owner, const std::string& name) const;
    int liveCount() const;
    // The live timers whose next call is due at or before `now`: after run(now) there are none
    // unless the time scale dropped to 0 in one of its calls (the long soak checks this).
    int overdue(double now) const;

    // Whether some call is due at or before `now`: run(now) would fire something.
    bool anyDue(double now) const { return !m_queue.empty() && m_queue.back().ticks <= toTicks(now); }
    // Fires the calls due at or before `now` in due order (registration order on ties), as long as
    // `keepGoing()` returns true before each call.
    template <class KeepGoing>
    void run(double now, const KeepGoing& keepGoing) {
        const int64_t nowTicks = toTicks(now);
        while (!m_queue.empty() && m_queue.back().ticks <= nowTicks) {
            if (!fireNext(keepGoing)) break;
        }
        if (m_dead > 64 && m_dead * 2 > static_cast<int>(m_timers.size())) compact();
    }

    // Whole microseconds, rounded half away from zero as std::llround rounds, inline: every frame
    // and every call rounds a time. Below 2^52 microseconds (143 years) the fraction x - trunc(x)
    // is exact, so the comparison with a half decides as llround does; beyond that every double
    // is whole already, and what is not finite or too large is left to llround.
    static int64_t toTicks(double seconds) {
        const double x = seconds * 1e6;
        if (!(std::fabs(x) < 0x1p52)) return std::llround(x);
        const auto whole = static_cast<int64_t>(x);
        const double fraction = x - static_cast<double>(whole);
        return whole + static_cast<int64_t>(fraction >= 0.5) - static_cast<int64_t>(fraction <= -0.5);
    }

private:
    struct Timer {
        const Component* owner;
        std::string name;
        std::function<void()> call;                         // when target is null
        const std::function<void(Component&)>* targetCall;  // called on target otherwise
        Component* target;
        double start, delay, interval;
        int64_t calls = 0;
        bool alive = true;
    };
    struct Due {
        int64_t ticks;
        uint64_t seq;
        size_t slot;
    };
    static bool later(const Due& a, const Due& b) { return a.ticks != b.ticks ? a.ticks > b.ticks : a.seq > b.seq; }
    int64_t dueTicks(const Timer& t) const {
        return toTicks(t.start + t.delay + static_cast<double>(t.calls) * t.interval);
    }
    void enqueue(std::unique_ptr<Timer> timer);
    // Takes the next call (due) off: a dead timer's is dropped; a live one, if keepGoing() allows,
    // is re-queued for its timer's following call and made. False when keepGoing() stopped it.
    template <class KeepGoing>
    bool fireNext(const KeepGoing& keepGoing) {
        const Due due = m_queue.back();
        Timer& t = *m_timers[due.slot];
        if (!t.alive) {
            m_queue.pop_back();
            return true;
        }
        if (!keepGoing()) return false;
        // Re-queue before calling: the timer keeps its registration number for later ties.
        ++t.calls;
        requeueNext({dueTicks(t), due.seq, due.slot});
        call(t);
        return true;
    }
    static void call(Timer& t);
    void push(const Due& due);
    // Replaces the next call (back()) by `due`, put at its place in the order.
    void requeueNext(const Due& due);
    void compact();

    // Timers stay at one address while they live, so a call may register or cancel timers.
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<Due> m_queue;  // the waiting calls, latest first: the next one is back()
    uint64_t m_nextSeq = 0;
    int m_dead = 0;
};

}  // namespace engine
