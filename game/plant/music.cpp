/*
 * Builds each track by rendering single notes and adding them into a loop buffer at beat
 * positions. A Score fixes the loop's length from tempo and bars, place() adds the instruments'
 * note buffers with wrap-around, and toClip() levels the sum and marks it as music. Positions are
 * in beats but the instruments take seconds, so lengths tied to the tempo are multiplied by the
 * beat first.
 */
#include "game/plant/music.h"

#include <cmath>
#include <vector>

#include "engine/audio/dsp.h"
#include "game/plant/music_instruments.h"

namespace game::sounds {

namespace dsp = engine::audio::dsp;
using engine::audio::Clip;

namespace {

// A loop of whole bars of 4/4 that notes are placed on by beat.
class Score {
public:
    // At 72 beats a minute a beat is 0.833 s, so four bars make 16 beats, about 13.3 s. m_beat
    // must stay declared before m_out, whose size is computed from it.
    Score(double bpm, int bars) : m_beat(60.0 / bpm), m_out(static_cast<size_t>(dsp::samplesFor(bars * 4 * m_beat))) {}

    double beat() const { return m_beat; }
    void place(double beat, const std::vector<float>& note, float gain) {
        dsp::addWrapped(m_out, note, std::llround(beat * m_beat * dsp::kSampleRate), gain);
    }
    // Echoes of everything placed so far, `delayBeats` apart, each `feedback` times the one
    // before, wrapped round the loop.
    void echo(double delayBeats, float feedback, int repeats) {
        // The copy keeps echoes from being echoed in turn: with feedback 0.35 the three repeats
        // are added at 0.35, 0.1225 and about 0.043.
        const std::vector<float> dry = m_out;
        float gain = 1;
        for (int r = 1; r <= repeats; ++r) {
            gain *= feedback;
            dsp::addWrapped(m_out, dry, std::llround(r * delayBeats * m_beat * dsp::kSampleRate), gain);
        }
    }
    std::vector<float>& out() { return m_out; }

private:
    double m_beat;
    std::vector<float> m_out;
};

Clip toClip(std::vector<float> x) {
    dsp::normalize(x, 0.85f);
    Clip clip;
    clip.samples = std::move(x);
    clip.sampleRate = dsp::kSampleRate;
    clip.music = true;
    return clip;
}

struct Chord {
    int bass;                // MIDI note of the bass
    std::vector<int> tones;  // MIDI notes of the chord
};

}  // namespace

Clip makeCalmMusic() {
    const std::vector<Chord> bars = {
        {45, {57, 60, 64, 67}},  // Am7
        {41, {53, 57, 60, 64}},  // Fmaj7
        {48, {55, 60, 64, 67}},  // C
        {43, {55, 59, 62, 67}},  // G
    };
    Score score(72, static_cast<int>(bars.size()));
    const double beat = score.beat();
    // Kept apart so that only the arpeggio is echoed; the same tempo and bar count give equal
    // buffer lengths for the sum below.
    Score arpeggio(72, static_cast<int>(bars.size()));
    // Indices into a bar's tones, so each chord here needs four. Played an octave up, Am7 gives
    // 69, 76, 72, 79, 76, 72, 79, 76.
    const int pattern[8] = {0, 2, 1, 3, 2, 1, 3, 2};
    for (size_t b = 0; b < bars.size(); ++b) {
        const double start = 4.0 * static_cast<double>(b);
        // Each pad holds for its bar and releases over 1.6 s into the next; the last bar's release
        // wraps to the loop's start.
        for (int tone : bars[b].tones)
            score.place(start, instruments::pad(dsp::noteHz(tone), 4 * beat, 0.9, 1.6), 0.11f);
        score.place(start, instruments::pluck(dsp::noteHz(bars[b].bass), 1.4), 0.45f);
        score.place(start + 2.5, instruments::pluck(dsp::noteHz(bars[b].bass), 0.9), 0.25f);
        for (int e = 0; e < 8; ++e) {
            const int tone = bars[b].tones[static_cast<size_t>(pattern[e])] + 12;
            arpeggio.place(start + 0.5 * e, instruments::pluck(dsp::noteHz(tone), 0.45), e % 2 ? 0.13f : 0.18f);
        }
    }
    arpeggio.echo(0.75, 0.35f, 3);
    std::vector<float> mix = score.out();
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += arpeggio.out()[i];
    return toClip(std::move(mix));
}

Clip makeTenseMusic() {
    const std::vector<Chord> bars = {
        {38, {62, 65, 69}},  // Dm
        {38, {62, 65, 69}},  // Dm
        {34, {58, 62, 65}},  // Bb
        {33, {57, 61, 64}},  // A
        {38, {62, 65, 69}},  // Dm
        {38, {62, 65, 69}},  // Dm
        {39, {63, 67, 70}},  // Eb, the flat second
        {33, {57, 61, 64}},  // A
    };
    Score score(136, static_cast<int>(bars.size()));
    const double beat = score.beat();
    const double sixteenth = beat / 4;
    // Semitones above the bar's bass note: 12 is the octave and the closing 7 a fifth.
    const int bassShape[16] = {0, 0, 12, 0, 0, 12, 0, 0, 0, 0, 12, 0, 0, 12, 0, 7};
    const std::vector<float> kick = instruments::kick();
    const int motif[8] = {74, 75, 74, 73, 74, 75, 77, 75};  // D5 Eb5 D5 C#5 ...
    for (size_t b = 0; b < bars.size(); ++b) {
        const double start = 4.0 * static_cast<double>(b);
        for (int s = 0; s < 16; ++s) {
            const double hz = dsp::noteHz(bars[b].bass + bassShape[s]);
            // A note holds for 0.088 s and releases in 0.01 s within a step of 0.110 s, so
            // repeated notes stay separate.
            score.place(start + 0.25 * s, instruments::bass(hz, sixteenth * 0.8), s % 4 == 0 ? 0.42f : 0.3f);
        }
        for (int q = 0; q < 4; ++q) {
            if (q % 2 == 0) score.place(start + q, kick, 0.8f);
            // Seeds run from 1 to 8 in the first bar and 9 to 16 in the second, so no two hats
            // share one.
            score.place(start + q, instruments::hat(static_cast<uint32_t>(b * 8 + q * 2 + 1)), 0.12f);
            score.place(start + q + 0.5, instruments::hat(static_cast<uint32_t>(b * 8 + q * 2 + 2)), 0.2f);
        }
        // 4 / beat means four shakes a beat, about 9.1 Hz at this tempo.
        for (int tone : bars[b].tones)
            score.place(start, instruments::tremolo(dsp::noteHz(tone), 4 * beat, 4 / beat), 0.07f);
        if (b % 2 == 1) {
            for (int n = 0; n < 8; ++n)
                score.place(start + 0.5 * n, instruments::lead(dsp::noteHz(motif[n]), beat * 0.4), 0.12f);
        }
    }
    return toClip(std::move(score.out()));
}

}  // namespace game::sounds
