// Text: UTF-8 decoding, line breaking, the font found through fontconfig, glyphs of Cyrillic and
// accented letters in the atlas, labels staying in their boxes by shrinking, alignment, wrapping,
// missing glyphs and a missing font.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "tests/engine/ui/draw_list_helpers.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::ui::Label;
using engine::ui::TextAlign;
using engine::ui::TextVerticalAlign;
using ui_test::Placement;
using ui_test::Quad;

// ---- decoding -------------------------------------------------------------------------------

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

// Bytes that cannot be decoded each become one U+FFFD, and decoding resumes at the next byte. So
// E2 82 followed by "A" gives two replacements and then the A, which is not swallowed by the
// sequence it cuts short.
TEST_P(Utf8Test, DecodesOrReplaces) { EXPECT_EQ(engine::ui::decodeUtf8(GetParam().bytes), GetParam().expected); }

// Some literals are split in two because a \x escape takes in every hex digit that follows:
// "\x80b" would be read as one escape, not as the byte 80 and the letter b. The overlong,
// surrogate and out-of-range cases expect as many replacements as they have bytes: two, three and
// four.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Test,
    ::testing::Values(Utf8Case{"Ascii", "Pump 1", U"Pump 1"},
                      Utf8Case{"GermanAndFrench", "\xC3\xA4\xC3\x9F\xC3\xA9\xC3\xA7", U"\u00E4\u00DF\u00E9\u00E7"},
                      Utf8Case{"Cyrillic", "\xD1\x91\xD0\xB9\xD1\x8B", U"\u0451\u0439\u044B"},
                      Utf8Case{"ThreeAndFourBytes", "\xE2\x82\xAC\xF0\x9F\x94\xA5", U"\u20AC\U0001F525"},
                      Utf8Case{"StrayContinuation",
                               "a\x80"
                               "b",
                               U"a\uFFFDb"},
                      Utf8Case{"TruncatedAtTheEnd", "a\xD0", U"a\uFFFD"},
                      Utf8Case{"TruncatedBeforeAscii",
                               "\xE2\x82"
                               "A",
                               U"\uFFFD\uFFFDA"},
                      Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"Empty", "", U""}),
    [](const ::testing::TestParamInfo<Utf8Case>& p) { return std::string(p.param.name); });

// ---- line breaking (every character 1 em wide) ----------------------------------------------

struct BreakCase {
    const char* name;
    std::u32string text;
    float maxWidth;
    std::vector<std::u32string> lines;
};

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTest, BreaksAtSpacesAndLineFeeds) {
    const BreakCase& c = GetParam();
    // With every advance at 1, a width is simply a number of characters, so maxWidth 5 holds
    // exactly "aa bb".
    const std::vector<float> adv(c.text.size(), 1.0f);
    std::vector<std::u32string> got;
    for (const auto& l : engine::ui::breakLines(c.text, adv, c.maxWidth)) {
        // A line is a half-open range of indices into the text, so end - begin is its length and
        // an empty line has begin equal to end.
        got.push_back(c.text.substr(l.begin, l.end - l.begin));
        // The reported width must cover just the characters in the range. For "aa   bb" at width 4
        // the first line is 2 wide: the three spaces at the break are not counted.
        EXPECT_FLOAT_EQ(l.width, static_cast<float>(l.end - l.begin));
    }
    EXPECT_EQ(got, c.lines);
}

// No text reaches an infinite width, so only line feeds can end a line.
const float kNoWrap = std::numeric_limits<float>::infinity();

