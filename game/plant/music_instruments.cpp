/*
 * Synthesises single notes, sample by sample, into float buffers that a score can mix. Voices rich
 * in harmonics are capped by harmonicLimit(), and the sound is shaped by envelope(), a decay or
 * both; the drums are a falling sine and filtered noise. Voices that use envelope() add the
 * release to the buffer's length, so a note lasts longer than the seconds asked for. Peaks are not
 * levelled here, so the caller's gains set the balance.
 */
#include "game/plant/music_instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/dsp.h"

namespace game::sounds::instruments {

namespace dsp = engine::audio::dsp;

namespace {

using dsp::Phasor;

double timeOf(size_t i) { return static_cast<double>(i) / dsp::kSampleRate; }

std::vector<float> buffer(double seconds) { return std::vector<float>(static_cast<size_t>(dsp::samplesFor(seconds))); }

// Attack ramp, then hold; a release of `release` seconds after `hold`.
double envelope(double t, double attack, double hold, double release) {
    // hold counts from the note's start, so it must not be less than attack, or the level jumps
    // from the ramp into the release. With 0.9, 3.33 and 1.6 the note is full from 0.9 s, at half
    // by 4.13 s and silent at 4.93 s.
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (t < hold) return 1.0;
    const double r = (t - hold) / release;
    return r >= 1.0 ? 0.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * r);
}

// The highest harmonic below 0.45 of the sample rate, so nothing folds back.
int harmonicLimit(double hz, int wanted) {
    // At 48000 samples a second the cap would be 21600 Hz, leaving a 2000 Hz note at most 10
    // harmonics. The floor of 1 keeps the fundamental.
    return std::max(1, std::min(wanted, static_cast<int>(0.45 * dsp::kSampleRate / hz)));
}

// Harmonics 1, 1 + step, ... up to `top` of `hz`, the k-th at amplitude 1 / k^slope, each dying
// at `decay` times its number per second (0: sustained).
struct Partials {
    std::vector<Phasor> oscillators;
    std::vector<double> amplitudes;

    Partials(double hz, int top, int step, double slope, double decay) {
        for (int k = 1; k <= top; k += step) {
            oscillators.emplace_back(hz * k, 0.3 * k, decay * k);
            amplitudes.push_back(1.0 / std::pow(k, slope));
        }
    }
    double next() {
        double v = 0;
        for (size_t i = 0; i < oscillators.size(); ++i) v += amplitudes[i] * oscillators[i].next();
        return v;
    }
};

}  // namespace

std::vector<float> pluck(double hz, double decaySeconds) {
    std::vector<float> x = buffer(decaySeconds * 5.0);
    // Higher harmonics die faster, so the tone dulls as it rings; the 2 ms ramp below softens the
    // start.
    Partials string(hz, harmonicLimit(hz, 4), 1, 1.5, 1.0 / decaySeconds);
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(string.next() * std::min(1.0, timeOf(i) / 0.002));
    dsp::fadeEnds(x, 64);
    return x;
}

std::vector<float> pad(double hz, double seconds, double attack, double release) {
    std::vector<float> x = buffer(seconds + release);
    // At 440 Hz the pair sits near 441 and 439 Hz and beats about twice a second.
    const double detune = std::pow(2.0, 4.0 / 1200.0);  // 4 cents
    Phasor sharp(hz * detune), flat(hz / detune, 1.0), octave(hz * 2.0, 2.0);
    for (size_t i = 0; i < x.size(); ++i) {
        const double v = sharp.next() + flat.next() + 0.3 * octave.next();
        x[i] = static_cast<float>(v * envelope(timeOf(i), attack, seconds, release));
    }
    return x;
}

std::vector<float> bass(double hz, double seconds) {
    std::vector<float> x = buffer(seconds + 0.01);
    Partials saw(hz, harmonicLimit(hz, 14), 1, 1.3, 0);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        // The decay and the envelope multiply: a note of 0.088 s is already down to about 0.48
        // when its release begins.
        x[i] = static_cast<float>(saw.next() * std::exp(-t / 0.12) * envelope(t, 0.003, seconds, 0.01));
    }
    return x;
}

std::vector<float> tremolo(double hz, double seconds, double tremoloHz) {
    std::vector<float> x = buffer(seconds + 0.15);
    Partials saw(hz, harmonicLimit(hz, 8), 1, 1.0, 0);
    Phasor shake(tremoloHz);
    for (size_t i = 0; i < x.size(); ++i) {
        // The factor swings by 0.4 around 0.6, from 0.2 to 1.0, so the note trembles without
        // dropping out.
        x[i] = static_cast<float>(saw.next() * (0.6 + 0.4 * shake.next()) * envelope(timeOf(i), 0.08, seconds, 0.15));
    }
    return x;
}

std::vector<float> lead(double hz, double seconds) {
    std::vector<float> x = buffer(seconds + 0.05);
    // The 1% margin covers the vibrato, which raises the pitch by at most 0.4%.
    const int top = harmonicLimit(hz * 1.01, 9);
    double phase = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        const double vibrato = 0.004 * std::sin(dsp::kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3);
        // The phase is accumulated because the frequency changes from sample to sample;
        // multiplying the current frequency by t would distort the pitch.
        phase += dsp::kTwoPi * hz * (1.0 + vibrato) / dsp::kSampleRate;
        double v = 0;
        for (int k = 1; k <= top; k += 2) v += std::sin(k * phase) / k;  // odd harmonics: a square
        x[i] = static_cast<float>(v * envelope(t, 0.01, seconds, 0.05));
    }
    return x;
}

std::vector<float> kick() {
    std::vector<float> x = buffer(0.3);
    double phase = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        // The pitch starts at 130 Hz, is near 76 Hz after 0.03 s and settles towards 45 Hz.
        phase += dsp::kTwoPi * (45.0 + 85.0 * std::exp(-t / 0.03)) / dsp::kSampleRate;
        x[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.1) * std::min(1.0, t / 0.001));
    }
    dsp::fadeEnds(x, 64);
    return x;
}

std::vector<float> hat(uint32_t seed) {
    std::vector<float> x = buffer(0.08);
    dsp::Noise noise(seed);
    // Two filters in series cut the lows more steeply. Both carry state from sample to sample, so
    // each hat gets fresh ones.
    dsp::HighPass first(7000), second(7000);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        x[i] = static_cast<float>(second.process(first.process(noise.next())) * std::exp(-t / 0.018));
    }
    dsp::fadeEnds(x, 16);
    return x;
}

}  // namespace game::sounds::instruments
