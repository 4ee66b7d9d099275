// patch_manager.cpp: the inner block and the four strip walks of an index grid.
//
// A strip is walked along its outer row or column. Two kinds of step alternate, starting with
// the first: an advancing step (two triangles over two outer segments on a full edge, one
// triangle spanning both on a reduced edge), after which the position x moves two vertices on,
// and a filling step of two triangles that fans the inner row or column from the outer vertex x.
// The walk goes on while its counter (two per advancing step) is below P - 2, tested before every
// step, so a strip begins and ends with an advancing step.
#include "planet/terrain/patch_manager.h"

#include <initializer_list>

#include "engine/core/check.h"

namespace planet {

namespace {

enum Strip { Top, Right, Bottom, Left };

class GridWriter {
public:
    GridWriter(std::vector<int32_t>& list, int32_t p) : m_list(list), m_p(p) {}

    void innerBlock() {
        const int32_t p = m_p;
        for (int32_t row = 1; row <= p - 3; ++row) {
            for (int32_t col = 1; col <= p - 3; ++col) {
                const int32_t c = row * p + col;
                tri(c + p, c + 1, c);
                tri(c + p + 1, c + 1, c + p);
            }
        }
    }

    void strip(Strip s, bool reduced) {
        const int32_t p = m_p;
        const int32_t starts[4] = {0, p - 1, p * (p - 1), 0};
        const int32_t advances[4] = {2, 2 * p, 2, 2 * p};
        int32_t x = starts[s];
        for (int32_t counter = 0; counter < p - 2;) {
            advancingStep(s, reduced, x);
            x += advances[s];
            counter += 2;
            if (counter < p - 2) fillingStep(s, reduced, x);
        }
    }

private:
    void tri(int32_t a, int32_t b, int32_t c) { m_list.insert(m_list.end(), {a, b, c}); }

    void advancingStep(Strip s, bool reduced, int32_t x) {
        const int32_t p = m_p;
        switch (s) {
            case Top:
                if (reduced) return tri(x, x + p + 1, x + 2);
                tri(x, x + p + 1, x + 1), tri(x + 1, x + p + 1, x + 2);
                return;
            case Right:
                if (reduced) return tri(x, x + p - 1, x + 2 * p);
                tri(x, x + p - 1, x + p), tri(x + p, x + p - 1, x + 2 * p);
                return;
            case Bottom:
                if (reduced) return tri(x, x + 2, x + 1 - p);
                tri(x, x + 1, x + 1 - p), tri(x + 1, x + 2, x + 1 - p);
                return;
            case Left:
                if (reduced) return tri(x, x + 2 * p, x + p + 1);
                tri(x, x + p, x + p + 1), tri(x + p, x + 2 * p, x + p + 1);
                return;
        }
    }

    // The same two triangles on full and reduced edges, except that the left strip emits them
    // in the opposite order on a reduced edge.
    void fillingStep(Strip s, bool reduced, int32_t x) {
        const int32_t p = m_p;
        switch (s) {
            case Top:
                tri(x, x + p - 1, x + p), tri(x, x + p, x + p + 1);
                return;
            case Right:
                tri(x, x - p - 1, x - 1), tri(x, x - 1, x + p - 1);
                return;
            case Bottom:
                tri(x, x - p, x - p - 1), tri(x, x + 1 - p, x - p);
                return;
            case Left:
                if (reduced) {
                    tri(x, x + 1, x + 1 - p), tri(x, x + p + 1, x + 1);
                } else {
                    tri(x, x + p + 1, x + 1), tri(x, x + 1, x + 1 - p);
                }
                return;
        }
    }

    std::vector<int32_t>& m_list;
    int32_t m_p;
};

}  // namespace

uint16_t CPatchManager::ListLength(uint16_t patchSize, uint8_t edges) {
    const uint16_t p = patchSize;
    const auto inner = static_cast<uint16_t>(p - 3);
    auto length = static_cast<uint16_t>(6 * inner * inner);
    const auto fullStrip = static_cast<uint16_t>(6 * (p - 2));
    const auto reducedStrip = static_cast<uint16_t>(3 * (((2 * p - 4) >> 2) + (p - 2)));
    for (int edge = 0; edge < 4; ++edge) {
        length = static_cast<uint16_t>(length + (((edges >> edge) & 1) != 0 ? reducedStrip : fullStrip));
    }
    return length;
}

CPatchManager::CPatchManager(const CPatchConfig& config) {
    m_patches->reserve(16);
    for (int edges = 0; edges < 16; ++edges) GenGrid(static_cast<uint8_t>(edges), config);
    GenMorphSources(config.PatchSize());
}

void CPatchManager::GenMorphSources(int32_t p) {
    // Child vertex (r, c) of the quarter whose first parent row and column are (r0, c0) lies at
    // parent grid point (r0 + r / 2, c0 + c / 2).
    const int32_t h = (p - 1) / 2;
    const int32_t rowStart[4] = {0, 0, h, h}, colStart[4] = {0, h, h, 0};
    const std::vector<int32_t>& full = (*m_patches)[0];
    for (size_t q = 0; q < 4; ++q) {
        std::vector<std::array<int32_t, 2>>& sources = m_morphSources[q];
        sources.resize(static_cast<size_t>(p * p));
        for (int32_t k = 0; k < p * p; ++k) sources[static_cast<size_t>(k)] = {k, k};
        // The child index of a parent vertex, or -1 outside this quarter.
        const auto child = [&](int32_t parent) {
            const int32_t r = 2 * (parent / p - rowStart[q]), c = 2 * (parent % p - colStart[q]);
            return r < 0 || c < 0 || r >= p || c >= p ? -1 : r * p + c;
        };
        for (size_t t = 0; t + 2 < full.size(); t += 3) {
            for (size_t e = 0; e < 3; ++e) {
                const int32_t a = child(full[t + e]), b = child(full[t + (e + 1) % 3]);
                if (a < 0 || b < 0) continue;
                sources[static_cast<size_t>((a + b) / 2)] = {a, b};
            }
        }
    }
}

void CPatchManager::GenGrid(uint8_t edges, const CPatchConfig& config) {
    std::vector<int32_t> list;
    list.reserve(ListLength(config.PatchSize(), edges));
    GridWriter writer(list, config.PatchSize());
    writer.innerBlock();
    for (Strip s : {Top, Right, Bottom, Left}) writer.strip(s, ((edges >> s) & 1) != 0);
    FISSION_CHECK(list.size() == ListLength(config.PatchSize(), edges), "a patch grid has the length its edges make");
    m_patches->push_back(std::move(list));
}

}  // namespace planet
