// frame_pacer.cpp: spacing frame starts by the refresh period, or by the idle period.
#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine::platform {

FramePacer::FramePacer(double refreshHz) : m_period(1.0 / (refreshHz > 0 ? refreshHz : DefaultRefreshHz)) {}

double FramePacer::waitAfterFrame(double now, bool idle) {
    if (!m_started) {
        m_started = true;
        m_lastStart = now;
        return 0;
    }
    const double next = m_lastStart + (idle ? std::max(IdleSeconds, m_period) : m_period);
    m_lastStart = std::max(next, now);
    return std::max(0.0, next - now);
}

}  // namespace engine::platform
