/*
 * Finds the text of a key in the current language, reading each string table on first use. text()
 * asks table() for the current table; table() reads the file, has parseTable() fill a Table and
 * stores the result, even a fallback, so a bad file is read and logged once. setLanguage() loads
 * nothing and only changes which table later lookups use.
 */
#include "engine/core/localization.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 4> kLanguages = {"en", "ru", "de", "fr"};
}

Localization::Localization(std::filesystem::path folder) : m_folder(std::move(folder)) {}

bool Localization::isKnownLanguage(std::string_view code) {
    for (auto l : kLanguages) {
        if (l == code) return true;
    }
    return false;
}

bool Localization::setLanguage(std::string_view code) {
    if (!isKnownLanguage(code)) {
        logMessage("unknown language \"" + std::string(code) + "\"; the language stays \"" + m_language + "\"");
        return false;
    }
    if (code != m_language) {
        m_language = std::string(code);
        // The name and the count both change before the signal is raised, so whoever it wakes
        // already finds the new language.
        ++m_revision;
        m_changed.raise();
    }
    return true;
}

const Localization::Table& Localization::table(const std::string& code) {
    if (auto it = m_tables.find(code); it != m_tables.end()) return it->second;

    const std::filesystem::path file = m_folder / (code + ".json");
    Table table;
    std::string text;
    std::string problem = readFileLimited(file, kMaxTableBytes, text);
    // Only the start of the message is swapped: "cannot be read" plus some detail becomes "cannot
    // be opened" plus the same detail.
    if (const std::string unread = "cannot be read"; problem.rfind(unread, 0) == 0) {
        problem = "cannot be opened" + problem.substr(unread.size());
    }
    if (problem.empty()) problem = parseTable(text, table);
    if (!problem.empty()) {
        if (code == "en") {
            logMessage("string table " + file.string() + " " + problem + "; texts show their keys");
            return m_tables[code] = Table{};
        }
        logMessage("string table " + file.string() + " " + problem + "; using English instead");
        // Stores a copy of the English table under this code. The "en" case has returned above, so
        // this call cannot recurse without end.
        return m_tables[code] = this->table("en");
    }
    return m_tables[code] = std::move(table);
}

std::string Localization::parseTable(const std::string& text, Table& table) {
    table.clear();
    // The null callback and the false make a syntax error come back as a discarded value instead
    // of an exception.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return "is not valid JSON";
    if (!doc.is_object()) return "does not hold an object of texts";
    for (auto e = doc.begin(); e != doc.end(); ++e) {
        if (!e.value().is_string()) {
            // One bad value rejects the whole table, so the entries already added must go.
            table.clear();
            return "has a value that is not text (key \"" + e.key() + "\")";
        }
        table.emplace(e.key(), e.value().get<std::string>());
    }
    return "";
}

std::string Localization::text(std::string_view key) {
    const Table& t = table(m_language);
    if (auto it = t.find(key); it != t.end()) return it->second;
    // The language is part of the id, so a key absent from two tables is logged once for each.
    std::string id = m_language + ":" + std::string(key);
    if (m_reportedKeys.insert(id).second) {
        logMessage("no text for key \"" + std::string(key) + "\" in language \"" + m_language + "\"");
    }
    return std::string(key);
}

}  // namespace engine
