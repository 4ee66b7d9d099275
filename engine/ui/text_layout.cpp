// text_layout.cpp: greedy line breaking at spaces, alignment and shrink-to-fit.
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

namespace {

// Turns a string into placed glyphs. layoutText fetches one advance per code point, breakLines
// cuts the text at line feeds and has breakParagraph wrap each piece, and measure adds the widest
// line. All of that is in em, so the shrink search can try another pixel size with the same
// advances. Only the final placement loop multiplies by the size chosen.
constexpr float kFitSlack = 1e-3f;  // glyph pixels of rounding forgiven when testing a fit

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }
bool drawsNothing(char32_t c) { return c < 0x20 || isSpace(c); }

// Appends at least one line, so an empty paragraph, or one of spaces alone, still takes up a line
// of zero width. Spaces before the paragraph's first word count towards its width.
void breakParagraph(std::u32string_view text, const std::vector<float>& adv, size_t begin, size_t end, float maxWidth,
                    std::vector<TextLine>& lines) {
    TextLine line{begin, begin, 0};
    bool hasWord = false;
    size_t k = begin;
    while (k < end) {
        if (isSpace(text[k])) {
            ++k;
            continue;
        }
        float gap = 0;  // the spaces between the line's last word (or its start) and this word
        for (size_t s = line.end; s < k; ++s) gap += adv[s];
        size_t w = k;
        float wordWidth = 0;
        while (w < end && !isSpace(text[w])) wordWidth += adv[w++];
        // With maxWidth 5, words 2 wide and gaps of 0.5, the second word brings the line to 4.5
        // and stays; the third would make 7 and opens a new line at its own first letter, dropping
        // the gap. Without hasWord, an overlong first word would leave an empty line above it.
        if (hasWord && line.width + gap + wordWidth > maxWidth) {
            lines.push_back(line);
            line = {k, w, wordWidth};
        } else {
            line.width += gap + wordWidth;
            line.end = w;
        }
        hasWord = true;
        k = w;
    }
    lines.push_back(line);
}

struct Measured {
    std::vector<TextLine> lines;
    float widest = 0;  // em
};

Measured measure(std::u32string_view text, const std::vector<float>& adv, float maxWidth) {
    Measured m;
    m.lines = breakLines(text, adv, maxWidth);
    for (const auto& l : m.lines) m.widest = std::max(m.widest, l.width);
    return m;
}

float blockHeightEm(const Font& font, size_t lines) {
    if (lines == 0) return 0;
    return (font.ascender() - font.descender()) + static_cast<float>(lines - 1) * font.lineHeight();
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    while (true) {
        size_t end = text.find(U'\n', begin);
        if (end == std::u32string_view::npos) end = text.size();
        breakParagraph(text, advances, begin, end, maxWidth, lines);
        // Tested after the paragraph is added, so a text ending in a line feed gets a last empty
        // line: "a\n" gives two.
        if (end == text.size()) break;
        begin = end + 1;
    }
    return lines;
}

TextBlock layoutText(Font& font, std::u32string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                     int pixelSize) {
    TextBlock block;
    if (text.empty() || pixelSize < 1) return block;

    std::vector<float> adv(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        adv[i] = c == U'\t' ? font.glyph(U' ').advance : (c < 0x20 ? 0.0f : font.glyph(c).advance);
    }
    const float inf = std::numeric_limits<float>::infinity();
    // The box is in pixels but lines are measured in em: 200 pixels hold 10 em at size 20 and 5 em
    // at size 40, so each size tried needs its own line breaks.
    auto limitAt = [&](int px) { return style.wrap ? boxWidth / static_cast<float>(px) : inf; };
    auto fitsAt = [&](int px, const Measured& m) {
        const auto p = static_cast<float>(px);
        return m.widest * p <= boxWidth + kFitSlack && blockHeightEm(font, m.lines.size()) * p <= boxHeight + kFitSlack;
    };

    int size = pixelSize;
    Measured m = measure(text, adv, limitAt(size));
    if (style.shrinkToFit && !fitsAt(size, m)) {
        // Largest fitting size in [floor, pixelSize - 1]; the floor when none fits.
        const int floor = std::clamp(style.minPixelSize, 1, pixelSize);
        // Binary search, relying on every size below a fitting one fitting too. From 10 to 39 it
        // tries 24 first, then 32 if that fits. When the floor equals pixelSize the range is empty
        // and the size stays as asked.
        int lo = floor, hi = pixelSize - 1, best = floor;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fitsAt(mid, measure(text, adv, limitAt(mid)))) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
        m = measure(text, adv, limitAt(size));
    }

    const auto p = static_cast<float>(size);
    block.pixelSize = size;
    block.lineCount = static_cast<int>(m.lines.size());
    block.width = m.widest * p;
    block.height = blockHeightEm(font, m.lines.size()) * p;
    // Negative for middle or bottom alignment when the block is taller than the box, so the text
    // then starts above the box's top edge.
    float top = 0;
    if (style.verticalAlign == TextVerticalAlign::Middle) top = (boxHeight - block.height) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = boxHeight - block.height;
    for (size_t li = 0; li < m.lines.size(); ++li) {
        const TextLine& line = m.lines[li];
        const float width = line.width * p;
        float pen = 0;
        if (style.align == TextAlign::Center) pen = (boxWidth - width) * 0.5f;
        if (style.align == TextAlign::Right) pen = boxWidth - width;
        const float baseline = top + (font.ascender() + static_cast<float>(li) * font.lineHeight()) * p;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (!drawsNothing(text[i])) block.glyphs.push_back({font.glyph(text[i]).index, pen, baseline});
            pen += adv[i] * p;
        }
    }
    return block;
}

}  // namespace engine::ui
