// settings_fuzz.cpp: any bytes as the settings file. The reader never throws; what it keeps must
// write back as a file it reads the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::SettingsText read = engine::readSettingsText(text);
    if (!read.problem.empty() && !read.entries.empty()) std::abort();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : read.entries) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            doc[key] = *i;
        } else {
            doc[key] = std::get<std::string>(value);
        }
    }
    // Strings that are not UTF-8 cannot be written back as JSON; everything else must round-trip.
    std::string again;
    try {
        again = doc.dump(2);
    } catch (const nlohmann::json::type_error&) {
        return 0;
    }
    const engine::SettingsText reread = engine::readSettingsText(again);
    if (!reread.problem.empty() || reread.entries != read.entries) std::abort();
    return 0;
}
