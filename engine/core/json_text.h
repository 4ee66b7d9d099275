// json_text.h: parsing JSON text with the place of the first problem.
//
// Every reader of the game's JSON files (scenarios, camera paths, settings, string tables) parses
// through here, so that a syntax error and a number too large for a double ("1e999") are both
// reported with their line and column, never thrown past the reader.
// Depends on: nlohmann-json.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

struct JsonProblem {
    std::string place;  // "line:column", from 1
    std::string what;   // "syntax error while parsing value - unexpected end of input; ..."
};

// Parses `text` into `doc`. Returns false and fills `problem` when it is not valid JSON.
bool parseJsonText(const std::string& text, nlohmann::json& doc, JsonProblem& problem);

// Line and column (from 1) of a byte offset, "3:14".
std::string lineAndColumn(const std::string& text, size_t byte);

}  // namespace engine
