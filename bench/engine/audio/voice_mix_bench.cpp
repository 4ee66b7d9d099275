// The audio thread's work: one 1024-frame buffer of a resampled clip added onto its bus, per voice
// (the mixer runs up to 32 voices in 23 ms of audio) and the master turning the buses into one
// stereo buffer. The clip is a plain 2 s sine: the cost depends on its length, not on its sound.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/master_mix.h"
#include "engine/audio/voice_mix.h"

namespace {

// 2 s of a 110 Hz sine at half scale.
engine::audio::Clip sineClip() {
    engine::audio::Clip c;
    c.samples.resize(2 * static_cast<size_t>(c.sampleRate));
    for (size_t i = 0; i < c.samples.size(); ++i) {
        c.samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 110 * double(i) / c.sampleRate));
    }
    return c;
}

void BM_RenderVoiceBuffer(benchmark::State& state) {
    const engine::audio::Clip hum = sineClip();
    const double step = static_cast<double>(state.range(0)) / 100.0;  // pitch
    std::vector<float> bus(1024);
    engine::audio::VoiceCursor cursor;
    for (auto _ : state) {
        engine::audio::renderVoice(hum, cursor, step, 0.5f, true, bus.data(), 1024);
        benchmark::DoNotOptimize(bus.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_RenderVoiceBuffer)->Arg(40)->Arg(100)->Arg(390);  // pitch x 100: the slow pump, plain, nearly the top

void BM_MasterMixBuffer(benchmark::State& state) {
    const engine::audio::Clip hum = sineClip();
    std::vector<float> loud(hum.samples.begin(), hum.samples.begin() + 1024);
    for (float& v : loud) v *= 4;  // over the ceiling, so the limiter works
    std::vector<int16_t> out(1024 * 2);
    engine::audio::MasterMix master(44100);
    bool speaking = false;
    for (auto _ : state) {
        master.mix({loud.data(), loud.data(), loud.data()}, speaking = !speaking, out.data(), 1024, 2);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MasterMixBuffer);

}  // namespace
