// Index grids: lengths, index range, an exact single cover of the patch with one winding, the
// worked example for P = 7, reduced edges that skip odd outer vertices, and the independence of
// the five sections of a list.
#include "planet/terrain/patch_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace planet {
namespace {

using Tris = std::vector<std::array<int32_t, 3>>;

// The order matters: the length test uses a quality's position here as the row of its table, so
// the patch sizes run 7, 11, 17, 21, 33.
const en_PatchQuality kQualities[] = {en_PatchQuality::Minimum, en_PatchQuality::Low, en_PatchQuality::Standard,
                                      en_PatchQuality::High, en_PatchQuality::Maximum};

// The manager is built from config, and members are initialised in declaration order, so config
// must stay declared before manager.
struct Grids {
    explicit Grids(en_PatchQuality q) : config(q, en_NormalQuality::Minimum, true), manager(config) {}
    int p() const { return config.PatchSize(); }
    // Bits 0 to 3 of the mask stand for the top, right, bottom and left edge; a set bit picks the
    // reduced strip for that edge.
    const std::vector<int32_t>& list(int mask) const { return manager.Patches()[static_cast<size_t>(mask)]; }
    CPatchConfig config;
    CPatchManager manager;
};

// Section lengths, in indices: the inner block, then a strip by whether its edge is reduced.
int innerLength(int p) { return 6 * (p - 3) * (p - 3); }
// A full strip has one triangle for each of the P - 1 outer segments and P - 3 inner ones.
// Reducing halves the outer segments. For P = 7 that is 6 + 4 = 10 triangles (30 indices) against
// 3 + 4 = 7 (21 indices); the integer division gives 10 / 4 + 5 = 7.
int stripLength(int p, bool reduced) { return reduced ? 3 * ((2 * p - 4) / 4 + (p - 2)) : 6 * (p - 2); }

// The five sections of a list: inner block, top, right, bottom, left strip.
std::array<std::vector<int32_t>, 5> sections(const std::vector<int32_t>& list, int p, int mask) {
    // The cuts come from the length formulas alone, so the list must be at least as long as they
    // add up to, or the iterators run past its end. With P = 7 and mask 5 the sections start at 0,
    // 96, 117, 147 and 168, and the last ends at 198.
    std::array<std::vector<int32_t>, 5> out;
    size_t at = 0;
    for (int s = 0; s < 5; ++s) {
        // Section 0 has no edge, so strip s is governed by bit s - 1.
        const int n = s == 0 ? innerLength(p) : stripLength(p, ((mask >> (s - 1)) & 1) != 0);
        out[static_cast<size_t>(s)].assign(list.begin() + static_cast<std::ptrdiff_t>(at),
                                           list.begin() + static_cast<std::ptrdiff_t>(at + static_cast<size_t>(n)));
        at += static_cast<size_t>(n);
    }
    return out;
}

Tris triangles(const std::vector<int32_t>& list) {
    Tris out;
    // Comparing i + 2 with the size, rather than subtracting from it, keeps an empty list from
    // wrapping the unsigned size; an incomplete last triple would be dropped.
    for (size_t i = 0; i + 2 < list.size(); i += 3) out.push_back({list[i], list[i + 1], list[i + 2]});
    return out;
}

TEST(PatchManager, SixteenListsWhoseLengthsFollowTheSectionSizes) {
    // P, inner block, full strip, reduced strip, mask 0 total, mask 15 total.
    const int table[5][6] = {{7, 96, 30, 21, 216, 180},
                             {11, 384, 54, 39, 600, 540},
                             {17, 1176, 90, 66, 1536, 1440},
                             {21, 1944, 114, 84, 2400, 2280},
                             {33, 5400, 186, 138, 6144, 5952}};
    for (int q = 0; q < 5; ++q) {
        const Grids g(kQualities[q]);
        const int p = g.p();
        // The helpers are checked against literal numbers first, because the other tests cut the
        // lists with them.
        ASSERT_EQ(p, table[q][0]);
        EXPECT_EQ(innerLength(p), table[q][1]);
        EXPECT_EQ(stripLength(p, false), table[q][2]);
        EXPECT_EQ(stripLength(p, true), table[q][3]);
        ASSERT_EQ(g.manager.Patches().size(), 16u);
        for (int mask = 0; mask < 16; ++mask) {
            int expected = innerLength(p);
            // The edges add up independently: each reduced one saves (P - 1) / 2 triangles. At P =
            // 7 that is 9 indices, so mask 15 has 216 - 4 * 9 = 180.
            for (int e = 0; e < 4; ++e) expected += stripLength(p, ((mask >> e) & 1) != 0);
            EXPECT_EQ(static_cast<int>(g.list(mask).size()), expected) << "P " << p << " mask " << mask;
        }
        EXPECT_EQ(static_cast<int>(g.list(0).size()), table[q][4]);
        EXPECT_EQ(static_cast<int>(g.list(15).size()), table[q][5]);
        EXPECT_EQ(g.list(0).size(), static_cast<size_t>(6 * (p - 1) * (p - 1)));  // 2 (P - 1)^2 triangles
    }
}

// Every triangle lies in the P x P square, has the same (counter-clockwise on screen) winding,
// the areas add up to the square, and sample points spread over every cell, off every edge line
// the grids use, each lie in exactly one triangle.
TEST(PatchManager, EveryListCoversThePatchExactlyOnceWithOneWinding) {
    const double samples[4][2] = {{0.1, 0.37}, {0.77, 0.61}, {0.42, 0.13}, {0.58, 0.89}};
    for (en_PatchQuality q : kQualities) {
        const Grids g(q);
        const int p = g.p();
        for (int mask = 0; mask < 16; ++mask) {
            const int cells = p - 1;
            // One counter for each sample of each cell, laid out by row, then column, then sample.
            std::vector<int> cover(static_cast<size_t>(cells * cells * 4), 0);
            double area = 0;
            for (const auto& t : triangles(g.list(mask))) {
                double x[3], y[3];
                for (int k = 0; k < 3; ++k) {
                    ASSERT_GE(t[k], 0);
                    ASSERT_LT(t[k], p * p);
                    // Vertices are numbered row by row, so at P = 7 index 12 is column 5, row 1.
                    x[k] = t[k] % p;
                    y[k] = t[k] / p;
                }
                // Rows grow downwards, so a counter-clockwise triangle on screen has a negative
                // cross product in (column, row) coordinates.
                const double cross = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
                // Zero fails too, which rules out triangles with no area. The triangle 0, 8, 1 at
                // P = 7 has corners (0, 0), (1, 1), (1, 0) and gives 1 * 0 - 1 * 1 = -1, an area
                // of one half.
                ASSERT_LT(cross, 0) << "P " << p << " mask " << mask << ": " << t[0] << ", " << t[1] << ", " << t[2];
                area += -cross / 2;
                // The sign tells on which side of the line a to b the point lies. With the winding
                // asserted above, an inner point is on the negative side of all three edges.
                auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
                    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
                };
                const int c0 = static_cast<int>(std::min({x[0], x[1], x[2]})),
                          c1 = static_cast<int>(std::max({x[0], x[1], x[2]}));
                const int r0 = static_cast<int>(std::min({y[0], y[1], y[2]})),
                          r1 = static_cast<int>(std::max({y[0], y[1], y[2]}));
                // Only cells within the triangle's bounding box can hold its samples. Corners lie
                // on whole coordinates, so the upper bounds are exclusive.
                for (int r = r0; r < r1; ++r) {
                    for (int c = c0; c < c1; ++c) {
                        for (int s = 0; s < 4; ++s) {
                            const double px = c + samples[s][0], py = r + samples[s][1];
                            if (edge(x[0], y[0], x[1], y[1], px, py) < 0 && edge(x[1], y[1], x[2], y[2], px, py) < 0 &&
                                edge(x[2], y[2], x[0], y[0], px, py) < 0) {
                                ++cover[static_cast<size_t>((r * cells + c) * 4 + s)];
                            }
                        }
                    }
                }
            }
            // The area alone would let an overlap make up for a gap of the same size; the sample
            // counts below tell the two apart.
            EXPECT_DOUBLE_EQ(area, cells * cells) << "P " << p << " mask " << mask;
            // Counting the bad samples first gives one failure for a list instead of one for every
            // sample.
            const auto wrong = std::count_if(cover.begin(), cover.end(), [](int n) { return n != 1; });
            EXPECT_EQ(wrong, 0) << "P " << p << " mask " << mask << ": sample points not covered exactly once";
        }
    }
}

