// The localization service: switching languages, missing keys, missing and broken tables.
#include "engine/core/localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using engine::Localization;
using engine::LogCapture;

namespace {

struct LocalizationTest : ::testing::Test {
    test_support::TempFolder folder;
    // A reference into folder, which must therefore be declared before it.
    const fs::path& dir = folder.path;
    void SetUp() override {
        write("en.json", R"({"Power": "Power", "Menu": "Menu"})");
        write("de.json", R"({"Power": "Leistung", "Menu": "Menü"})");
        write("ru.json", R"({"Power": "Мощность")");  // truncated
        write("fr.json", R"({"Power": 12})");         // not text
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a Localization reads it.
    void write(const char* name, const char* text) { std::ofstream(dir / name) << text; }
};

TEST_F(LocalizationTest, StartsInEnglishAndSwitchesByCultureCode) {
    Localization l(dir);
    EXPECT_EQ(l.language(), "en");
    EXPECT_EQ(l.text("Power"), "Power");
    EXPECT_TRUE(l.setLanguage("de"));
    EXPECT_EQ(l.text("Menu"), "Menü");
    EXPECT_TRUE(l.setLanguage("en"));
    EXPECT_EQ(l.text("Menu"), "Menu");
}

TEST_F(LocalizationTest, AMissingKeyReturnsTheKeyAndIsLoggedOnce) {
    Localization l(dir);
    LogCapture log;
    EXPECT_EQ(l.text("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(l.text("NoSuchKey"), "NoSuchKey");
    // The second lookup returns the key again but adds no second line to the log.
    EXPECT_EQ(log.count("NoSuchKey"), 1);
}

TEST_F(LocalizationTest, BrokenOrMissingTablesNameTheirFileAndFallBackToEnglish) {
    struct Case {
        const char* code;
        const char* problem;
    };
    // Each round has its own service and log capture, so a message about one broken table cannot
    // satisfy the checks for the other.
    for (Case c : {Case{"ru", "is not valid JSON"}, Case{"fr", "is not text"}}) {
        Localization l(dir);
        LogCapture log;
        l.setLanguage(c.code);
        EXPECT_EQ(l.text("Power"), "Power") << c.code;
        EXPECT_TRUE(log.contains((dir / (std::string(c.code) + ".json")).string())) << c.code;
        EXPECT_TRUE(log.contains(c.problem)) << c.code;
        EXPECT_TRUE(log.contains("using English")) << c.code;
    }
    // With the file gone the reason logged is a different one, but the fallback to English is the
    // same.
    fs::remove(dir / "de.json");
    Localization l(dir);
    LogCapture log;
    l.setLanguage("de");
    EXPECT_EQ(l.text("Menu"), "Menu");
    EXPECT_TRUE(log.contains("de.json cannot be opened"));
}

TEST_F(LocalizationTest, AnUnknownCultureCodeChangesNothing) {
    Localization l(dir);
    l.setLanguage("de");
    // Captures only from here on, after the successful switch to German.
    LogCapture log;
    EXPECT_FALSE(l.setLanguage("xx"));
    EXPECT_EQ(l.language(), "de");
    EXPECT_TRUE(log.contains("\"xx\""));
}

TEST(LocalizationTables, EveryShippedLanguageHasExactlyTheEnglishKeys) {
    const fs::path shipped = engine::dataDir() / "assets" / "lang";
    auto keys = [&](const char* code) {
        std::ifstream in(shipped / (std::string(code) + ".json"));
        // With exceptions turned off, a missing or broken file gives a discarded value, which is
        // not an object and so yields an empty key set.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        std::set<std::string> k;
        if (doc.is_object()) {
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                // A key whose value is empty or not text is left out, so an untranslated entry
                // shows up as a missing key.
                if (it.value().is_string() && !it.value().get<std::string>().empty()) k.insert(it.key());
            }
        }
        return k;
    };
    // Without this check, tables that all failed to load would compare equal as empty sets.
    const auto english = keys("en");
    ASSERT_FALSE(english.empty());
    for (const char* code : {"ru", "de", "fr"}) EXPECT_EQ(keys(code), english) << code;
}

}  // namespace
