// The game's sounds, played through a sound bank they were handed to: every sound the game names
// exists, has a sensible length, is audible without clipping, one-shots start and end at silence,
// loops join their ends, and the two music tracks differ in pace.
#include "game/plant/plant_sounds.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/clip_cache.h"
#include "engine/core/localization.h"
#include "tests/engine/audio/signal.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::audio::Clip;
using engine::audio::SoundBank;

// One row of expectations: the clip's length must lie between the two bounds, both included, and
// loops picks which end check the clip gets, a joined seam or silence at both ends.
struct Sound {
    const char* name;
    double minSeconds, maxSeconds;
    bool loops;
};

// The rows stand in the order of plantSounds(), because the last fixture test compares the two
// name lists element by element. A new sound needs its row at the same position, not just
// anywhere.
const Sound kSounds[] = {
    {"pump", 1.0, 4.0, true},        {"siren", 2.0, 6.0, true},        {"alarm", 0.5, 2.0, true},
    {"explosion", 2.0, 5.0, false},  {"fire", 2.0, 5.0, true},         {"click", 0.02, 0.1, false},
    {"music_calm", 8.0, 30.0, true}, {"music_tense", 8.0, 30.0, true},
};

// One bank for the whole program: synthesising the music takes a moment.
struct GameSoundsTest : ::testing::Test {
    static SoundBank& shared() {
        // Static locals are destroyed in the reverse order of their construction, so the
        // localization handed to the bank outlives it.
        static engine::Localization localization{std::filesystem::temp_directory_path() / "fission-no-tables"};
        static SoundBank bank = [] {
            SoundBank b{localization};
            game::sounds::addPlantSounds(b);
            return b;
        }();
        return bank;
    }
    SoundBank& bank = shared();
};

class EachSound : public GameSoundsTest, public ::testing::WithParamInterface<Sound> {};

TEST_P(EachSound, ExistsWithItsLengthAndIsAudibleWithoutClipping) {
    const Sound& s = GetParam();
    std::shared_ptr<const Clip> clip = bank.clip(s.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_GE(clip->seconds(), s.minSeconds);
    EXPECT_LE(clip->seconds(), s.maxSeconds);
    // ASSERT rather than EXPECT, so that a broken clip stops at its first bad sample instead of
    // reporting each one.
    for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LE(audio_test::peak(clip->samples), 0.99f) << "clips";
    EXPECT_GT(audio_test::rms(clip->samples), 0.05) << "too quiet";
    EXPECT_TRUE(clip->text.empty());
}

TEST_P(EachSound, OneShotsStartAndEndSilentAndLoopsJoinTheirEnds) {
    const Sound& s = GetParam();
    const std::vector<float>& x = bank.clip(s.name)->samples;
    if (s.loops) {
        // The limit comes from the clip itself: the bend across the restart may be no sharper than
        // the sharpest bend already inside the sound, so a rough sound like the fire and a smooth
        // hum need no separate tolerances.
        EXPECT_LE(audio_test::seamBend(x), audio_test::largestInnerBend(x)) << "the loop clicks where it restarts";
    } else {
        EXPECT_LT(std::fabs(x.front()), 0.01f);
        EXPECT_LT(std::fabs(x.back()), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachSound, ::testing::ValuesIn(kSounds),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameSoundsTest, PumpHumLoopsSeamlesslyWhereACutCopyWouldClick) {
    const std::vector<float>& hum = bank.clip("pump")->samples;
    EXPECT_LE(audio_test::seamBend(hum), audio_test::largestInnerBend(hum));
    // The same hum cut 10 ms short no longer joins, and the seam check sees it.
    std::vector<float> cut(hum.begin(), hum.end() - 441);
    EXPECT_GT(audio_test::seamBend(cut), audio_test::largestInnerBend(cut));
}

TEST_F(GameSoundsTest, TheTenseMusicPulsesFasterThanTheCalmAndTheyAreDifferentMusic) {
    auto calm = bank.clip("music_calm");
    auto tense = bank.clip("music_tense");
    EXPECT_TRUE(calm->music);
    EXPECT_TRUE(tense->music);
    const double calmRate = audio_test::pulseRate(calm->samples, calm->sampleRate);
    const double tenseRate = audio_test::pulseRate(tense->samples, tense->sampleRate);
    EXPECT_GT(tenseRate, 1.5 * calmRate) << "calm " << calmRate << " Hz, tense " << tenseRate << " Hz";

    // Normalised correlation over the length both tracks have: 1 for the same music at any
    // loudness, near 0 for unrelated music. The sums are doubles because hundreds of thousands of
    // small products would lose digits in a float.
    const size_t n = std::min(calm->samples.size(), tense->samples.size());
    double dot = 0, a = 0, b = 0;
    for (size_t i = 0; i < n; ++i) {
        dot += double(calm->samples[i]) * tense->samples[i];
        a += double(calm->samples[i]) * calm->samples[i];
        b += double(tense->samples[i]) * tense->samples[i];
    }
    EXPECT_LT(std::fabs(dot) / std::sqrt(a * b), 0.2);
}

TEST_F(GameSoundsTest, TheBankKnowsEveryGameSoundByNameInTheGamesOrder) {
    std::vector<std::string> names;
    for (const auto& s : game::sounds::plantSounds()) names.emplace_back(s.name);
    // Vector equality covers order and count as well as the names, so a sound registered twice or
    // out of turn fails too.
    EXPECT_EQ(bank.soundNames(), names);
    std::vector<std::string> tested;
    for (const Sound& s : kSounds) tested.emplace_back(s.name);
    EXPECT_EQ(names, tested) << "a sound of the game has no length and loop check above";
}

// The sounds the player hears are what the recipes make today, sample for sample, whether a
// bank's worker made them or they came back from the disk cache.
TEST(GameSoundsMadeAhead, ComeFromTheWorkerAndTheCacheSampleForSample) {
    test_support::TempFolder folder;
    engine::Localization localization{folder.path / "no-tables"};
    SoundBank ahead{localization};
    // Set before makeInBackground(), so that the cache is already in place when the worker starts.
    SoundBank::useDiskCache(folder.path / "bank", game::sounds::kSoundsVersion);
    game::sounds::addPlantSounds(ahead);
    ahead.makeInBackground();
    // A folder apart from the bank's own, so the store and load below are a round trip of the clip
    // made here and cannot pick up a file of the bank's.
    const engine::audio::ClipCache cache(folder.path / "cache", game::sounds::kSoundsVersion);
    for (const game::sounds::NamedSound& s : game::sounds::plantSounds()) {
        SCOPED_TRACE(s.name);
        // The recipe run directly is the reference for both other ways of getting the sound.
        const Clip fresh = s.make();
        ASSERT_TRUE(cache.store(s.name, fresh));
        const auto kept = cache.load(s.name);
        ASSERT_TRUE(kept.has_value());
        const std::shared_ptr<const Clip> fromWorker = ahead.clip(s.name);
        ASSERT_NE(fromWorker, nullptr);
        for (const Clip* c : {&*kept, fromWorker.get()}) {
            EXPECT_EQ(c->sampleRate, fresh.sampleRate);
            EXPECT_EQ(c->music, fresh.music);
            EXPECT_TRUE(c->samples == fresh.samples);
        }
    }
    // The disk cache is set on the class and not on one bank, so it is put back for tests that run
    // later in the same program.
    SoundBank::useDiskCache({}, 0);
}

}  // namespace
