// glyph_atlas.h: rasterised glyphs packed into one texture for the interface's text.
//
// The atlas is a gfx::Texture whose colour is white and whose alpha is the glyph's coverage, so
// text and images share one shader (colour = vertex colour * texture). Glyphs are added as labels
// need them, one per glyph and pixel size, on shelves from the top row down with a pixel of space
// around each. When the texture is full it is replaced by one twice as tall (up to maxHeight) that
// keeps every glyph where it was; when even that is full, the atlas starts over empty. Either way
// the generation changes, and texture coordinates (which depend on the height) taken before it are
// stale. The texture is marked for upload by flush() when glyphs were added.
// Depends on: engine/gfx/texture.h.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/ui/font.h"

namespace engine::gfx {
class Texture;
}

namespace engine::ui {

class GlyphAtlas {
public:
    struct Entry {
        int x = 0, y = 0;         // top-left texel; row 0 is the texture's first row
        int width = 0, rows = 0;  // 0 for a blank glyph, which draws nothing
        int left = 0, top = 0;    // bitmap offsets from the pen, as in Font::Bitmap
    };

    GlyphAtlas(int width = 1024, int initialHeight = 256, int maxHeight = 4096);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph at this size, rasterised and packed when first asked for; null when it is larger
    // than the whole atlas (logged once per glyph and size).
    const Entry* glyph(Font& font, uint32_t glyphIndex, int pixelSize);

    const gfx::Texture& texture() const { return *m_texture; }
    int width() const;
    int height() const;
    uint64_t generation() const { return m_generation; }
    size_t glyphCount() const { return m_entries.size(); }

    // Marks the texture for upload if glyphs were added since the last flush.
    void flush();

private:
    static uint64_t key(uint32_t glyphIndex, int pixelSize) {
        return (static_cast<uint64_t>(pixelSize) << 32) | glyphIndex;
    }
    bool place(int w, int h, int& x, int& y);
    void grow();
    void startOver();

    std::unique_ptr<gfx::Texture> m_texture;
    int m_maxHeight;
    std::unordered_map<uint64_t, Entry> m_entries;
    std::unordered_set<uint64_t> m_tooLarge;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    uint64_t m_generation = 1;
    bool m_dirty = false;
};

}  // namespace engine::ui
