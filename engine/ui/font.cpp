// font.cpp: loading a face with FreeType, its metrics in em, and rasterising glyphs.
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/ui/font_lookup.h"
#include "engine/ui/interface_system.h"

namespace engine::ui {

// Opens one face with FreeType and turns characters into cached glyphs and glyphs into coverage
// bitmaps. Font::load settles on a file, opens it and hands the handles to the constructor, which
// converts the vertical metrics to em. glyph and rasterize then share that face, whose pixel size
// and glyph slot change with use. The face is released before the library, because
// FT_Done_FreeType also destroys the faces still open in it.
struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;  // the size last set on the face
    ~Library() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

std::string codePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

}  // namespace

std::unique_ptr<Font> Font::load(const InterfaceOptions& options) {
    std::filesystem::path file = options.fontFile;
    int faceIndex = 0;
    // A named file wins over the family and is opened at face 0; only the lookup can give another
    // index.
    if (file.empty()) {
        const auto found = findFontFile(options.fontFamily);
        if (!found) {
            logMessage("interface: fontconfig found no font for \"" + options.fontFamily +
                       "\" (install fonts-dejavu-core); labels will not be drawn");
            return nullptr;
        }
        if (found->family != options.fontFamily) {
            logMessage("interface: no font of the family \"" + options.fontFamily + "\"; using \"" + found->family +
                       "\" (" + found->path.string() + ")");
        }
        file = found->path;
        faceIndex = found->faceIndex;
    }

    auto lib = std::make_unique<Library>();
    if (FT_Init_FreeType(&lib->library) != 0) {
        // Null again, so that ~Library does not release a library that never started.
        lib->library = nullptr;
        logMessage("interface: FreeType could not start; labels will not be drawn");
        return nullptr;
    }
    if (FT_New_Face(lib->library, file.c_str(), faceIndex, &lib->face) != 0) {
        lib->face = nullptr;
        logMessage("interface: cannot read the font file " + file.string() + "; labels will not be drawn");
        return nullptr;
    }
    // The metrics are divided by units_per_EM, so a face where it is 0 must not reach the
    // constructor.
    if (!FT_IS_SCALABLE(lib->face) || lib->face->units_per_EM == 0) {
        logMessage("interface: the font file " + file.string() + " is not a scalable font; labels will not be drawn");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(std::move(lib), file));
    return font;
}

Font::Font(std::unique_ptr<Library> library, std::filesystem::path file)
    : m_library(std::move(library)), m_file(std::move(file)) {
    FT_Face face = m_library->face;
    const float em = static_cast<float>(face->units_per_EM);
    // With 2048 units per em, an ascender of 1900 becomes 0.93.
    m_ascender = static_cast<float>(face->ascender) / em;
    m_descender = static_cast<float>(face->descender) / em;
    m_lineHeight = static_cast<float>(face->height) / em;
    // The descender is negative, so the difference is the full height: 0.93 - (-0.24) = 1.17.
    if (!(m_lineHeight > 0)) m_lineHeight = m_ascender - m_descender;
    m_family = face->family_name ? face->family_name : m_file.stem().string();
}

Font::~Font() = default;

// A missing character is cached too, with index 0, which keeps its log line to one. Nothing is
// erased from the map, so the returned reference stays valid as long as the Font lives.
const Font::Glyph& Font::glyph(char32_t character) {
    if (auto it = m_glyphs.find(character); it != m_glyphs.end()) return it->second;
    FT_Face face = m_library->face;
    Glyph g;
    g.index = FT_Get_Char_Index(face, character);
    if (g.index == 0) {
        logMessage("interface: the font " + m_family + " has no glyph for " + codePointName(character) +
                   "; it is drawn as the box for missing characters");
    }
    FT_Fixed advance = 0;
    // FT_LOAD_NO_SCALE gives font units, whatever pixel size is set; on failure the advance stays
    // 0.
    if (FT_Get_Advance(face, g.index, FT_LOAD_NO_SCALE, &advance) == 0) {
        g.advance = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    }
    return m_glyphs.emplace(character, g).first->second;
}

Font::Bitmap Font::rasterize(uint32_t glyphIndex, int pixelSize) {
    Bitmap out;
    FT_Face face = m_library->face;
    if (m_library->pixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
        // Recorded only once FreeType has accepted the size, so a refused one is tried again.
        m_library->pixelSize = pixelSize;
    }
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
    const FT_Bitmap& bm = face->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bm.width);
    out.rows = static_cast<int>(bm.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.rows));
    for (int y = 0; y < out.rows; ++y) {
        // Rows are copied one by one to drop the padding in the pitch. A negative pitch means the
        // bottom row comes first in memory: with 3 rows and pitch -12, the top row starts at byte
        // 24.
        const unsigned char* row = bm.pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                                                 : bm.buffer + static_cast<ptrdiff_t>(out.rows - 1 - y) * -bm.pitch;
        std::memcpy(&out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width)], row,
                    static_cast<size_t>(out.width));
    }
    return out;
}

}  // namespace engine::ui
