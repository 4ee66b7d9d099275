/*
 * Hands each message to the open captures and, unless one of them mutes it, to standard error. A
 * LogCapture puts its own address on a shared list when it is made and takes it off when it ends,
 * so captures() must name only living objects.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> open;
    return open;
}
}  // namespace

void logMessage(std::string_view message) {
    bool muted = false;
    for (LogCapture* c : captures()) {
        c->m_lines.emplace_back(message);
        muted = muted || c->m_mute;
    }
    if (!muted) {
        // The view need not end in a null character, so its length goes in as the precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
}

LogCapture::LogCapture(bool muteStderr) : m_mute(muteStderr) { captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& open = captures();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

int LogCapture::count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

}  // namespace engine
