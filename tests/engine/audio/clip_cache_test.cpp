// The disk cache of made clips: what is stored loads back sample for sample with its rate and
// music flag, or as its length alone; files of another version, cut short, grown, bit-flipped or
// not clips at all are refused, and loadOrMake then makes the clip again and repairs the file.
#include "engine/audio/clip_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace {

using engine::audio::Clip;
using engine::audio::ClipCache;

Clip madeClip() {
    Clip c;
    c.sampleRate = 22050;
    c.music = true;
    for (int i = 0; i < 1000; ++i) c.samples.push_back(std::sin(static_cast<float>(i) * 0.37f) * 0.8f);
    c.samples.push_back(-0.0f);  // the sign of a zero survives too
    return c;
}

int g_makes = 0;
Clip countedMake() {
    ++g_makes;
    return madeClip();
}

void expectSame(const Clip& a, const Clip& b) {
    EXPECT_EQ(a.sampleRate, b.sampleRate);
    EXPECT_EQ(a.music, b.music);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (size_t i = 0; i < a.samples.size(); ++i) {
        EXPECT_EQ(std::signbit(a.samples[i]), std::signbit(b.samples[i])) << i;
        EXPECT_EQ(a.samples[i], b.samples[i]) << i;
    }
}

TEST(ClipCache, AStoredClipLoadsBackSampleForSample) {
    test_support::TempFolder folder;
    const ClipCache cache(folder.path / "sounds", 3);
    EXPECT_FALSE(cache.load("tune").has_value());
    ASSERT_TRUE(cache.store("tune", madeClip()));
    const auto loaded = cache.load("tune");
    ASSERT_TRUE(loaded.has_value());
    expectSame(*loaded, madeClip());
    EXPECT_FALSE(ClipCache(folder.path / "sounds", 4).load("tune").has_value());  // another version
}

struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

TEST(ClipCache, ADamagedFileIsRefusedAndMadeAgain) {
    const Damage damages[] = {
        {"cut short", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 100); }},
        {"grown", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "xx"; }},
        {"a sample's bit flipped",
         [](const std::filesystem::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekg(-9, std::ios::end);
             const char c = static_cast<char>(io.get());
             io.seekp(-9, std::ios::end);
             io.put(static_cast<char>(c ^ 0x10));
         }},
        {"not a clip", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc) << "hello"; }},
        {"empty", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        test_support::TempFolder folder;
        const ClipCache cache(folder.path, 1);
        g_makes = 0;
        expectSame(cache.loadOrMake("tune", countedMake), madeClip());
        EXPECT_EQ(g_makes, 1);
        expectSame(cache.loadOrMake("tune", countedMake), madeClip());
        EXPECT_EQ(g_makes, 1);  // the second came from the file

        d.apply(cache.fileOf("tune"));
        EXPECT_FALSE(cache.load("tune").has_value());
        expectSame(cache.loadOrMake("tune", countedMake), madeClip());
        EXPECT_EQ(g_makes, 2);
        ASSERT_TRUE(cache.load("tune").has_value());  // and the file is whole again
    }
}

// What a headless run reads: the header alone gives the rate, the music flag and the length, and
// a file whose size disagrees with its header, or of another version, gives nothing. An entry
// kept as a length only (of a clip with samples or of one that has only its length) serves
// loadLength alike, and load refuses it.
TEST(ClipCache, ALengthComesFromTheHeaderAloneAndOnlyFromAWholeFile) {
    Clip lengthOnly;
    lengthOnly.sampleRate = madeClip().sampleRate;
    lengthOnly.music = true;
    lengthOnly.silentLength = madeClip().samples.size();
    struct Entry {
        const char* name;
        bool (*store)(const ClipCache&, const Clip&);
        Clip clip;
        bool loads;
    };
    const Entry entries[] = {
        {"whole", [](const ClipCache& c, const Clip& clip) { return c.store("tune", clip); }, madeClip(), true},
        {"length of a whole clip", [](const ClipCache& c, const Clip& clip) { return c.storeLength("tune", clip); },
         madeClip(), false},
        {"length of a length", [](const ClipCache& c, const Clip& clip) { return c.storeLength("tune", clip); },
         lengthOnly, false},
    };
    const Damage damages[] = {
        {"cut short", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 20); }},
        {"grown", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "xx"; }},
        {"not a clip", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc) << "hello"; }},
        {"empty", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc); }},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        test_support::TempFolder folder;
        const ClipCache cache(folder.path, 2);
        EXPECT_FALSE(cache.loadLength("tune").has_value());
        ASSERT_TRUE(e.store(cache, e.clip));
        const auto length = cache.loadLength("tune");
        ASSERT_TRUE(length.has_value());
        EXPECT_TRUE(length->samples.empty());
        EXPECT_EQ(length->length(), madeClip().samples.size());
        EXPECT_EQ(length->seconds(), madeClip().seconds());
        EXPECT_EQ(length->sampleRate, 22050);
        EXPECT_TRUE(length->music);
        EXPECT_EQ(cache.load("tune").has_value(), e.loads);
        EXPECT_FALSE(ClipCache(folder.path, 3).loadLength("tune").has_value());

        for (const Damage& d : damages) {
            SCOPED_TRACE(d.name);
            ASSERT_TRUE(e.store(cache, e.clip));
            d.apply(cache.fileOf("tune"));
            EXPECT_FALSE(cache.loadLength("tune").has_value());
        }
    }
}

TEST(ClipCache, AFolderThatCannotBeWrittenOnlyCostsTheSpeedUp) {
    test_support::TempFolder folder;
    std::ofstream(folder.path / "blocked") << "a file where the folder would go";
    const ClipCache cache(folder.path / "blocked" / "sounds", 1);
    EXPECT_FALSE(cache.store("tune", madeClip()));
    g_makes = 0;
    expectSame(cache.loadOrMake("tune", countedMake), madeClip());
    EXPECT_EQ(g_makes, 1);
}

}  // namespace
