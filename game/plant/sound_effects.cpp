#include "game/plant/sound_effects.h"

#include <cmath>
#include <numbers>

#include "engine/audio/dsp.h"

namespace game::sounds {

namespace dsp = engine::audio::dsp;
using engine::audio::Clip;

namespace {

using dsp::kTwoPi;

double timeOf(size_t i) { return static_cast<double>(i) / dsp::kSampleRate; }

// Filtered noise for a loop: white noise passed round the ring through low- and high-pass
// filters, scaled to a peak of 1.
std::vector<float> loopNoise(size_t n, uint32_t seed, double lowHz, double highHz) {
    std::vector<float> x(n);
    dsp::Noise noise(seed);
    for (float& v : x) v = noise.next();
    if (lowHz > 0) {
        dsp::filterLoop(x, dsp::LowPass(lowHz));
        dsp::filterLoop(x, dsp::LowPass(lowHz));
    }
    if (highHz > 0) dsp::filterLoop(x, dsp::HighPass(highHz));
    dsp::normalize(x, 1.0f);
    return x;
}

Clip finish(std::vector<float> x, float peak) {
    dsp::normalize(x, peak);
    Clip clip;
    clip.samples = std::move(x);
    clip.sampleRate = dsp::kSampleRate;
    return clip;
}

}  // namespace

// Every periodic part has a whole number of cycles in the loop's 2 s (frequencies are multiples
// of 0.5 Hz), and the water is noise filtered round the ring, so the loop has no seam.
Clip makePumpHum() {
    const size_t n = static_cast<size_t>(dsp::samplesFor(2.0));
    const double harmonics[] = {1.0, 0.6, 0.38, 0.24, 0.13, 0.07};
    const std::vector<float> water = loopNoise(n, 17, 900, 150);
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        double hum = 0;
        for (int k = 0; k < 6; ++k) hum += harmonics[k] * std::sin(kTwoPi * 100.0 * (k + 1) * t + 0.7 * k);
        const double rotation = 1.0 + 0.3 * std::sin(kTwoPi * 4.0 * t);  // the impeller's beat
        const double whine = 0.05 * std::sin(kTwoPi * 1250.0 * t) * (1.0 + 0.5 * std::sin(kTwoPi * 2.0 * t));
        const double swish = 0.35 * water[i] * (1.0 + 0.4 * std::sin(kTwoPi * 4.0 * t + 1.3));
        x[i] = static_cast<float>(0.45 * hum * rotation + whine + swish);
    }
    return finish(std::move(x), 0.8f);
}

// The pitch glides between 450 and 850 Hz on a raised cosine; its phase has a closed form,
// 2 pi (650 t - (200 / pi) sin(pi t)), which completes 2600 whole cycles in 4 s.
Clip makeSiren() {
    const size_t n = static_cast<size_t>(dsp::samplesFor(4.0));
    const double partials[] = {1.0, 0.5, 0.32, 0.2, 0.12, 0.07};
    const std::vector<float> air = loopNoise(n, 23, 2500, 400);
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const double phase = kTwoPi * (650.0 * t - (200.0 / std::numbers::pi) * std::sin(std::numbers::pi * t));
        double tone = 0;
        for (int k = 0; k < 6; ++k) tone += partials[k] * std::sin((k + 1) * phase);
        x[i] = static_cast<float>(tone + 0.06 * air[i]);
    }
    return finish(std::move(x), 0.8f);
}

// Beeps of 0.17 s in slots of 0.25 s: a square-like 880 Hz tone (odd harmonics) with short
// ramps, so each beep starts and ends at zero and the loop ends in a gap.
Clip makeAlarmTone() {
    const size_t n = static_cast<size_t>(dsp::samplesFor(1.0));
    const double on = 0.17, ramp = 0.004;
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const double inSlot = std::fmod(t, 0.25);
        if (inSlot >= on) continue;
        const double env = std::fmin(1.0, std::fmin(inSlot / ramp, (on - inSlot) / ramp));
        double tone = 0;
        for (int k = 1; k <= 9; k += 2) tone += std::sin(kTwoPi * 880.0 * k * t) / k;
        x[i] = static_cast<float>(env * tone);
    }
    return finish(std::move(x), 0.7f);
}

