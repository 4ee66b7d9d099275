// utf8.h: decoding UTF-8 text into code points.
//
// Malformed input never fails: each byte that does not begin a valid sequence (stray continuation
// bytes, truncated or overlong sequences, surrogates, values beyond U+10FFFF) becomes U+FFFD.
// Depends on: nothing but the standard library.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);

}  // namespace engine::ui
