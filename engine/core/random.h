// random.h: the game's one source of uniform random numbers.
//
// Every random draw of the game goes through one Random object, so that a seed makes a session
// repeatable and a test or scenario can script the first draws exactly.
// Depends on: nothing but the standard library.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : m_seed(seed), m_gen(static_cast<std::mt19937::result_type>(seed)) {}

    uint64_t seed() const { return m_seed; }

    // The next draws return these values, in order, before the generator continues.
    void script(const std::vector<float>& firstDraws) {
        m_script.insert(m_script.end(), firstDraws.begin(), firstDraws.end());
    }
    size_t scriptedLeft() const { return m_script.size(); }

    // From now on every draw is also appended to `log` (a replay keeps them); null stops it. The
    // log must outlive the generator or be detached first.
    void logDraws(std::vector<float>* log) { m_log = log; }

    // A uniform number in [0, 1].
    float value() {
        float v;
        if (!m_script.empty()) {
            v = m_script.front();
            m_script.pop_front();
        } else {
            v = static_cast<float>(m_gen() >> 8) * (1.0f / 16777216.0f);
        }
        if (m_log) m_log->push_back(v);
        return v;
    }

private:
    uint64_t m_seed;
    std::mt19937 m_gen;
    std::deque<float> m_script;
    std::vector<float>* m_log = nullptr;
};

}  // namespace engine
