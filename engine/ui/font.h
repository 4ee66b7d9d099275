// font.h: the interface's typeface, read with FreeType.
//
// A Font is one face of a font file: the file named in the options, or the best match of the
// family that fontconfig finds (DejaVu Sans, which covers Latin with its accented letters and
// Cyrillic). Metrics are kept in em (1 = the font size), so text can be measured at any size
// without rasterising; glyphs are rasterised to 8-bit coverage at a whole pixel size. A character
// the face lacks maps to glyph 0, the face's box for missing characters, and is logged once.
// Depends on: FreeType, fontconfig, engine/core/log.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {

struct InterfaceOptions;

class Font {
public:
    struct Glyph {
        uint32_t index = 0;  // glyph index in the face; 0 for a character the face lacks
        float advance = 0;   // em
    };
    struct Bitmap {
        int width = 0, rows = 0;
        int left = 0;                   // pixels from the pen to the bitmap's left edge
        int top = 0;                    // pixels from the baseline up to the bitmap's top row
        std::vector<uint8_t> coverage;  // rows top first, `width` bytes each
    };

    // The font the options ask for; null (after a log line that says why) when there is none.
    static std::unique_ptr<Font> load(const InterfaceOptions& options);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& file() const { return m_file; }
    const std::string& familyName() const { return m_family; }

    // The glyph of a character (cached).
    const Glyph& glyph(char32_t character);
    bool hasGlyph(char32_t character) { return glyph(character).index != 0; }

    // Vertical metrics in em: baseline to top of the tallest letters, baseline to the lowest
    // point (negative) and baseline-to-baseline distance.
    float ascender() const { return m_ascender; }
    float descender() const { return m_descender; }
    float lineHeight() const { return m_lineHeight; }

    // The glyph's coverage at `pixelSize` pixels per em; an empty bitmap for a blank glyph (a
    // space) or one that FreeType cannot render.
    Bitmap rasterize(uint32_t glyphIndex, int pixelSize);

private:
    struct Library;
    Font(std::unique_ptr<Library> library, std::filesystem::path file);

    std::unique_ptr<Library> m_library;
    std::filesystem::path m_file;
    std::string m_family;
    float m_ascender = 0.8f, m_descender = -0.2f, m_lineHeight = 1.2f;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine::ui