TEST(PatchManager, WorkedExampleForPatchSizeSeven) {
    const Grids g(en_PatchQuality::Minimum);
    ASSERT_EQ(g.p(), 7);
    // clang-format off
    const Tris full[4] = {
        {{0, 8, 1}, {1, 8, 2}, {2, 8, 9}, {2, 9, 10}, {2, 10, 3}, {3, 10, 4}, {4, 10, 11}, {4, 11, 12}, {4, 12, 5},
         {5, 12, 6}},
        {{6, 12, 13}, {13, 12, 20}, {20, 12, 19}, {20, 19, 26}, {20, 26, 27}, {27, 26, 34}, {34, 26, 33},
         {34, 33, 40}, {34, 40, 41}, {41, 40, 48}},
        {{42, 43, 36}, {43, 44, 36}, {44, 37, 36}, {44, 38, 37}, {44, 45, 38}, {45, 46, 38}, {46, 39, 38},
         {46, 40, 39}, {46, 47, 40}, {47, 48, 40}},
        {{0, 7, 8}, {7, 14, 8}, {14, 22, 15}, {14, 15, 8}, {14, 21, 22}, {21, 28, 22}, {28, 36, 29}, {28, 29, 22},
         {28, 35, 36}, {35, 42, 36}},
    };
    // The outer segments now span two cells, such as 0 to 2, leaving three. The end sides, such as
    // 0-8 and 6-12 of the top strip, are the same as in the full strips, so full and reduced
    // strips meet at a corner without a gap.
    const Tris reduced[4] = {
        {{0, 8, 2}, {2, 8, 9}, {2, 9, 10}, {2, 10, 4}, {4, 10, 11}, {4, 11, 12}, {4, 12, 6}},
        {{6, 12, 20}, {20, 12, 19}, {20, 19, 26}, {20, 26, 34}, {34, 26, 33}, {34, 33, 40}, {34, 40, 48}},
        {{42, 44, 36}, {44, 37, 36}, {44, 38, 37}, {44, 46, 38}, {46, 39, 38}, {46, 40, 39}, {46, 48, 40}},
        {{0, 14, 8}, {14, 15, 8}, {14, 22, 15}, {14, 28, 22}, {28, 29, 22}, {28, 36, 29}, {28, 42, 36}},
    };
    // clang-format on
    for (int mask = 0; mask < 16; ++mask) {
        const auto parts = sections(g.list(mask), 7, mask);
        const Tris inner = triangles(parts[0]);
        ASSERT_EQ(inner.size(), 32u);
        // Both cells shown are cut from lower left to upper right: 15 to 9, then 16 to 10.
        EXPECT_THAT(Tris(inner.begin(), inner.begin() + 4),
                    ::testing::ElementsAre(std::array<int32_t, 3>{15, 9, 8}, std::array<int32_t, 3>{16, 9, 15},
                                           std::array<int32_t, 3>{16, 10, 9}, std::array<int32_t, 3>{17, 10, 16}));
        for (int s = 0; s < 4; ++s) {
            const bool isReduced = ((mask >> s) & 1) != 0;
            // The comparison is exact, so the same triangles in another order, or starting from
            // another corner, fail as well.
            EXPECT_EQ(triangles(parts[static_cast<size_t>(s + 1)]), isReduced ? reduced[s] : full[s])
                << "mask " << mask << " strip " << s;
        }
    }
    EXPECT_EQ(g.list(5).size(), 198u);  // 96 + 21 + 30 + 21 + 30
}

