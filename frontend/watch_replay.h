// watch_replay.h: the "Watch the replay" button of the end panels.
//
// Where the game keeps replays (a play in the window), the engine carries a ReplayViewer service;
// once the mission that just ended has been written as a replay, the button shows on the end
// panel and plays it back. Headless runs have no viewer, so the button stays hidden there.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"

namespace frontend {

// Plays back the replay of the mission that just ended (attached by the play command).
class ReplayViewer {
public:
    virtual ~ReplayViewer() = default;
    // Whether the mission of the active scene has been written as a replay.
    virtual bool ready() const = 0;
    // Plays that replay back.
    virtual void watch() = 0;
};

// On an end panel: shows `button` while there is a replay to watch.
class WatchReplay : public engine::Component {
public:
    engine::SceneObject* button = nullptr;

    // The button's press.
    void Watch();

protected:
    void update() override;
};

}  // namespace frontend
