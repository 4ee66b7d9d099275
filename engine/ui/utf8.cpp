// utf8.cpp: a strict UTF-8 decoder that replaces what it cannot read.
#include "engine/ui/utf8.h"

namespace engine::ui {

// Reads the lead byte for the sequence length, its payload bits and the smallest code point that
// length may encode, then shifts in six bits per continuation byte. E2 82 AC thus becomes 0x20AC.
// Each step consumes at least one byte and adds one code point, so the reserved size is enough.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            length = 2, cp = b0 & 0x1F, minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3, cp = b0 & 0x0F, minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            length = 4, cp = b0 & 0x07, minimum = 0x10000;
        }
        bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (b & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80.
        ok = ok && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (ok) {
            out.push_back(cp);
            i += static_cast<size_t>(length);
        } else {
            out.push_back(kReplacementCharacter);
            // Skipping one byte keeps valid text after a broken sequence: E2 82 41 gives two
            // replacements, then "A".
            ++i;  // resynchronise on the next byte
        }
    }
    return out;
}

}  // namespace engine::ui
