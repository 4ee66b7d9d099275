// dsp.h: small building blocks for the sounds the game makes in code.
//
// Oscillators are written inline where they are used; what is shared lives here: a repeatable
// noise source, one-pole filters, and helpers for sounds that loop. A looping sound must join its
// end to its start without a click, so its filters run over the buffer as a ring (filterLoop) and
// note tails that run past the loop point wrap round to the start (addWrapped).
// Depends on: nothing but the standard library.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

namespace engine::audio::dsp {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// Whole samples in `seconds` at kSampleRate.
int samplesFor(double seconds);
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);

// White noise from a fixed seed, so every run makes the same sound.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [0, 1).
    float uniform() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state >> 8) * (1.0f / 16777216.0f);
    }
    // Uniform in [-1, 1).
    float next() { return uniform() * 2.0f - 1.0f; }

private:
    uint32_t m_state;
};

// A sine oscillator that turns a unit phasor by a fixed step each sample: no sine per sample, and
// with a decay below 1 a damped sine (a plucked partial) for the price of one complex product.
class Phasor {
public:
    Phasor(double hz, double phase = 0, double decayPerSecond = 0)
        : m_z(std::polar(1.0, phase)),
          m_step(std::polar(std::exp(-decayPerSecond / kSampleRate), kTwoPi * hz / kSampleRate)) {}
    // The current sample, then a step on.
    double next() {
        const double v = m_z.imag();
        m_z *= m_step;
        return v;
    }

private:
    std::complex<double> m_z;
    std::complex<double> m_step;
};

// One-pole low-pass filter (6 dB per octave).
class LowPass {
public:
    explicit LowPass(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double cutoffHz);
    float process(float x) {
        m_z += m_a * (x - m_z);
        return m_z;
    }

private:
    float m_a = 1;
    float m_z = 0;
};

// One-pole high-pass filter: the input minus its low-passed part.
class HighPass {
public:
    explicit HighPass(double cutoffHz) : m_low(cutoffHz) {}
    float process(float x) { return x - m_low.process(x); }

private:
    LowPass m_low;
};

// Filters a looping buffer in place: a first pass settles the filter's state on the buffer's
// end, the second pass writes the output, so the filtered loop joins its own start.
template <class Filter>
void filterLoop(std::vector<float>& x, Filter filter) {
    for (float v : x) filter.process(v);
    for (float& v : x) v = filter.process(v);
}

// Adds `src` * gain into `dst` from `offset` on, wrapping past the end back to the start.
void addWrapped(std::vector<float>& dst, const std::vector<float>& src, int64_t offset, float gain = 1.0f);

// Scales the buffer so that its largest magnitude is `peak` (a silent buffer stays silent).
void normalize(std::vector<float>& x, float peak);

// Linear fades over the first and the last `samples` samples (one-shot sounds start and end at 0).
void fadeEnds(std::vector<float>& x, int samples);

}  // namespace engine::audio::dsp
