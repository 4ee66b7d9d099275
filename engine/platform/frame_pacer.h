// frame_pacer.h: how long the window waits between frames.
//
// Where vsync holds, the buffer swap already waits for the display and a frame is never early.
// Where it does not (a virtual display, some drivers), frames would follow each other as fast as
// they can be drawn; the pacer spaces their starts by one refresh period of the display instead.
// While the game idles (paused behind a menu, or without focus) it spaces them by IdleSeconds. A
// frame that runs late is not made up for: the next one is spaced from when it really starts.
// Depends on: nothing.
#pragma once

namespace engine::platform {

class FramePacer {
public:
    static constexpr double IdleSeconds = 0.2;  // five frames a second while idle
    static constexpr double DefaultRefreshHz = 60;

    // `refreshHz` is the display's refresh rate; 0 or less (unknown) is taken as DefaultRefreshHz.
    explicit FramePacer(double refreshHz);

    // Called when a frame has ended at `now` (seconds on any steady clock): the seconds to wait
    // before the next frame starts. The first call sets the start and returns 0.
    double waitAfterFrame(double now, bool idle);

    double period() const { return m_period; }

private:
    double m_period;
    double m_lastStart = 0;
    bool m_started = false;
};

}  // namespace engine::platform
