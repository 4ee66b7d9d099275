// subtitles.h: the line of text that goes with the spoken warning playing now.
//
// A voice that starts playing puts its words up for as long as it lasts; when it stops early (its
// object hidden) it takes them down again, and a newer voice replaces an older one's line. Times
// are the engine's unscaled seconds, so subtitles run on through a pause like the voices do. A
// scene shows the line with a SubtitleLabel (subtitle_label.h).
// Depends on: engine/core/wake_signal.h (of() needs engine/core/engine.h).
#pragma once

#include <string>

#include "engine/core/wake_signal.h"

namespace engine {
class Engine;
}

namespace engine::audio {

class Subtitles {
public:
    // The subtitles of `engine`, attached as a service on first use.
    static Subtitles& of(Engine& engine);

    // Shows `text` from unscaled time `now` for `seconds`, on behalf of `owner` (any address that
    // identifies the speaker), replacing the line shown before.
    void show(std::string text, double now, double seconds, const void* owner);
    // Takes the line down if `owner` put it up; otherwise leaves it.
    void clear(const void* owner);

    // The line at unscaled time `now`, or "" when none is up, it has run out, or subtitles are
    // switched off (the player's setting; the voices still speak).
    std::string current(double now) const;
    // Goes up at every show and every clear that took a line down; with until(), what a reader
    // needs to know that the line it shows is still the current one.
    unsigned revision() const { return m_revision; }
    // Raised with every change of revision(): a label with no line up sleeps on it.
    WakeSignal& changed() { return m_changed; }
    // When the line put up last runs out.
    double until() const { return m_until; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) {
        if (on == m_enabled) return;
        m_enabled = on;
        changedNow();  // a shown line goes or comes back at once
    }

private:
    // Every change is a new revision and wakes whoever sleeps on the subtitles.
    void changedNow() {
        ++m_revision;
        m_changed.raise();
    }

    std::string m_text;
    double m_until = 0;
    const void* m_owner = nullptr;
    unsigned m_revision = 0;
    WakeSignal m_changed;
    bool m_enabled = true;
};

}  // namespace engine::audio
