/*
 * Holds settings in a map in memory and mirrors them to one JSON file. Construction clears
 * abandoned temporary files, then load() passes the file's text through readSettingsText() and
 * gives what it cannot use to keepAside(). A setter that changes the map marks it dirty, bumps the
 * revision and raises the signal; the disk waits for flush(), which writes a temporary file and
 * renames it over the old one. When a damaged file cannot be kept aside, m_memoryOnly makes
 * flush() refuse to write, so that file survives.
 */
#include "engine/core/settings_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// flush() builds its temporary name from this prefix and temporaryOwner() recognises it by the
// same one, so the two must stay in step.
constexpr const char* kTemporaryPrefix = "settings.json.tmp-";

// The process id of a temporary file of ours ("settings.json.tmp-<pid>"), or 0 for any other name.
pid_t temporaryOwner(const std::string& name) {
    const std::string prefix = kTemporaryPrefix;
    // At least one and at most nine digits may follow the prefix: 999999999 still fits a 32-bit
    // pid_t, so the sum below cannot overflow.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 || name.rfind(prefix, 0) != 0) return 0;
    pid_t pid = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

}  // namespace

SettingsStore::SettingsStore(fs::path folder) : m_folder(std::move(folder)) {
    removeStaleTemporaries();
    load();
}

void SettingsStore::removeStaleTemporaries() {
    std::error_code ec;
    // A folder that is missing or cannot be listed sets ec, and the loop ends without removing
    // anything.
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = temporaryOwner(it->path().filename().string());
        // Only regular files of that name whose writer is gone: another game running at the same
        // time may be writing its own.
        if (owner <= 0 || owner == ::getpid() || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves
        // it gone; EPERM, for example, means it runs under another user, so its file stays.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        if (::unlink(it->path().c_str()) == 0) {
            logMessage("removed " + it->path().string() + ", left behind by a settings write that did not finish");
        }
    }
}

int32_t SettingsStore::getInt(std::string_view key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return 0;
    if (const int32_t* v = std::get_if<int32_t>(&it->second)) return *v;
    // An integer that was written as a string: its number when the whole string is one.
    const std::string& text = std::get<std::string>(it->second);
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "12abc" stops early with ptr before end, and "3000000000"
    // is out of range, so both fall through to the log line and read as 0.
    if (!text.empty() && ec == std::errc() && ptr == end) return number;
    // insert() reports true only the first time, which gives one line per key. Setting the key
    // erases it from the set, so a new bad value is logged again.
    if (m_reportedKeys.insert(std::string(key)).second) {
        logMessage("setting \"" + std::string(key) + "\" holds \"" + text +
                   "\", which is not a whole 32-bit number; it reads as 0");
    }
    return 0;
}

