// signal.h: measurements of sampled sound shared by the audio tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace audio_test {

inline double rms(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    if (to <= from) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(x[i]) * x[i];
    return std::sqrt(sum / double(to - from));
}

inline float peak(const std::vector<float>& x) {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

// Second difference at i, reading the buffer as a ring.
inline float bend(const std::vector<float>& x, size_t i) {
    const size_t n = x.size();
    return x[(i + 1) % n] - 2 * x[i] + x[(i + n - 1) % n];
}

// How sharply the loop turns where its end meets its start, and the sharpest turn inside it.
inline float seamBend(const std::vector<float>& x) {
    return std::max(std::fabs(bend(x, 0)), std::fabs(bend(x, x.size() - 1)));
}
inline float largestInnerBend(const std::vector<float>& x) {
    float m = 0;
    for (size_t i = 1; i + 1 < x.size(); ++i) m = std::max(m, std::fabs(bend(x, i)));
    return m;
}

// Loudness every 10 ms.
inline std::vector<double> envelope(const std::vector<float>& x, int rate) {
    const size_t hop = static_cast<size_t>(rate / 100);
    std::vector<double> e;
    for (size_t at = 0; at + hop <= x.size(); at += hop) e.push_back(rms(x, at, at + hop));
    return e;
}

// The centre of mass of the loudness changes between 0.5 and 20 Hz: how fast the music pulses.
inline double pulseRate(const std::vector<float>& x, int rate) {
    std::vector<double> e = envelope(x, rate);
    double mean = 0;
    for (double v : e) mean += v;
    mean /= double(e.size());
    const double seconds = double(e.size()) / 100.0;
    double weighted = 0, total = 0;
    for (int k = 1; k < int(e.size() / 2); ++k) {
        const double hz = k / seconds;
        if (hz < 0.5 || hz > 20) continue;
        std::complex<double> sum = 0;
        for (size_t i = 0; i < e.size(); ++i)
            sum += (e[i] - mean) * std::polar(1.0, -2 * M_PI * k * double(i) / double(e.size()));
        const double power = std::norm(sum);
        weighted += hz * power;
        total += power;
    }
    return total > 0 ? weighted / total : 0;
}

// Sign changes per second among the samples louder than `floor`: twice the frequency of a tone.
inline double crossingsPerSecond(const std::vector<float>& x, int rate, float floor) {
    size_t loud = 0, crossings = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        if (std::fabs(x[i]) < floor && std::fabs(x[i - 1]) < floor) continue;
        ++loud;
        if ((x[i] < 0) != (x[i - 1] < 0)) ++crossings;
    }
    return loud ? double(crossings) * rate / double(loud) : 0;
}

}  // namespace audio_test
