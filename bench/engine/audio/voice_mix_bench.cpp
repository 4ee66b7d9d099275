// The audio thread's work: one 1024-frame buffer of a resampled clip added onto its bus, per voice
// (the mixer runs up to 32 voices in 23 ms of audio), the master turning the buses into one
// stereo buffer, and making the sound bank's sounds.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/master_mix.h"
#include "engine/audio/voice_mix.h"
#include "game/sounds/music.h"
#include "game/sounds/sound_effects.h"

namespace {

void BM_RenderVoiceBuffer(benchmark::State& state) {
    const engine::audio::Clip hum = game::sounds::makePumpHum();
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
    const engine::audio::Clip hum = game::sounds::makePumpHum();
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

void BM_MakeSound(benchmark::State& state) {
    using Maker = engine::audio::Clip (*)();
    const Maker makers[] = {game::sounds::makePumpHum, game::sounds::makeExplosion, game::sounds::makeCalmMusic,
                            game::sounds::makeTenseMusic};
    const Maker make = makers[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(make().samples.data());
}
BENCHMARK(BM_MakeSound)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