// The limit is inclusive: "aa bb" is 5 wide and stays whole at maxWidth 5, while adding " cc"
// would make 8 and moves cc down. A lone line feed separates two paragraphs, both empty, hence two
// empty lines.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakTest,
    ::testing::Values(BreakCase{"FitsOnOneLine", U"aa bb", 5, {U"aa bb"}},
                      BreakCase{"BreaksBeforeTheWordThatPassesTheEdge", U"aa bb cc", 5, {U"aa bb", U"cc"}},
                      BreakCase{"SpacesAtTheBreakBelongToNoLine", U"aa   bb", 4, {U"aa", U"bb"}},
                      BreakCase{"LongWordStaysWhole", U"a abcdefgh b", 3, {U"a", U"abcdefgh", U"b"}},
                      BreakCase{"LineFeedsAlwaysBreak", U"a\nb c", kNoWrap, {U"a", U"b c"}},
                      BreakCase{"EmptyParagraphsAreLines", U"\n", kNoWrap, {U"", U""}},
                      BreakCase{"LeadingSpacesCount", U"  ab", 10, {U"  ab"}},
                      BreakCase{"WithoutWrappingOneLine", U"aa bb cc dd", kNoWrap, {U"aa bb cc dd"}}),
    [](const ::testing::TestParamInfo<BreakCase>& p) { return std::string(p.param.name); });

// ---- labels through the interface ------------------------------------------------------------

struct TextTest : ui_test::UiFixture {
    // Returns the component itself so that a test can change it between draws and see the next
    // draw follow.
    Label& label(const std::string& text, const Placement& p, float fontSize = 40) {
        auto& l = element("Label", p).addComponent<Label>();
        l.text = text;
        l.fontSize = fontSize;
        return l;
    }
    // Draws the scene anew on each call, so changes made to labels or to viewport since the last
    // call show up. Quads are picked by the atlas texture, which leaves out whatever is not text.
    // The result is a copy and stays valid after later draws.
    std::vector<Quad> glyphs() {
        const auto& list = ui.draw(*scene, viewport);
        return ui_test::quadsWith(list, ui.fontAtlas());
    }
    struct Box {
        // Starts inside out, with min at the largest float and max at the lowest, so the first
        // quad replaces both. Without quads it stays that way, so its extent means something only
        // when there is at least one.
        Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    };
    static Box inkOf(const std::vector<Quad>& quads) {
        Box b;
        for (const Quad& q : quads) {
            b.min = glm::min(b.min, q.min);
            b.max = glm::max(b.max, q.max);
        }
        return b;
    }
};

TEST_F(TextTest, FontconfigFindsDejaVuSansWithLatinCyrillicAndAccents) {
    // Default options name no font file here, so the result depends on the fonts installed on the
    // machine that runs the test.
    auto font = engine::ui::Font::load(engine::ui::InterfaceOptions{});
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName(), "DejaVu Sans");
    // U+FFFD is in the list because invalid bytes are decoded to it, so the font needs a glyph for
    // it too.
    for (char32_t c : std::u32string(U"AzÄÖÜäöüßéèàçêëïôœÉЁЙЫЖЩЮЯёйыжщюя\uFFFD")) {
        EXPECT_TRUE(font->hasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_GT(font->ascender(), 0);
    // The descender is measured from the baseline and is negative, so ascender - descender is the
    // full height of a line's letters. A line height of at least that keeps successive lines from
    // overlapping.
    EXPECT_LT(font->descender(), 0);
    EXPECT_GE(font->lineHeight(), font->ascender() - font->descender());
}

TEST_F(TextTest, AccentedAndCyrillicGlyphsHaveCoverageInTheWhiteAtlas) {
    const std::string text = "ä ö ü ß é è à ç ё й ы Ж Щ";
    label(text, {{0.5f, 0.5f}, {0.5f, 0.5f}, {1600, 200}, {0, 0}}, 48);
    const auto quads = glyphs();
    ASSERT_EQ(quads.size(), 13u);  // one quad per letter, none for the spaces
    const engine::gfx::Texture* atlas = ui.fontAtlas();
    ASSERT_NE(atlas, nullptr);
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_GT(ui_test::coverageUnder(quads[i], *atlas), 255 * 10) << "glyph " << i << " is blank in the atlas";
        // The texture coordinates are fractions of the atlas height. In an atlas 256 high, a span
        // of 0.125 is 32 texels, and the quad must then be 32 pixels tall.
        EXPECT_NEAR(quads[i].max.y - quads[i].min.y, (quads[i].uvMax.y - quads[i].uvMin.y) * atlas->height(), 1e-3f)
            << "glyph " << i << " is not drawn texel for pixel";
    }
    // A sparse sample of the whole atlas, including space no glyph uses. Only the three colour
    // bytes are checked; the fourth holds the glyph's coverage and varies.
    for (int y = 0; y < atlas->height(); y += 7) {
        for (int x = 0; x < atlas->width(); x += 5) {
            const uint8_t* p = atlas->pixelBytes(x, y);
            ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255)
                << "atlas texel " << x << "," << y << " is not white";
        }
    }
    // ё and е differ by their dots: not the same atlas cell.
    const auto letters = glyphs();
    EXPECT_NE(letters[8].uvMin, letters[9].uvMin);
}

