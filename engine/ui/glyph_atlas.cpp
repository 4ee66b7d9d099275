// glyph_atlas.cpp: shelf packing of glyph bitmaps into a growing texture.
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/texture.h"

namespace engine::ui {

namespace {

// Keeps one texture of glyph coverage, filled shelf by shelf, and a map from glyph and pixel size
// to the place in it. A request not in the map is rasterised, placed and written into the alpha
// bytes; if there is no room, the texture grows until it reaches its maximum height, and then
// everything is dropped and packing begins again. Changes stay in the texture's bytes until flush
// applies them.
constexpr int kGap = 1;  // empty texels between glyphs, so bilinear sampling never bleeds

// A texture of white texels with zero alpha.
std::unique_ptr<gfx::Texture> blankTexture(int width, int height) {
    auto t = std::make_unique<gfx::Texture>(width, height);
    auto& bytes = t->mutableBytes();
    for (size_t i = 0; i < bytes.size(); i += 4) bytes[i] = bytes[i + 1] = bytes[i + 2] = 255;
    t->setFilter(gfx::FilterMode::Bilinear);
    t->setWrap(gfx::WrapMode::Clamp);
    return t;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int width, int initialHeight, int maxHeight)
    : m_texture(blankTexture(width, initialHeight)), m_maxHeight(std::max(maxHeight, initialHeight)) {
    startOver();
    // startOver has already counted one generation; numbering begins at 1.
    m_generation = 1;
}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::width() const { return m_texture->width(); }
int GlyphAtlas::height() const { return m_texture->height(); }

// The returned pointer survives later insertions and growth, but not startOver, which clears the
// map.
const GlyphAtlas::Entry* GlyphAtlas::glyph(Font& font, uint32_t glyphIndex, int pixelSize) {
    const uint64_t k = key(glyphIndex, pixelSize);
    if (auto it = m_entries.find(k); it != m_entries.end()) return &it->second;
    if (m_tooLarge.count(k)) return nullptr;

    const Font::Bitmap bitmap = font.rasterize(glyphIndex, pixelSize);
    Entry e;
    e.left = bitmap.left;
    e.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.rows > 0) {
        const int w = bitmap.width + kGap, h = bitmap.rows + kGap;
        // The first shelf and column begin at kGap, so that much is lost from each dimension. A
        // glyph that passes this test is sure to fit once the atlas is empty at its full height.
        const bool fitsAtAll = w <= width() - kGap && h <= m_maxHeight - kGap;
        bool placed = fitsAtAll && place(w, h, e.x, e.y);
        while (fitsAtAll && !placed && height() < m_maxHeight) {
            grow();
            placed = place(w, h, e.x, e.y);
        }
        if (fitsAtAll && !placed) {
            startOver();
            placed = place(w, h, e.x, e.y);
        }
        if (!placed) {
            m_tooLarge.insert(k);
            logMessage("interface: glyph " + std::to_string(glyphIndex) + " at " + std::to_string(pixelSize) +
                       " pixels is larger than the glyph atlas; it is not drawn");
            return nullptr;
        }
        e.width = bitmap.width;
        e.rows = bitmap.rows;
        auto& bytes = m_texture->mutableBytes();
        const size_t stride = static_cast<size_t>(width()) * 4;
        for (int row = 0; row < e.rows; ++row) {
            uint8_t* dst = &bytes[static_cast<size_t>(e.y + row) * stride + static_cast<size_t>(e.x) * 4];
            const uint8_t* src = &bitmap.coverage[static_cast<size_t>(row) * static_cast<size_t>(e.width)];
            // Only alpha is written; the colour bytes are white from blankTexture.
            for (int col = 0; col < e.width; ++col) dst[col * 4 + 3] = src[col];
        }
        m_dirty = true;
    }
    // A blank glyph is stored as well, with zero size, so it is not rasterised again.
    return &m_entries.emplace(k, e).first->second;
}

// Puts a w x h cell, gap included, on the current shelf or on a new one below it. A glyph 10 wide
// makes w = 11: the first lands at x = 1, the next at x = 12, with column 11 left empty. On
// failure the shelf position stays usable, so the caller can grow the atlas and try again.
bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    if (m_shelfX + w > width()) {
        m_shelfY += m_shelfHeight;
        m_shelfX = kGap;
        m_shelfHeight = 0;
    }
    if (m_shelfY + h > height()) return false;
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += w;
    m_shelfHeight = std::max(m_shelfHeight, h);
    return true;
}

void GlyphAtlas::grow() {
    auto bigger = blankTexture(width(), std::min(height() * 2, m_maxHeight));
    // The width is unchanged, so the old rows are a prefix of the new texture and each entry keeps
    // its texel position.
    std::memcpy(bigger->mutableBytes().data(), m_texture->bytes().data(), m_texture->bytes().size());
    m_texture = std::move(bigger);
    ++m_generation;
    m_dirty = true;
}

void GlyphAtlas::startOver() {
    m_entries.clear();
    auto& bytes = m_texture->mutableBytes();
    for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 0;
    m_shelfX = m_shelfY = kGap;
    m_shelfHeight = 0;
    ++m_generation;
    m_dirty = true;
}

void GlyphAtlas::flush() {
    if (!m_dirty) return;
    m_texture->apply();
    m_dirty = false;
}

}  // namespace engine::ui
