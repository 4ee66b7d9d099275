// settings_store.h: the player's persistent key-value settings.
//
// The store keeps integers and strings by key; a key holds one kind. A missing integer reads 0 and
// a missing string reads "". An integer read from a string key is the string's number when the
// whole string is one ("7", "-3"); any other string reads 0, with one log line per key, so a
// damaged value never turns into 0 unnoticed. An integer key read as a string reads "".
// Writes change memory only; flush() writes the whole store to <folder>/settings.json atomically
// (temporary file, fsync, rename, fsync of the folder), so a crash leaves the old or the new file,
// never a torn one. The engine flushes on quit; writers of the player's progress flush at once.
//
// A file that cannot be read, is not JSON, is truncated or holds something other than an object
// of integers and strings is never thrown away: it is moved aside as settings.json.corrupt (or
// .corrupt.N), the readable keys are kept, and the game starts from defaults for the rest, with a
// log line that says so. A folder that cannot be written is reported once; the game then goes on
// with the settings in memory. A file larger than 1 MiB is refused unread and kept aside the same
// way. When it starts, a store removes the temporary files its own writes leave behind when they
// are killed half way (settings.json.tmp-<pid> of a process that is gone), and nothing else.
// Depends on: log.h, file_io.h, wake_signal.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/wake_signal.h"

namespace engine {

class SettingsStore {
public:
    using Entry = std::variant<int32_t, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    // A store in memory only: flush() does nothing and succeeds.
    SettingsStore() = default;
    // A store kept in `folder`; loads settings.json from it now if it exists.
    explicit SettingsStore(std::filesystem::path folder);

    int32_t getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string value);
    bool hasKey(std::string_view key) const;
    const Entries& entries() const { return m_entries; }
    // Counts the changes of any value, so that a reader can tell cheaply whether anything changed
    // since it last looked.
    uint64_t revision() const { return m_revision; }
    // Raised with every change that revision() counts: components that wait for a setting sleep on it.
    WakeSignal& changed() { return m_changed; }

    // Writes the store if it changed since the last successful write. False when it could not be
    // written (reported once per store); the values stay in memory.
    bool flush();

    bool persistent() const { return !m_folder.empty() && !m_memoryOnly; }
    std::filesystem::path file() const { return m_folder / "settings.json"; }

private:
    void load();
    void removeStaleTemporaries();
    bool keepAside(const std::string& why, bool move);

    std::filesystem::path m_folder;
    Entries m_entries;
    mutable std::set<std::string, std::less<>> m_reportedKeys;  // string keys already logged as no integer
    uint64_t m_revision = 0;
    WakeSignal m_changed;
    bool m_dirty = false;
    bool m_memoryOnly = false;     // persistence switched off to protect a file we could not move aside
    bool m_reportedWrite = false;  // the unwritable folder has been reported
};

// What a settings file's text holds: the entries that are 32-bit integers or strings, the keys
// whose values are neither, or the problem that makes the whole text unusable.
struct SettingsText {
    SettingsStore::Entries entries;
    std::string badKeys;  // "\"a\", \"b\"", or ""
    std::string problem;  // "is empty", "is not valid JSON (it may be truncated)", ...; "" when readable
};
SettingsText readSettingsText(const std::string& text);

}  // namespace engine
