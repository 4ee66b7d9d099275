// text_renderer.h: the interface's font and glyph atlas, and the quads of a label.
//
// The font is looked for the first time text is drawn (or hasFont() is asked); when there is none,
// that is logged once and labels draw nothing. Glyphs are rasterised at the label's size in window
// pixels, so text stays sharp at every window size; on elements that are not rotated, glyphs sit
// on whole pixels. Layouts are kept from frame to frame for labels whose text, size and box stay
// the same; those not used in a frame are dropped at its end.
// Depends on: font.h, glyph_atlas.h, text_layout.h, element_layout.h, draw_writer.h, label.h.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/draw_writer.h"
#include "engine/ui/element_layout.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

class TextRenderer {
public:
    explicit TextRenderer(InterfaceOptions options) : m_options(std::move(options)) {}

    // The font, loaded when first asked for; null when none was found.
    Font* font();
    // The atlas, or null before the first glyph was needed.
    GlyphAtlas* atlas() { return m_atlas.get(); }
    uint64_t atlasGeneration() const { return m_atlas ? m_atlas->generation() : 0; }

    // Text is never drawn below `minPixels` window pixels, also when shrunk to fit.
    void setMinPixels(int minPixels) { m_minPixels = std::max(minPixels, 1); }

    // Starts a frame's drawing: finds the size of every size group (label.h) among the elements:
    // the smallest size a member had to shrink to.
    void beginFrame(const std::vector<LaidOutElement>& elements);
    // Appends the glyph quads of the label on element `e`; returns their pixel size and the
    // window box they cover, or nothing when no glyph was drawn.
    std::optional<DrawnText> drawLabel(DrawWriter& out, const Label& label, const LaidOutElement& e);
    // Ends a frame's drawing: marks the atlas for upload when glyphs were added and drops the
    // layouts that were not used.
    void finishFrame();

private:
    struct CachedLayout {
        TextBlock block;
        uint64_t lastUsed = 0;
    };
    const TextBlock& layout(Font& font, const Label& label, Vec2 box, int pixelSize);
    // The size the label asks for on `e` in window pixels (the floor applied), 0 when it draws
    // nothing.
    int askedPixels(const Label& label, const LaidOutElement& e) const;

    InterfaceOptions m_options;
    bool m_looked = false;
    std::unique_ptr<Font> m_font;
    std::unique_ptr<GlyphAtlas> m_atlas;
    std::unordered_map<std::string, CachedLayout> m_layouts;
    std::unordered_map<int, int> m_groupPixels;  // size group -> its pixel size this frame
    uint64_t m_frame = 1;
    int m_minPixels = 1;
};

}  // namespace engine::ui