// Long texts that overflow their box at the asked size.
struct FitCase {
    const char* name;
    std::string text;
    Vec2 viewport;
};

// TextTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ShrinkToFitTest : public TextTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ShrinkToFitTest, LongTextStaysInsideItsBox) {
    const FitCase& c = GetParam();
    // Must be set before bounds() and glyphs(), which both read it; otherwise box and ink would be
    // measured in different windows.
    viewport = c.viewport;
    Label& l = label(c.text, {{0.5f, 0.5f}, {0.5f, 0.5f}, {500, 120}, {0, 0}}, 48);
    const auto box = bounds(l.sceneObject());

    l.shrinkToFit = false;  // at the asked size the text spills out of the box
    const auto spilled = inkOf(glyphs());
    // Overflow on any one side is enough: wrapped sentences run out at the top or bottom, a single
    // long word at the sides. The margin of one pixel keeps rounding from counting as overflow.
    EXPECT_TRUE(spilled.min.y < box.y - 1 || spilled.max.y > box.y + box.height + 1 || spilled.min.x < box.x - 1 ||
                spilled.max.x > box.x + box.width + 1)
        << "the case does not overflow; it tests nothing";

    l.shrinkToFit = true;
    const auto quads = glyphs();
    // Without quads the inside-out box from inkOf() would satisfy all four edge checks below, so
    // an empty result has to stop the test here.
    ASSERT_FALSE(quads.empty());
    const auto ink = inkOf(quads);
    const float slack = 1.0f;  // whole-pixel placement of each glyph
    EXPECT_GE(ink.min.x, box.x - slack);
    EXPECT_LE(ink.max.x, box.x + box.width + slack);
    EXPECT_GE(ink.min.y, box.y - slack);
    EXPECT_LE(ink.max.y, box.y + box.height + slack);
    // Shrunk only as far as needed: the text still spans most of its box's width or height.
    EXPECT_GT(std::max((ink.max.x - ink.min.x) / box.width, (ink.max.y - ink.min.y) / box.height), 0.6f);
}