// A bright crack, a noise boom whose low-pass closes from 2.6 kHz to 150 Hz, a falling sub-bass
// thump and a long rumble, all decaying to silence.
Clip makeExplosion() {
    const size_t n = static_cast<size_t>(dsp::samplesFor(3.5));
    dsp::Noise noise(5);
    dsp::LowPass boomFilter(2600);
    dsp::LowPass rumbleFilter(110);
    dsp::LowPass wobble(3);
    std::vector<float> crack(n), boom(n), thump(n), rumble(n);
    double thumpPhase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const float w = noise.next();
        const double attack = std::fmin(1.0, t / 0.004);
        crack[i] = t < 0.06 ? static_cast<float>(w * attack * std::exp(-t / 0.012)) : 0.0f;
        boomFilter.setCutoff(150.0 + 2450.0 * std::exp(-t / 0.3));
        boom[i] = static_cast<float>(boomFilter.process(w) * attack * std::exp(-t / 0.8));
        thumpPhase += kTwoPi * (32.0 + 48.0 * std::exp(-t / 0.25)) / dsp::kSampleRate;
        thump[i] = static_cast<float>(std::sin(thumpPhase) * attack * std::exp(-t / 0.45));
        const double swell = 0.7 + 0.3 * wobble.process(noise.next()) * 40.0;
        rumble[i] = static_cast<float>(rumbleFilter.process(w) * swell * attack * std::exp(-t / 1.3));
    }
    for (auto* part : {&crack, &boom, &thump, &rumble}) dsp::normalize(*part, 1.0f);
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) x[i] = 0.35f * crack[i] + 0.8f * boom[i] + 0.9f * thump[i] + 0.5f * rumble[i];
    // The last 0.4 s fade out, so the rumble dies to silence at the end.
    const size_t fade = static_cast<size_t>(dsp::samplesFor(0.4));
    for (size_t i = 0; i < fade; ++i) x[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return finish(std::move(x), 0.95f);
}

// A low roar that flickers (modulations with whole cycles in 3 s), a thin hiss, and about thirty
// crackles a second: mostly small snaps of noise, some tonal pops, a few loud ones. Crackles near
// the end wrap round to the start.
Clip makeFire() {
    const size_t n = static_cast<size_t>(dsp::samplesFor(3.0));
    const std::vector<float> roar = loopNoise(n, 31, 380, 40);
    const std::vector<float> hiss = loopNoise(n, 37, 0, 3500);
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const double flicker =
            0.65 + 0.2 * std::sin(kTwoPi * (2.0 / 3.0) * t) + 0.15 * std::sin(kTwoPi * (7.0 / 3.0) * t + 1.0);
        x[i] = static_cast<float>(flicker * (0.5 * roar[i] + 0.07 * hiss[i]));
    }
    dsp::Noise chance(41);
    for (int c = 0; c < 90; ++c) {
        const auto at = static_cast<int64_t>(chance.uniform() * static_cast<float>(n));
        const float u = chance.uniform();
        const float loudness = 0.15f + 0.85f * u * u * u;
        const bool pop = chance.uniform() < 0.3f;
        const double popHz = 400.0 + 1100.0 * chance.uniform();
        const double tau = pop ? 0.003 : 0.0006 + 0.0012 * chance.uniform();
        std::vector<float> burst(static_cast<size_t>(dsp::samplesFor(tau * 6.0)));
        for (size_t i = 0; i < burst.size(); ++i) {
            const double t = timeOf(i);
            const double body = pop ? std::sin(kTwoPi * popHz * t) : chance.next();
            burst[i] = static_cast<float>(body * std::exp(-t / tau));
        }
        dsp::addWrapped(x, burst, at, loudness);
    }
    return finish(std::move(x), 0.8f);
}

// A ringing tick at 2.3 kHz, a burst of noise and a small body at 650 Hz, over 45 ms.
Clip makeClick() {
    const size_t n = static_cast<size_t>(dsp::samplesFor(0.045));
    dsp::Noise noise(3);
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        x[i] = static_cast<float>(0.6 * std::sin(kTwoPi * 2300.0 * t) * std::exp(-t / 0.004) +
                                  0.5 * noise.next() * std::exp(-t / 0.0015) +
                                  0.4 * std::sin(kTwoPi * 650.0 * t) * std::exp(-t / 0.009));
    }
    dsp::fadeEnds(x, 14);
    return finish(std::move(x), 0.7f);
}

}  // namespace game::sounds
