// text_renderer.cpp: from a label on a laid-out element to glyph quads in window pixels.
#include "engine/ui/text_renderer.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

// Draws labels as textured quads from a glyph atlas, in three steps per frame. beginFrame finds
// the size each group is held to, drawLabel applies it and writes the quads, and finishFrame
// flushes the atlas and drops stale layouts. The first two share the layout cache, so a label
// measured for its group need not be laid out again at the same size. The font is looked up once:
// m_looked is set before loading, so a failed load is not retried and both steps return early.
Font* TextRenderer::font() {
    if (!m_looked) {
        m_looked = true;
        m_font = Font::load(m_options);
    }
    return m_font.get();
}

// The reference points into m_layouts and stays valid until finishFrame erases the entry. Anything
// new that affects the layout must join the key, or labels would keep showing an old layout;
// colour is left out because it is applied when drawing.
const TextBlock& TextRenderer::layout(Font& f, const Label& label, Vec2 box, int pixelSize) {
    // Everything the layout depends on, as the key.
    const TextStyle style{label.align, label.verticalAlign, label.wrap, label.shrinkToFit, m_minPixels};
    std::string key = label.text;
    const size_t textBytes = key.size();
    // The tail after the text has a fixed length, so two different texts can't produce the same
    // key. The 4 is one byte for each alignment and flag.
    key.resize(textBytes + sizeof box + sizeof pixelSize + 4 + sizeof m_minPixels);
    char* p = key.data() + textBytes;
    std::memcpy(p, &box, sizeof box);
    std::memcpy(p + sizeof box, &pixelSize, sizeof pixelSize);
    p += sizeof box + sizeof pixelSize;
    p[0] = static_cast<char>(style.align);
    p[1] = static_cast<char>(style.verticalAlign);
    p[2] = static_cast<char>(style.wrap);
    p[3] = static_cast<char>(style.shrinkToFit);
    std::memcpy(p + 4, &m_minPixels, sizeof m_minPixels);

    auto [it, added] = m_layouts.try_emplace(std::move(key));
    if (added) it->second.block = layoutText(f, decodeUtf8(label.text), style, box.x, box.y, pixelSize);
    it->second.lastUsed = m_frame;
    return it->second.block;
}

void TextRenderer::finishFrame() {
    if (m_atlas) m_atlas->flush();
    // Must run before the frame number advances; the other way round, no entry would match and the
    // whole cache would be lost each frame.
    std::erase_if(m_layouts, [this](const auto& entry) { return entry.second.lastUsed != m_frame; });
    ++m_frame;
}

int TextRenderer::askedPixels(const Label& label, const LaidOutElement& e) const {
    if (label.text.empty()) return 0;
    // Window pixels per unit of the element's frame, along its two axes.
    const float kx = glm::length(e.toWindow.xAxis);
    const float ky = glm::length(e.toWindow.yAxis);
    // Written as negated comparisons so that a NaN scale is turned away along with zero.
    if (!(kx > 0) || !(ky > 0)) return 0;
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * ky * e.textScale));
    // A size that rounds to 0 draws nothing instead of being raised to the floor: with a floor of
    // 9, a size of 6 becomes 9 but 0.4 becomes 0.
    return pixelSize < 1 ? 0 : std::max(pixelSize, m_minPixels);
}

void TextRenderer::beginFrame(const std::vector<LaidOutElement>& elements) {
    m_groupPixels.clear();
    Font* f = font();
    if (!f) return;
    for (const LaidOutElement& e : elements) {
        const Label* label = e.object->getComponent<Label>();
        if (!label || label->sizeGroup == 0 || !label->isActiveAndEnabled()) continue;
        const int asked = askedPixels(*label, e);
        if (asked == 0) continue;
        const float ky = glm::length(e.toWindow.yAxis);
        const int fitted = layout(*f, *label, e.size() * ky, asked).pixelSize;
        if (fitted >= asked) continue;  // fits at its own size: holds no one back
        // Members shrunk to 26 and 22 leave the group at 22. A group in which nobody had to shrink
        // gets no entry, and drawLabel then applies no cap.
        auto [it, added] = m_groupPixels.try_emplace(label->sizeGroup, fitted);
        if (!added) it->second = std::min(it->second, fitted);
    }
}