// The sentences can wrap and mostly have to shrink for height. The single Russian word has no
// space to break at, so only a smaller size can bring it within the width.
INSTANTIATE_TEST_SUITE_P(
    Languages, ShrinkToFitTest,
    ::testing::Values(
        FitCase{
            "German",
            "Die Notkühlung des Reaktors überschreitet die zulässige Höchsttemperatur: sofort Steuerstäbe einfahren!",
            {1920, 1080}},
        FitCase{"Russian",
                "Температура реактора превышает допустимый предел: немедленно опустите управляющие стержни!",
                {1920, 1080}},
        FitCase{
            "GermanSmallWindow",
            "Die Notkühlung des Reaktors überschreitet die zulässige Höchsttemperatur: sofort Steuerstäbe einfahren!",
            {800, 600}},
        FitCase{"RussianOneLongWord", "Электрогенераторостроительный", {1920, 1080}}),
    [](const ::testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

TEST_F(TextTest, ShortTextKeepsItsSizeAndFollowsTheWindowScale) {
    Label& l = label("ENERGIE", {{0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200}, {0, 0}}, 40);
    const auto full = inkOf(glyphs());
    // Half the canvas reference of 1920 x 1080 in both directions, so the same label should now be
    // drawn at 20 pixels instead of 40.
    viewport = {960, 540};
    const auto half = inkOf(glyphs());
    const float h1 = full.max.y - full.min.y, h2 = half.max.y - half.min.y;
    // Capitals only: about 0.73 em tall at 40 pixels.
    EXPECT_NEAR(h1, 0.73f * 40, 3);
    // Capitals of about 29 pixels become about 14.6. The tolerance takes up the rounding of glyph
    // edges to whole pixels at both sizes.
    EXPECT_NEAR(h2, h1 / 2, 2);
    (void)l;
}

// The labels of a size group are drawn no larger than its member that had to shrink most; a label
// outside the group, or one that asks for less than the group's size, keeps its own. drawnTexts() reports
// each label's drawn size and the box its glyphs cover.
TEST_F(TextTest, ASizeGroupDrawsItsLabelsAtTheSizeItsLongestTextFits) {
    const Placement row{{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, 0}};
    Label& tight = label("Громкость эффектов и голоса", row, 40);
    // Same box and asked size as the long text, so any difference in drawn size comes from the
    // text alone or from the group.
    Label& loose = label("Язык", {{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, 100}}, 40);
    Label& small = label("OK", {{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, 200}}, 20);
    Label& alone = label("Язык", {{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, -100}}, 40);
    // Draws and then collects each label's pixel size, keyed by its component. It runs again for
    // every comparison, because the sizes depend on the groups and active objects at that moment.
    auto sizes = [&] {
        ui.draw(*scene, viewport);
        std::map<const Label*, int> out;
        for (const auto& t : ui.drawnTexts(*scene, viewport)) {
            out[t.object->getComponent<Label>()] = t.pixelSize;
            EXPECT_GT(t.ink.width, 0);
            EXPECT_GT(t.ink.height, 0);
        }
        return out;
    };
    // Taken before any group is set: the size the long text reaches by itself is the one the group
    // is later held to.
    auto own = sizes();
    EXPECT_LT(own[&tight], 40) << "the long text shrinks to fit";
    EXPECT_EQ(own[&loose], 40);

    // The three labels sharing a number form the group; alone keeps its default and is the
    // control.
    tight.sizeGroup = loose.sizeGroup = small.sizeGroup = 3;
    auto grouped = sizes();
    EXPECT_EQ(grouped[&tight], own[&tight]);
    EXPECT_EQ(grouped[&loose], own[&tight]) << "the short text takes the group's size";
    // The group's size is an upper limit, not a size to adopt. If the long text shrank to 25,
    // loose would drop from 40 to 25 while small stayed at 20.
    EXPECT_EQ(grouped[&small], 20) << "a label that asks for less keeps its size";
    EXPECT_EQ(grouped[&alone], 40) << "outside the group";

    tight.sceneObject().setActive(false);  // a hidden member does not hold the group back, nor one that fits
    // Loose now shares the group only with small, which is drawn at its own 20 without shrinking.
    // That sets no limit, so loose returns to its full 40.
    EXPECT_EQ(sizes()[&loose], 40);
}

struct AlignCase {
    const char* name;
    TextAlign align;
    TextVerticalAlign vertical;
};

class AlignmentTest : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, TextSitsAtTheAskedSideOfItsBox) {
    const AlignCase& c = GetParam();
    // The window equals the canvas reference, so font size 50 is 50 pixels and the expected places
    // can be computed from shares of an em: 0.93 for the ascender, 0.73 for capitals and 0.24
    // below the baseline.
    Label& l = label("Hxh", {{0.5f, 0.5f}, {0.5f, 0.5f}, {800, 300}, {0, 0}}, 50);
    l.align = c.align;
    l.verticalAlign = c.vertical;
    const auto box = bounds(l.sceneObject());
    const auto ink = inkOf(glyphs());
    // Comes to 6 pixels, less than the 10 and 12 pixel offsets expected below, so ink touching the
    // box's top or bottom edge would still fail.
    const float tol = 0.12f * 50;  // side bearings and the space between ascender and letters
    switch (c.align) {
        case TextAlign::Left:
            EXPECT_NEAR(ink.min.x, box.x, tol);
            break;
        case TextAlign::Right:
            EXPECT_NEAR(ink.max.x, box.x + box.width, tol);
            break;
        case TextAlign::Center:
            EXPECT_NEAR((ink.min.x + ink.max.x) / 2, box.center().x, tol);
            break;
    }
    // "Hxh" has no descender: its ink ends on the baseline, about 0.24 em above the block's bottom.
    switch (c.vertical) {
        case TextVerticalAlign::Top:
            // The line's top, not the ink, touches the box: capitals start (0.93 - 0.73) * 50 = 10
            // pixels lower.
            EXPECT_NEAR(ink.min.y, box.y + (0.93f - 0.73f) * 50, tol);
            break;
        case TextVerticalAlign::Bottom:
            // Room for descenders is kept even though this text has none, so the ink ends 0.24 *
            // 50 = 12 pixels above the box's bottom.
            EXPECT_NEAR(ink.max.y, box.y + box.height - 0.24f * 50, tol);
            break;
        case TextVerticalAlign::Middle:
            // The block is 1.17 * 50 = 58.5 pixels high, so its bottom lies 29.25 below the
            // centre, and the baseline 12 above that: 17.25 pixels below the centre.
            EXPECT_NEAR(ink.max.y, box.center().y + (0.93f + 0.24f) / 2 * 50 - 0.24f * 50, tol);
            break;
    }
}

// Not every combination, but each horizontal and each vertical setting occurs at least once.
INSTANTIATE_TEST_SUITE_P(Sides, AlignmentTest,
                         ::testing::Values(AlignCase{"LeftTop", TextAlign::Left, TextVerticalAlign::Top},
                                           AlignCase{"CenterMiddle", TextAlign::Center, TextVerticalAlign::Middle},
                                           AlignCase{"RightBottom", TextAlign::Right, TextVerticalAlign::Bottom},
                                           AlignCase{"RightTop", TextAlign::Right, TextVerticalAlign::Top},
                                           AlignCase{"LeftBottom", TextAlign::Left, TextVerticalAlign::Bottom}),
                         [](const ::testing::TestParamInfo<AlignCase>& p) { return std::string(p.param.name); });

TEST_F(TextTest, WrappingBreaksIntoLinesInsideTheWidth) {
    Label& l = label("PUMPE TURBINE GENERATOR REAKTOR", {{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400}, {0, 0}}, 40);
    // With shrinking off, the size stays at 40 and breaking the text is the only way to keep it
    // inside the width.
    l.shrinkToFit = false;
    const auto box = bounds(l.sceneObject());
    // Counts text lines by the distinct bottom edges of their glyphs. This works only for letters
    // without descenders, which would add edges of their own.
    auto rowsOf = [](const std::vector<Quad>& quads) {
        std::vector<float> bottoms;  // capitals end on their line's baseline
        for (const Quad& q : quads) bottoms.push_back(std::round(q.max.y));
        std::sort(bottoms.begin(), bottoms.end());
        // Round letters can reach slightly below the baseline, so edges less than 5 pixels apart
        // count as one line: 100, 101 and 147 give two. The list must be sorted first, since
        // unique compares only neighbours and the predicate expects b to be no less than a.
        bottoms.erase(std::unique(bottoms.begin(), bottoms.end(), [](float a, float b) { return b - a < 5; }),
                      bottoms.end());
        return bottoms.size();
    };
    const auto wrapped = glyphs();
    // No two of these words fit side by side in 300 pixels at this size, so each gets its own
    // line.
    EXPECT_EQ(rowsOf(wrapped), 4u);
    const auto ink = inkOf(wrapped);
    EXPECT_GE(ink.min.x, box.x - 1);
    EXPECT_LE(ink.max.x, box.x + box.width + 1);
    l.wrap = false;
    EXPECT_EQ(rowsOf(glyphs()), 1u);
}

TEST_F(TextTest, LabelFollowsChangesOfTextPlaceAndAlignmentFromFrameToFrame) {
    Label& l = label("12", {{0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100}, {0, 0}});
    const auto two = glyphs();
    ASSERT_EQ(two.size(), 2u);
    l.text = "12345";
    ASSERT_EQ(glyphs().size(), 5u);
    l.text = "12";
    // The local y axis points up and the window's points down, so +50 here appears as -50 in the
    // quads below. One canvas unit is one pixel in this window.
    l.sceneObject().transform().setLocalPosition({100, 50, 0});
    const auto moved = glyphs();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NEAR(moved[0].min.x - two[0].min.x, 100, 1);
    EXPECT_NEAR(moved[0].min.y - two[0].min.y, -50, 1);
    l.align = TextAlign::Left;
    // Centred in a box 600 wide, the two digits start nearly 300 pixels from its left edge, less
    // half their own width, so aligning left moves them by far more than 100.
    EXPECT_LT(glyphs()[0].min.x, moved[0].min.x - 100);
}

TEST_F(TextTest, MissingGlyphDrawsTheBoxAndIsLoggedOnce) {
    engine::LogCapture log;
    label("A\u4E2DB", {{0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200}, {0, 0}});
    const auto first = glyphs();
    // Drawn a second time only to see whether the message is repeated; the count below covers both
    // draws.
    glyphs();
    ASSERT_EQ(first.size(), 3u);  // the box stands in for the missing character
    EXPECT_GT(ui_test::coverageUnder(first[1], *ui.fontAtlas()), 0);
    EXPECT_EQ(log.count("U+4E2D"), 1);
}

TEST_F(TextTest, InvalidUtf8DrawsReplacementCharacters) {
    // FF and FE cannot occur in UTF-8 at all, so each becomes its own replacement, giving four
    // glyphs with the two letters.
    label("ok\xFF\xFE", {{0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200}, {0, 0}});
    const auto quads = glyphs();
    ASSERT_EQ(quads.size(), 4u);
    // Equal coordinates show that a repeated character reuses one atlas cell.
    EXPECT_EQ(quads[2].uvMin, quads[3].uvMin);  // both are U+FFFD
}

TEST_F(TextTest, EmptyAndTinyLabelsDrawNothing) {
    Label& l = label("", {});
    EXPECT_TRUE(glyphs().empty());
    l.text = "x";
    l.fontSize = 0.2f;  // below one window pixel
    EXPECT_TRUE(glyphs().empty());
}

TEST_F(TextTest, AtlasGrowingDuringADrawLeavesEveryGlyphCorrect) {
    // Many sizes of many letters: more than the first atlas page holds, in one draw.
    const std::string text = "ÄÖÜßéèàçЁЙЫЖЩЮЯabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < 12; ++i) {
        auto& l =
            element("L" + std::to_string(i), {{0.5f, 0.5f}, {0.5f, 0.5f}, {1900, 1000}, {0, 0}}).addComponent<Label>();
        l.text = text;
        // Sizes run from 20 to 119 in steps of 9. They all differ, so no label can reuse the
        // glyphs of another.
        l.fontSize = 20.0f + 9.0f * static_cast<float>(i);
        l.shrinkToFit = false;
    }
    const auto& list = ui.draw(*scene, viewport);
    // Fetched after the draw, because growing may replace the texture and an earlier pointer could
    // be out of date.
    const engine::gfx::Texture* atlas = ui.fontAtlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_GT(atlas->height(), 256) << "the atlas did not grow; the case tests nothing";
    size_t glyphCount = 0;
    for (const auto& b : list.batches) {
        ASSERT_TRUE(b.texture == nullptr || b.texture == atlas) << "a batch points to a replaced atlas";
    }
    // Quads made before the atlas grew need their coordinates adjusted: row 64 is 0.25 of a height
    // of 256 but 0.125 of 512. A quad left at the old fraction would show the wrong texels.
    for (const Quad& q : ui_test::quadsWith(list, atlas)) {
        ++glyphCount;
        ASSERT_NEAR(q.max.y - q.min.y, (q.uvMax.y - q.uvMin.y) * atlas->height(), 1e-2f) << "stale coordinates";
        ASSERT_GT(ui_test::coverageUnder(q, *atlas), 0);
    }
    // Counts characters, not bytes, as the accented and Cyrillic letters take two bytes each: 67
    // characters in 12 labels make 804 quads.
    EXPECT_EQ(glyphCount, 12 * engine::ui::decodeUtf8(text).size());
}

