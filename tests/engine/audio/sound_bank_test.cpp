// The sound bank as a registry: the recipes it is handed are made on first use, once per process
// whichever bank asks, a later recipe of the same name replaces the first, voice names cannot be
// taken by a recipe, and names it does not know are logged once with the names it does; a bank
// whose sounds nobody hears takes their lengths from the disk cache, and has no use for music's.
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::audio::Clip;
using engine::audio::ClipCache;
using engine::audio::SoundBank;

int beepsMade = 0;

Clip beep() {
    ++beepsMade;
    Clip c;
    c.samples = {0.0f, 0.5f, 0.0f};
    return c;
}

Clip buzz() {
    Clip c;
    c.samples = {0.25f, -0.25f};
    return c;
}

struct SoundBankTest : ::testing::Test {
    engine::Localization localization{std::filesystem::temp_directory_path() / "fission-no-tables"};
    SoundBank bank{localization};
};

TEST_F(SoundBankTest, ARecipeIsMadeOnceForEveryBankThatWasHandedIt) {
    const int before = beepsMade;
    bank.add("beep", beep);
    SoundBank other{localization};
    other.add("beep", beep);
    EXPECT_EQ(beepsMade, before) << "made before anyone asked";

    std::shared_ptr<const Clip> clip = bank.clip("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples, (std::vector<float>{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(bank.clip("beep"), clip);
    EXPECT_EQ(other.clip("beep"), clip);
    EXPECT_EQ(beepsMade, before + 1);
}

TEST_F(SoundBankTest, NamesAreKeptInTheOrderFirstAddedAndALaterRecipeReplacesTheFirst) {
    bank.add("beep", beep);
    bank.add("buzz", buzz);
    std::shared_ptr<const Clip> first = bank.clip("beep");
    bank.add("beep", buzz);
    EXPECT_EQ(bank.soundNames(), (std::vector<std::string>{"beep", "buzz"}));
    EXPECT_EQ(bank.clip("beep")->samples, buzz().samples);
    EXPECT_EQ(first->samples, (std::vector<float>{0.0f, 0.5f, 0.0f})) << "a clip handed out changed";
}

TEST_F(SoundBankTest, UnknownNamesAndRefusedRecipesAreLoggedAndPlayNothing) {
    bank.add("beep", beep);
    engine::LogCapture log;
    bank.add("voice:Alarm", buzz);
    bank.add("", buzz);
    bank.add("hiss", nullptr);
    EXPECT_EQ(bank.soundNames(), std::vector<std::string>{"beep"});
    EXPECT_EQ(log.count("cannot be called"), 3);

    EXPECT_EQ(bank.clip("klaxon"), nullptr);
    EXPECT_EQ(bank.clip("klaxon"), nullptr);
    EXPECT_EQ(bank.clip("hiss"), nullptr);
    EXPECT_EQ(bank.clip("voice:"), nullptr);
    EXPECT_EQ(log.count("\"klaxon\""), 1);
    EXPECT_EQ(log.count("\"voice:\""), 1);
    EXPECT_EQ(log.count("(sounds: beep, voice:<TextKey>)"), 3);
}

int tonesMade = 0;

Clip tone() {
    ++tonesMade;
    Clip c;
    c.sampleRate = 8000;
    c.music = true;
    c.samples.assign(4000, 0.25f);
    return c;
}

// A bank that only needs lengths reads them from the cache's headers; what the cache does not
// hold (yet, or any more) is handed out whole and stored, so that the next bank reads its length.
TEST_F(SoundBankTest, ABankThatKeepsLengthsOnlyReadsThemFromTheCacheAndStoresWhatItLacks) {
    test_support::TempFolder folder;
    SoundBank::useDiskCache(folder.path, 7);
    const auto lengthsOnly = [&] {
        auto b = std::make_unique<SoundBank>(localization);
        b->keepLengthsOnly();
        b->add("tone", tone);
        return b;
    };
    const int before = tonesMade;
    const std::shared_ptr<const Clip> first = lengthsOnly()->clip("tone");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->samples.size(), 4000u) << "not in the cache yet: made in full";
    EXPECT_EQ(tonesMade, before + 1);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::shared_ptr<const Clip> length = lengthsOnly()->clip("tone");
        ASSERT_NE(length, nullptr);
        EXPECT_TRUE(length->samples.empty());
        EXPECT_EQ(length->length(), 4000u);
        EXPECT_EQ(length->seconds(), 0.5);
        EXPECT_EQ(length->sampleRate, 8000);
        EXPECT_TRUE(length->music);
        // A damaged file is replaced by the next bank that finds it so.
        std::filesystem::resize_file(ClipCache(folder.path, 7).fileOf("tone"), 10);
        EXPECT_EQ(lengthsOnly()->clip("tone")->samples.size(), 4000u);
    }
    bank.add("tone", tone);
    EXPECT_EQ(bank.clip("tone")->samples, tone().samples) << "a bank that is heard gets the samples";
    EXPECT_EQ(tonesMade, before + 2) << "made once in the process (and once here to compare)";
    SoundBank::useDiskCache({}, 0);
}

int themesMade = 0;

Clip theme() {
    ++themesMade;
    Clip c = tone();
    c.music = true;
    return c;
}

// Music loops, so a bank that nobody hears has no use for its length: it neither makes the track
// nor reads or writes the cache, and hands out a music clip of no length; effects are unchanged.
TEST_F(SoundBankTest, ABankThatKeepsLengthsOnlyNeitherMakesNorReadsMusic) {
    test_support::TempFolder folder;
    SoundBank::useDiskCache(folder.path, 7);
    const int before = themesMade;
    {
        SoundBank quiet{localization};
        quiet.keepLengthsOnly();
        quiet.add("music_theme", theme);
        quiet.add("tone", tone);
        const std::shared_ptr<const Clip> music = quiet.clip("music_theme");
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->music);
        EXPECT_TRUE(music->samples.empty());
        EXPECT_EQ(music->length(), 0u);
        EXPECT_EQ(themesMade, before) << "music made where nothing is heard";
        EXPECT_FALSE(std::filesystem::exists(ClipCache(folder.path, 7).fileOf("music_theme")));
        EXPECT_EQ(quiet.clip("tone")->length(), 4000u) << "an effect's length still counts";
    }
    bank.add("music_theme", theme);
    EXPECT_EQ(bank.clip("music_theme")->samples, tone().samples) << "a bank that is heard gets the music";
    EXPECT_EQ(themesMade, before + 1);
    SoundBank::useDiskCache({}, 0);
}

}  // namespace
