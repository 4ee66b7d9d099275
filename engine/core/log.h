// log.h: the engine's log of plain messages.
//
// A message is one line of text. Every message goes to standard error and to the capture sinks that
// are alive (tests open a LogCapture to read what was logged and, when the message is expected, to
// keep it off standard error). There are no levels: a message says what happened in its own words.
// Depends on: nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one message: to stderr (unless a muting capture is open) and to every open capture.
void logMessage(std::string_view message);

// Collects the messages logged while it lives. Captures nest; the innermost muting one keeps
// messages off stderr. Not thread-safe: the engine logs from its game thread only.
class LogCapture {
public:
    explicit LogCapture(bool muteStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    // True when some captured line contains the fragment.
    bool contains(std::string_view fragment) const;
    // Number of captured lines that contain the fragment.
    int count(std::string_view fragment) const;
    void clear() { m_lines.clear(); }

private:
    friend void logMessage(std::string_view);
    std::vector<std::string> m_lines;
    bool m_mute;
};

}  // namespace engine
