// localization.h: the text of a key in the current language.
//
// Every text the player sees comes from a string table: one UTF-8 JSON object per language,
// <folder>/<code>.json, mapping text keys (case-sensitive identifiers such as "ReactorTemp") to
// texts. The languages are "en", "ru", "de" and "fr"; English is the fallback. A table is read the
// first time its language is used. A key the current table lacks gives the key itself and is
// logged once; a table that is missing or broken is logged with its file name and English is used
// in its place. A table larger than 4 MiB is refused unread, as a broken one.
// Depends on: log.h, file_io.h, wake_signal.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/wake_signal.h"

namespace engine {

class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    static constexpr size_t kMaxTableBytes = size_t{4} << 20;

    // Tables in `folder` (normally dataDir()/assets/lang). The current language starts as "en".
    explicit Localization(std::filesystem::path folder);

    // Switches to a culture code; an unknown code is logged and changes nothing. Returns whether
    // the language is now `code`.
    bool setLanguage(std::string_view code);
    const std::string& language() const { return m_language; }
    // Goes up whenever the language changes: a reader that keeps it can tell a change without
    // comparing languages.
    uint64_t revision() const { return m_revision; }
    // Raised with every change that revision() counts: components whose words wait only for the
    // language sleep on it.
    WakeSignal& changed() { return m_changed; }

    // The text of `key` in the current language, or `key` itself when the table lacks it.
    std::string text(std::string_view key);

    static bool isKnownLanguage(std::string_view code);

    // Reads a table's JSON text into `table`. Returns "" or the problem ("is not valid JSON");
    // on a problem the table is left empty.
    static std::string parseTable(const std::string& text, Table& table);

private:
    const Table& table(const std::string& code);

    std::filesystem::path m_folder;
    std::string m_language = "en";
    uint64_t m_revision = 0;
    WakeSignal m_changed;
    std::map<std::string, Table> m_tables;
    std::set<std::string> m_reportedKeys;
};

}  // namespace engine