std::optional<DrawnText> TextRenderer::drawLabel(DrawWriter& out, const Label& label, const LaidOutElement& e) {
    int pixelSize = askedPixels(label, e);
    if (pixelSize == 0) return std::nullopt;
    Font* f = font();
    if (!f) return std::nullopt;
    if (label.sizeGroup != 0) {
        // The group only lowers a size: with the group at 22, a label asking for 30 is laid out at
        // 22, and one asking for 18 keeps 18.
        if (const auto group = m_groupPixels.find(label.sizeGroup); group != m_groupPixels.end()) {
            pixelSize = std::min(pixelSize, group->second);
        }
    }
    const float ky = glm::length(e.toWindow.yAxis);

    const TextBlock& block = layout(*f, label, e.size() * ky, pixelSize);  // the box in glyph pixels
    if (block.glyphs.empty()) return std::nullopt;
    if (!m_atlas) m_atlas = std::make_unique<GlyphAtlas>();

    const bool snap = e.toWindow.axisAligned();
    // Undoes the scale that toWindow applies again: with ky 2, an offset of 10 glyph pixels is 5
    // units in the frame and 10 pixels in the window.
    const float invK = 1.0f / ky;  // glyph pixels to units of the element's frame
    Vec2 inkLo{std::numeric_limits<float>::max()}, inkHi{std::numeric_limits<float>::lowest()};
    for (const PlacedGlyph& g : block.glyphs) {
        const GlyphAtlas::Entry* entry = m_atlas->glyph(*f, g.glyphIndex, block.pixelSize);
        if (!entry || entry->width == 0) continue;
        const float left = std::round(g.penX) + static_cast<float>(entry->left);
        const float top = std::round(g.baseline) - static_cast<float>(entry->top);
        const float x0 = e.rectMin.x + left * invK, x1 = x0 + static_cast<float>(entry->width) * invK;
        // Layout y runs down from the box's top while the frame's y runs up, hence the subtraction
        // from rectMax.y.
        const float y0 = e.rectMax.y - top * invK, y1 = y0 - static_cast<float>(entry->rows) * invK;
        Vec2 corners[4] = {e.toWindow.apply({x0, y0}), e.toWindow.apply({x1, y0}), e.toWindow.apply({x1, y1}),
                           e.toWindow.apply({x0, y1})};
        if (snap) {  // whole pixels keep small text crisp
            // One shift for all four corners moves the glyph without stretching it.
            const Vec2 shift = glm::round(corners[0]) - corners[0];
            for (Vec2& c : corners) c += shift;
        }
        const auto w = static_cast<float>(m_atlas->width()), h = static_cast<float>(m_atlas->height());
        const Vec2 uv0{static_cast<float>(entry->x) / w, static_cast<float>(entry->y) / h};
        const Vec2 uv1{static_cast<float>(entry->x + entry->width) / w, static_cast<float>(entry->y + entry->rows) / h};
        out.quad(corners, uv0, uv1, label.color, &m_atlas->texture());
        for (const Vec2& c : corners) {
            inkLo = glm::min(inkLo, c);
            inkHi = glm::max(inkHi, c);
        }
    }
    // The bounds start inverted, so they are still inverted if no quad was written.
    if (!(inkLo.x <= inkHi.x)) return std::nullopt;  // only blank glyphs
    DrawnText drawn;
    drawn.pixelSize = block.pixelSize;
    drawn.ink = {inkLo.x, inkLo.y, inkHi.x - inkLo.x, inkHi.y - inkLo.y};
    return drawn;
}

}  // namespace engine::ui
