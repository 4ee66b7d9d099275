// json_text.cpp: a DOM parse that keeps the position of the first error instead of throwing.
#include "engine/core/json_text.h"

#include <algorithm>

namespace engine {

namespace {

using nlohmann::json;

// The library's own DOM builder, with its error report replaced by one that keeps the place.
class PlaceKeepingBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    explicit PlaceKeepingBuilder(json& doc) : json_sax_dom_parser(doc, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        if (!failed) {
            failed = true;
            // A number that overflows is reported after it has been read: point at its start.
            byte = e.id == 406 && token.size() < position ? position - token.size() + 1 : position;
            what = e.what();
        }
        return false;
    }

    bool failed = false;
    std::size_t byte = 0;
    std::string what;
};

// "[json.exception.parse_error.101] parse error at line 1, column 3: syntax error ..." without
// the library's prefix and place (the caller gives its own).
std::string withoutPrefix(const std::string& what) {
    for (const char* start : {"syntax error", "number overflow", "invalid"}) {
        if (const size_t p = what.find(start); p != std::string::npos) return what.substr(p);
    }
    const size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < std::min(byte, text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

bool parseJsonText(const std::string& text, json& doc, JsonProblem& problem) {
    doc = json();
    PlaceKeepingBuilder builder(doc);
    const bool ok = json::sax_parse(text, &builder, json::input_format_t::json, true);
    if (ok && !builder.failed) return true;
    // The library counts the byte after the offending one.
    problem.place = lineAndColumn(text, builder.byte == 0 ? 0 : builder.byte - 1);
    problem.what = withoutPrefix(builder.what);
    if (problem.what.rfind("number overflow", 0) == 0) problem.what += " (numbers go up to about 1.8e308)";
    doc = json();
    return false;
}

}  // namespace engine