std::string SettingsStore::getString(std::string_view key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void SettingsStore::setInt(std::string_view key, int32_t value) {
    m_reportedKeys.erase(std::string(key));
    auto [it, added] = m_entries.try_emplace(std::string(key), Entry(value));
    // A key just added already holds the value but is still a change, so only an existing equal
    // entry returns here. An entry that held a string, even "7", differs from the integer 7 and is
    // replaced.
    if (!added && it->second == Entry(value)) return;  // unchanged: nothing new to write
    it->second = Entry(value);
    m_dirty = true;
    ++m_revision;
    m_changed.raise();
}

void SettingsStore::setString(std::string_view key, std::string value) {
    m_reportedKeys.erase(std::string(key));
    m_entries.insert_or_assign(std::string(key), Entry(std::move(value)));
    m_dirty = true;
    ++m_revision;
    m_changed.raise();
}

bool SettingsStore::hasKey(std::string_view key) const { return m_entries.find(key) != m_entries.end(); }

// Moves the file away when none of it is usable, or copies it when its good entries stay in use.
// Returns false when neither worked; persistence is then off for this store.
bool SettingsStore::keepAside(const std::string& why, bool move) {
    const fs::path from = file();
    fs::path to = from;
    to += ".corrupt";
    std::error_code ec;
    // Tries .corrupt, then .corrupt.1, .corrupt.2 and so on until a name is free, so earlier kept
    // files are not overwritten. exists() follows links, so a dangling link needs the second test
    // to count as taken.
    for (int n = 1; fs::exists(to, ec) || fs::is_symlink(to, ec); ++n) {
        to = from;
        to += ".corrupt." + std::to_string(n);
    }
    if (move) {
        fs::rename(from, to, ec);
    } else {
        fs::copy_file(from, to, ec);
    }
    if (ec) {
        m_memoryOnly = true;
        logMessage("settings file " + from.string() + " " + why + "; it could not be kept aside as " + to.string() +
                   " (" + ec.message() + "), so it is left untouched and settings stay in memory this session");
        return false;
    }
    logMessage("settings file " + from.string() + " " + why + "; kept it as " + to.string() +
               (move ? " and started from defaults" : ""));
    return true;
}

void SettingsStore::load() {
    const fs::path path = file();
    std::error_code ec;
    // A dangling link is not the same as no file: it goes on to the checks below instead of
    // passing for a first start.
    if (!fs::exists(path, ec) && !fs::is_symlink(path, ec)) return;

    if (fs::is_directory(path, ec)) {
        keepAside("is a folder, not a file", true);
        return;
    }
    std::string text;
    if (const std::string problem = readFileLimited(path, kMaxFileBytes, text); !problem.empty()) {
        keepAside(problem, true);
        return;
    }
    const SettingsText read = readSettingsText(text);
    if (!read.problem.empty()) {
        keepAside(read.problem, true);
        return;
    }
    m_entries = read.entries;
    ++m_revision;
    m_changed.raise();
    const std::string& badKeys = read.badKeys;
    if (!badKeys.empty()) {
        // Copied, not moved, and before the store is marked dirty: the next flush replaces the
        // original, and the bad values then live on only in the copy. If the copy failed,
        // m_memoryOnly stops that flush.
        keepAside("has values that are neither 32-bit integers nor strings (" + badKeys +
                      "); those keys start from defaults, the others were kept",
                  false);
        m_dirty = true;  // the next flush writes the repaired file
    }
}

SettingsText readSettingsText(const std::string& text) {
    SettingsText read;
    // With exceptions switched off, a syntax error gives a discarded value instead of throwing.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        read.problem = text.empty() ? "is empty" : "is not valid JSON (it may be truncated)";
        return read;
    }
    if (!doc.is_object()) {
        read.problem = "does not hold a JSON object of settings";
        return read;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const json& v = it.value();
        // Whole numbers of 0 or more are held unsigned: one of 2^63 or more must not wrap.
        const bool fits = v.is_number_unsigned()
                              ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                              : v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (v.is_string()) {
            read.entries.insert_or_assign(it.key(), SettingsStore::Entry(v.get<std::string>()));
        } else if (fits) {
            read.entries.insert_or_assign(it.key(), SettingsStore::Entry(static_cast<int32_t>(v.get<int64_t>())));
        } else {
            read.badKeys += (read.badKeys.empty() ? "\"" : ", \"") + it.key() + "\"";
        }
    }
    return read;
}

namespace {
// Writes all of `data` to a new file and syncs it. Returns 0 or an errno value.
int writeSynced(const fs::path& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    size_t done = 0;
    while (done < data.size()) {
        // write() may take only part of the data, so the loop goes on from `done` until all of it
        // is written.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close() may overwrite errno.
            const int err = errno;
            ::close(fd);
            return err;
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before flush() renames the file into place; otherwise a crash could
    // leave the final name on incomplete contents.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return err;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

// Makes the rename itself last through a crash. Errors are ignored, since the new file is already
// in place by then.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool SettingsStore::flush() {
    // Nothing to write counts as success, even in a store whose persistence is off; only unsaved
    // changes make that one return false.
    if (m_folder.empty() || !m_dirty) return true;
    if (m_memoryOnly) return false;

    json doc = json::object();
    for (const auto& [key, value] : m_entries) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            doc[key] = *i;
        } else {
            doc[key] = std::get<std::string>(value);
        }
    }
    const std::string data = doc.dump(2) + "\n";

    std::error_code ec;
    fs::create_directories(m_folder, ec);
    // In the same folder as the target, so the rename stays within one file system and replaces
    // the old file in one step. The process id keeps two running games from writing to one
    // temporary file.
    const fs::path tmp = m_folder / (kTemporaryPrefix + std::to_string(::getpid()));
    int err = ec ? ec.value() : writeSynced(tmp, data);
    if (err == 0 && std::rename(tmp.c_str(), file().c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        // Only the log line is limited to once. m_dirty stays set on failure, so every later
        // flush() tries the write again.
        if (!m_reportedWrite) {
            m_reportedWrite = true;
            logMessage("cannot save settings in " + m_folder.string() + " (" + std::strerror(err) +
                       "); they are kept in memory for this session");
        }
        return false;
    }
    syncFolder(m_folder);
    m_dirty = false;
    return true;
}

}  // namespace engine
