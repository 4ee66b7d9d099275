// replay_viewer.h: "Watch the replay" in the game's window: the replay that the recorder wrote of
// the mission just ended, played by `fission run REPLAY --window` in a window of its own, while the
// game waits on its end panel.
// Depends on: replay_recorder.h, frontend/watch_replay.h.
#pragma once

#include <sys/types.h>

#include <vector>

#include "app/scenario/replay_recorder.h"
#include "frontend/watch_replay.h"

namespace app {

class SpawnedReplayViewer : public frontend::ReplayViewer {
public:
    explicit SpawnedReplayViewer(const ReplayRecorder& recorder) : m_recorder(recorder) {}
    ~SpawnedReplayViewer() override;
    SpawnedReplayViewer(const SpawnedReplayViewer&) = delete;
    SpawnedReplayViewer& operator=(const SpawnedReplayViewer&) = delete;

    bool ready() const override { return m_recorder.replayWritten(); }
    void watch() override;

private:
    void reap(int options);

    const ReplayRecorder& m_recorder;
    std::vector<pid_t> m_children;  // replays playing, waited for once they end
};

}  // namespace app