TEST(PatchManager, ReducedEdgesLeaveOutEveryOddVertexOfTheirEdge) {
    for (en_PatchQuality q : kQualities) {
        const Grids g(q);
        const int p = g.p();
        // Vertex k of each outer edge, counted from the edge's first corner.
        auto edgeVertex = [p](int edge, int k) {
            switch (edge) {
                case 0:
                    return k;  // top: row 0, left to right
                case 1:
                    return (p - 1) + k * p;  // right: last column, top to bottom
                case 2:
                    return p * p - 1 - k;  // bottom: last row, right to left
                default:
                    return p * (p - 1) - k * p;  // left: column 0, bottom to top
            }
        };
        for (int mask = 0; mask < 16; ++mask) {
            const auto& list = g.list(mask);
            for (int edge = 0; edge < 4; ++edge) {
                for (int k = 0; k < p; ++k) {
                    // Searching the whole list is enough: an odd vertex is never a corner, so it
                    // lies on one outer edge only.
                    const bool used = std::find(list.begin(), list.end(), edgeVertex(edge, k)) != list.end();
                    const bool reduced = ((mask >> edge) & 1) != 0;
                    // This works both ways: the odd vertices of a reduced edge must be absent, and
                    // every other outer vertex must be present.
                    EXPECT_EQ(used, !(reduced && k % 2 == 1))
                        << "P " << p << " mask " << mask << " edge " << edge << " vertex " << k;
                }
            }
        }
    }
}