TEST(GlyphAtlasTest, GrowsKeepingGlyphsThenStartsOverWhenFull) {
    auto font = engine::ui::Font::load(engine::ui::InterfaceOptions{});
    ASSERT_NE(font, nullptr);
    // Starts 32 high and may grow to 64. The small size lets a few glyphs lead to both growing and
    // starting over.
    engine::ui::GlyphAtlas atlas(64, 32, 64);
    const uint32_t w = font->glyph(U'W').index;
    // Copied out of the returned pointer, so the later comparison does not depend on that entry
    // staying where it is.
    const auto first = *atlas.glyph(*font, w, 20);
    const auto before = atlas.generation();
    std::vector<uint8_t> cell;
    // One column of coverage, 3 texels into the cell, serves as a fingerprint of the glyph to show
    // that its pixels survive the growth.
    for (int y = first.y; y < first.y + first.rows; ++y) cell.push_back(atlas.texture().pixelBytes(first.x + 3, y)[3]);

    // Each request uses a new size, since a size already held would take no room and the loops
    // below would never end. The count carries on into the second loop for the same reason.
    int size = 21;
    while (atlas.height() == 32) atlas.glyph(*font, w, size++);
    EXPECT_EQ(atlas.height(), 64);
    // The generation tells users of the atlas that coordinates they hold are stale; it must change
    // on growing even though the glyph keeps its texel position.
    EXPECT_NE(atlas.generation(), before);
    const auto again = *atlas.glyph(*font, w, 20);  // still there, at the same place
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    std::vector<uint8_t> cellAfter;
    for (int y = first.y; y < first.y + first.rows; ++y) {
        cellAfter.push_back(atlas.texture().pixelBytes(first.x + 3, y)[3]);
    }
    EXPECT_EQ(cellAfter, cell);

    const size_t heldWhenFull = atlas.glyphCount();
    // At the greatest height the next change of generation can only mean that the atlas was
    // emptied.
    const auto grown = atlas.generation();
    while (atlas.generation() == grown) atlas.glyph(*font, w, size++);
    EXPECT_LT(atlas.glyphCount(), heldWhenFull);  // started over with the newest glyph
    EXPECT_EQ(atlas.height(), 64);

    engine::LogCapture log;
    EXPECT_EQ(atlas.glyph(*font, w, 200), nullptr);  // larger than the whole atlas
    EXPECT_TRUE(log.contains("larger than the glyph atlas"));
    // A space has no pixels, so even at 200 it gets an entry, where the W of that size gets null.
    EXPECT_NE(atlas.glyph(*font, font->glyph(U' ').index, 200), nullptr);  // blank: needs no room
}

TEST_F(TextTest, MissingFontFileIsLoggedAndOnlyTextIsLeftOut) {
    // Must exist before the interface system is built, so that the message is caught whether the
    // font is loaded on construction or on the first draw.
    engine::LogCapture log;
    engine::ui::InterfaceOptions options;
    options.fontFile = "/nonexistent/fission-font.ttf";
    engine::ui::InterfaceSystem fontless(options);
    label("Reaktor", {});
    element("Panel", {}).addComponent<engine::ui::Image>();
    const auto& list = fontless.draw(*scene, viewport);
    // The one quad is the image's: the label adds nothing, and the rest of the interface is still
    // drawn.
    EXPECT_EQ(ui_test::quadsOf(list).size(), 1u);
    EXPECT_FALSE(fontless.hasFont());
    EXPECT_EQ(fontless.fontAtlas(), nullptr);
    EXPECT_EQ(log.count("/nonexistent/fission-font.ttf"), 1);
    fontless.draw(*scene, viewport);
    EXPECT_EQ(log.count("/nonexistent/fission-font.ttf"), 1) << "logged again on the next frame";
}

}  // namespace
