// string_table_fuzz.cpp: any bytes as a language's string table. The reader never throws; a table
// with a problem is left empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Localization::Table table;
    const std::string problem = engine::Localization::parseTable(text, table);
    if (!problem.empty() && !table.empty()) std::abort();
    return 0;
}