TEST(PatchManager, SectionsDependOnlyOnTheirOwnEdge) {
    for (en_PatchQuality q : kQualities) {
        const Grids g(q);
        const int p = g.p();
        // Masks 0 and 15 supply each strip in its full and its reduced form; the other masks must
        // be put together from these pieces.
        const auto plain = sections(g.list(0), p, 0);
        const auto allReduced = sections(g.list(15), p, 15);
        for (int mask = 1; mask < 16; ++mask) {
            const auto parts = sections(g.list(mask), p, mask);
            EXPECT_EQ(parts[0], plain[0]) << "P " << p << " mask " << mask;
            for (size_t s = 1; s < 5; ++s) {
                const bool reduced = ((mask >> (s - 1)) & 1) != 0;
                EXPECT_EQ(parts[s], reduced ? allReduced[s] : plain[s]) << "P " << p << " mask " << mask;
                if (reduced) {
                    // Without this, a manager that ignored the mask could pass the comparison
                    // above.
                    EXPECT_NE(parts[s], plain[s]);
                }
            }
        }
        // A single reduced edge changes only its own stretch of the list.
        for (int bit = 0; bit < 4; ++bit) {
            const int mask = 1 << bit;
            const auto& a = g.list(0);
            const auto& b = g.list(mask);
            const size_t before = static_cast<size_t>(innerLength(p) + bit * stripLength(p, false));
            // The tail is measured from the end because the lists differ in length. For P = 7 and
            // bit 1, the first 126 and last 60 indices agree, around a stretch of 30 in one list
            // and 21 in the other.
            const size_t after = static_cast<size_t>((3 - bit) * stripLength(p, false));
            EXPECT_TRUE(std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(before), b.begin()));
            EXPECT_TRUE(std::equal(a.end() - static_cast<std::ptrdiff_t>(after), a.end(),
                                   b.end() - static_cast<std::ptrdiff_t>(after)));
        }
    }
}

}  // namespace
}  // namespace planet
