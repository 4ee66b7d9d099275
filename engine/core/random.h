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
    explicit Random(uint64_t seed = 1) : m_gen(static_cast<std::mt19937::result_type>(seed)) {}

    // The next draws return these values, in order, before the generator continues.
    void script(const std::vector<float>& firstDraws) {
        m_script.insert(m_script.end(), firstDraws.begin(), firstDraws.end());
    }
    size_t scriptedLeft() const { return m_script.size(); }

    // A uniform number in [0, 1].
    float value() {
        if (!m_script.empty()) {
            const float v = m_script.front();
            m_script.pop_front();
            return v;
        }
        return static_cast<float>(m_gen() >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::mt19937 m_gen;
    std::deque<float> m_script;
};

}  // namespace engine
