// The settings store: defaults of missing keys, round trips through the file, atomic writes under
// a killed writer, recovery from corrupt files without losing them, and unwritable folders.
#include "engine/core/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::SettingsStore;

namespace {

using test_support::readFile;

// Binary mode keeps the bytes exactly as given, since tests compare them with what readFile
// returns.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(SettingsStore, MissingKeysReadAsZeroAndEmptyAndKindsDoNotMix) {
    // Built without a folder, the store lives in memory only.
    SettingsStore s;
    EXPECT_EQ(s.getInt("nextlevel"), 0);
    EXPECT_EQ(s.getString("PrefsLang"), "");
    EXPECT_FALSE(s.hasKey("nextlevel"));
    s.setInt("nextlevel", 5);
    s.setString("PrefsLang", "Germany");
    EXPECT_TRUE(s.hasKey("nextlevel"));
    EXPECT_EQ(s.getInt("nextlevel"), 5);
    // Reading a number as text gives the empty string, and text that is no number reads as 0;
    // neither read converts or fails.
    EXPECT_EQ(s.getString("nextlevel"), "");
    EXPECT_EQ(s.getInt("PrefsLang"), 0);
    EXPECT_TRUE(s.flush());  // memory only: nothing to write, nothing fails
}

TEST(SettingsStore, ValuesSurviveAFlushAndAReloadButNotWithoutAFlush) {
    test_support::TempFolder dir;
    {
        SettingsStore s(dir.path);
        s.setInt("lvlunlocked", -7);
        s.setString("PrefsLang", "Russian");
        s.setString("Replay", "Съешь же ещё этих мягких булок");
        ASSERT_TRUE(s.flush());
        // The store is destroyed at the end of this block without another flush, so the value must
        // be missing after the reload: destruction does not save.
        s.setInt("nextlevel", 3);  // never flushed
    }
    SettingsStore again(dir.path);
    EXPECT_EQ(again.getInt("lvlunlocked"), -7);
    EXPECT_EQ(again.getString("PrefsLang"), "Russian");
    EXPECT_EQ(again.getString("Replay"), "Съешь же ещё этих мягких булок");
    EXPECT_FALSE(again.hasKey("nextlevel"));
    EXPECT_FALSE(fs::exists(dir.path / "settings.json.corrupt"));
}

TEST(SettingsStore, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileNeverATornOne) {
    test_support::TempFolder dir;
    // The fixed seed repeats the same waits on every run, though the point the child has reached
    // still depends on scheduling.
    std::mt19937 gen(12345);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves its loop, so it cannot return into the test runner; only the
        // SIGKILL below ends it.
        if (child == 0) {
            // Each version holds one large, self-consistent value: every key repeats the version.
            SettingsStore s(dir.path);
            for (int v = 0;; ++v) {
                for (int k = 0; k < 200; ++k) s.setInt("key" + std::to_string(k), v);
                // The letter follows the version, for example 'a' for 0 and 'b' for 27, so a pad
                // from one version beside keys from another is noticed. Its length makes the write
                // long enough to be interrupted.
                s.setString("pad", std::string(20000, static_cast<char>('a' + v % 26)));
                s.flush();
            }
        }
        // Waits from 2 ms to just under 32 ms, so that kills land at different stages of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + gen() % 30000));
        ::kill(child, SIGKILL);
        // The child is reaped before the file is looked at, so nothing is still writing to it.
        int status = 0;
        ::waitpid(child, &status, 0);

        const fs::path file = dir.path / "settings.json";
        if (!fs::exists(file)) continue;  // killed before the first rename: no file at all is fine
        const auto doc = nlohmann::json::parse(readFile(file), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "round " << round << ": torn file";
        // Any version will do, even one left by an earlier round; what counts is that the other
        // keys and the pad agree with it.
        const int version = doc.at("key0").get<int>();
        for (int k = 0; k < 200; ++k) ASSERT_EQ(doc.at("key" + std::to_string(k)).get<int>(), version);
        ASSERT_EQ(doc.at("pad").get<std::string>(), std::string(20000, static_cast<char>('a' + version % 26)));
    }
}

// The name also becomes the suffix of the test name, so it must be unique and made of letters,
// digits or underscores. PrintTo shows only that name in place of the content, which can be over a
// megabyte long.
struct CorruptCase {
    const char* name;
    std::string content;
    const char* logFragment;
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class CorruptFile : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFile, IsKeptAsideAndTheGameStartsFromDefaults) {
    test_support::TempFolder dir;
    const fs::path file = dir.path / "settings.json";
    writeFile(file, GetParam().content);
    // The capture must exist before the store, because the file is read and judged in the store's
    // constructor.
    LogCapture log;
    SettingsStore s(dir.path);
    EXPECT_EQ(s.getInt("nextlevel"), 0);
    EXPECT_TRUE(log.contains(GetParam().logFragment)) << (log.lines().empty() ? "" : log.lines()[0]);
    ASSERT_TRUE(fs::exists(dir.path / "settings.json.corrupt"));
    EXPECT_EQ(readFile(dir.path / "settings.json.corrupt"), GetParam().content);
    // Moving the bad file aside must leave the store usable: a new value is saved and read back by
    // a second store.
    s.setInt("nextlevel", 2);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(SettingsStore(dir.path).getInt("nextlevel"), 2);
}

// Each case reaches a different reason for refusal or a different way to it. 1e999 is well-formed
// but beyond the range of a double, about 1.8e308, so the parser rejects it. The last case is
// valid JSON of 1048576 + 11 bytes, so only the size limit of 1048576 can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptFile,
    ::testing::Values(CorruptCase{"Garbage", "\x01\x02 not json at all", "not valid JSON"},
                      CorruptCase{"Truncated", "{\"nextlevel\": 5, \"lvlunl", "not valid JSON"},
                      CorruptCase{"Empty", "", "is empty"},
                      CorruptCase{"NotAnObject", "[1, 2, 3]", "does not hold a JSON object"},
                      CorruptCase{"NumberTooLargeForADouble", R"({"nextlevel": 1e999})", "not valid JSON"},
                      CorruptCase{"LargerThanTheLimit", "{\"pad\": \"" + std::string(1 << 20, 'p') + "\"}",
                                  "is larger than the limit of 1 MiB"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SettingsStore, WronglyTypedValuesAreDroppedAloneAndTheOriginalIsKeptAside) {
    test_support::TempFolder dir;
    // Two good values and two bad ones: 2.5 is not a whole number, and 99999999999 is above the
    // 32-bit maximum of 2147483647.
    const std::string original = R"({"nextlevel": 7, "lvlunlocked": 2.5, "PrefsLang": "France", "huge": 99999999999})";
    writeFile(dir.path / "settings.json", original);
    LogCapture log;
    SettingsStore s(dir.path);
    EXPECT_EQ(s.getInt("nextlevel"), 7);
    EXPECT_EQ(s.getString("PrefsLang"), "France");
    EXPECT_FALSE(s.hasKey("lvlunlocked"));
    EXPECT_FALSE(s.hasKey("huge"));
    // Both dropped keys are named in one message; either order is accepted.
    EXPECT_TRUE(log.contains("\"lvlunlocked\", \"huge\"") || log.contains("\"huge\", \"lvlunlocked\""));
    // The file was only partly usable, so the untouched original is kept, including the values
    // that were dropped.
    EXPECT_EQ(readFile(dir.path / "settings.json.corrupt"), original);
}

TEST(SettingsStore, AnIntegerWrittenAsAStringReadsAsItsNumberAndAnythingElseAsZeroWithOneLogLine) {
    struct Case {
        const char* stored;
        int32_t reads;
        bool logged;
    };
    // Only an optional minus and digits within the 32-bit range count as a number. Leading zeros
    // are accepted, while a space, a plus sign, a fraction or trailing letters make the whole text
    // read as 0. 2147483648 is one past the maximum.
    const Case cases[] = {
        {"7", 7, false},         {"-3", -3, false}, {"0012", 12, false}, {"2147483647", 2147483647, false},
        {"2147483648", 0, true}, {"7x", 0, true},   {" 7", 0, true},     {"+7", 0, true},
        {"", 0, true},           {"3.5", 0, true},  {"Germany", 0, true}};
    for (const Case& c : cases) {
        test_support::TempFolder dir;
        writeFile(dir.path / "settings.json", nlohmann::json{{"nextlevel", c.stored}}.dump());
        LogCapture log;
        SettingsStore s(dir.path);
        EXPECT_EQ(s.getInt("nextlevel"), c.reads) << '"' << c.stored << '"';
        // Read a second time on purpose: the result must be the same and the log count below must
        // stay at one.
        EXPECT_EQ(s.getInt("nextlevel"), c.reads) << '"' << c.stored << '"';
        EXPECT_EQ(log.count("\"nextlevel\""), c.logged ? 1 : 0) << '"' << c.stored << '"';
        EXPECT_EQ(s.getString("nextlevel"), c.stored) << "the stored text itself is kept";
    }
}

TEST(SettingsStore, ABadValueIsReportedAgainOnlyAfterItWasRewritten) {
    SettingsStore s;
    LogCapture log;
    s.setString("lvlunlocked", "lots");
    EXPECT_EQ(s.getInt("lvlunlocked"), 0);
    EXPECT_EQ(s.getInt("lvlunlocked"), 0);
    // Writing the key again makes it reportable again. The log ends up with two lines, one for
    // "lots" and one for "more", although "lots" was read twice.
    s.setInt("lvlunlocked", 4);
    EXPECT_EQ(s.getInt("lvlunlocked"), 4);
    s.setString("lvlunlocked", "more");
    EXPECT_EQ(s.getInt("lvlunlocked"), 0);
    EXPECT_EQ(log.count("\"lvlunlocked\""), 2);
    EXPECT_TRUE(log.contains("\"more\""));
}

TEST(SettingsStore, WritingTheValueAKeyAlreadyHoldsLeavesNothingToWrite) {
    test_support::TempFolder dir;
    SettingsStore s(dir.path);
    s.setInt("nextlevel", 3);
    ASSERT_TRUE(s.flush());
    // With the file removed, a flush that writes anything would bring it back, so its absence
    // shows that nothing was written.
    fs::remove(dir.path / "settings.json");
    s.setInt("nextlevel", 3);
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(fs::exists(dir.path / "settings.json")) << "an unchanged value was written again";
    s.setInt("nextlevel", 4);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(SettingsStore(dir.path).getInt("nextlevel"), 4);
}

TEST(SettingsStore, WholeNumbersOf2To63AndMoreAreDroppedNotWrapped) {
    test_support::TempFolder dir;
    // 2^64 - 1 read as a signed 64-bit number is -1, 2^63 + 5 is a large negative number.
    writeFile(dir.path / "settings.json",
              R"({"nextlevel": 18446744073709551615, "lvlunlocked": 9223372036854775813, "money": 2147483647})");
    LogCapture log;
    SettingsStore s(dir.path);
    // A wrapped value here would be -1, which fits in 32 bits and would pass a later range check
    // unnoticed. The key must be absent, not merely read as some number.
    EXPECT_FALSE(s.hasKey("nextlevel"));
    EXPECT_FALSE(s.hasKey("lvlunlocked"));
    // The largest 32-bit value is still accepted beside the dropped ones.
    EXPECT_EQ(s.getInt("money"), 2147483647);
    EXPECT_TRUE(log.contains("\"lvlunlocked\", \"nextlevel\""));
}

TEST(SettingsStore, StaleTemporaryFilesOfItsOwnAreRemovedAtStartAndNothingElse) {
    test_support::TempFolder dir;
    // A writer killed half way, for real, and one whose process is certainly gone.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        SettingsStore s(dir.path);
        for (int v = 0;; ++v) {
            s.setString("pad", std::string(200000, static_cast<char>('a' + v % 26)));
            s.flush();
        }
    }
    // Gives the writer time to be in the middle of its flushes. The kill may or may not leave a
    // temporary file; the check below holds either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    // _exit ends the child without running exit handlers or flushing stdio buffers copied from the
    // test process. Once it is reaped, its pid names a process that has ended.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = "settings.json.tmp-" + std::to_string(gone);
    writeFile(dir.path / stale, "half a file");
    // Names that are not its own, a live writer's file and a link are left alone.
    const std::string live = "settings.json.tmp-" + std::to_string(::getppid());
    // The first carries the pid of this test's parent, which is still running. The others lack a
    // purely numeric pid or belong to a different file name, so none may be taken for a stale file
    // of this store.
    const std::string kept[] = {live, "settings.json.tmp-12ab", "settings.json.tmp-", "progress.json.tmp-1234567",
                                "settings.json.bak"};
    for (const std::string& name : kept) writeFile(dir.path / name, "not ours to remove");
    const pid_t goneToo = gone + 1000000;  // beyond any pid the system hands out
    // Its name has the right form and its pid is not running, so being a link is the only thing
    // that spares it.
    fs::create_symlink(dir.path / "settings.json.bak", dir.path / ("settings.json.tmp-" + std::to_string(goneToo)));

    LogCapture log;
    SettingsStore s(dir.path);
    EXPECT_FALSE(fs::exists(dir.path / stale));
    EXPECT_FALSE(fs::exists(dir.path / ("settings.json.tmp-" + std::to_string(writer))));
    EXPECT_TRUE(log.contains(stale + ", left behind by a settings write that did not finish"));
    // Unchanged content of the .bak file also shows that the link's target was not touched.
    for (const std::string& name : kept) EXPECT_EQ(readFile(dir.path / name), "not ours to remove") << name;
    EXPECT_TRUE(fs::is_symlink(dir.path / ("settings.json.tmp-" + std::to_string(goneToo))));
}

TEST(SettingsStore, AnEarlierCorruptCopyIsNotOverwritten) {
    test_support::TempFolder dir;
    writeFile(dir.path / "settings.json.corrupt", "first");
    writeFile(dir.path / "settings.json", "second");
    LogCapture log;
    SettingsStore s(dir.path);
    EXPECT_EQ(readFile(dir.path / "settings.json.corrupt"), "first");
    // When the plain .corrupt name is taken, the next copy gets a numbered suffix, so the evidence
    // of both failures is kept.
    EXPECT_EQ(readFile(dir.path / "settings.json.corrupt.1"), "second");
}

TEST(SettingsStore, AnUnreadableFileIsKeptAside) {
    test_support::TempFolder dir;
    // A folder where the file should be cannot be read by anyone, root included.
    fs::create_directory(dir.path / "settings.json");
    // Something inside the folder lets the test see that it was moved with its content, not
    // deleted or replaced.
    writeFile(dir.path / "settings.json" / "inside", "x");
    LogCapture log;
    SettingsStore s(dir.path);
    EXPECT_TRUE(log.contains("is a folder"));
    EXPECT_TRUE(fs::exists(dir.path / "settings.json.corrupt" / "inside"));
    s.setInt("nextlevel", 4);
    // The move freed the name settings.json, so an ordinary file can be written there again.
    EXPECT_TRUE(s.flush());
}

TEST(SettingsStore, AnUnwritableFolderIsReportedOnceAndTheValuesStayInMemory) {
    test_support::TempFolder dir;
    // A folder below a plain file can be created by nobody, root included.
    writeFile(dir.path / "plain", "x");
    const fs::path folder = dir.path / "plain" / "fission-control";
    LogCapture log;
    SettingsStore s(folder);
    s.setInt("nextlevel", 9);
    EXPECT_FALSE(s.flush());
    // A changed value gives the second flush something to write, so it really fails again; still
    // only one line is logged.
    s.setInt("nextlevel", 10);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(log.count("cannot save settings"), 1);
    EXPECT_EQ(s.getInt("nextlevel"), 10);
}

TEST(SettingsStore, AReadOnlyFolderKeepsItsFileAndTheGameGoesOnInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the unwritable-folder case covers root";
    test_support::TempFolder dir;
    {
        SettingsStore s(dir.path);
        s.setInt("nextlevel", 3);
        ASSERT_TRUE(s.flush());
    }
    // Reading and entering stay allowed, so the store can load its file, but no entry can be
    // created or renamed in the folder, which a save needs.
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    SettingsStore s(dir.path);
    EXPECT_EQ(s.getInt("nextlevel"), 3);
    s.setInt("nextlevel", 4);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(log.count("cannot save settings"), 1);
    // Write permission is given back before the final check, so the temporary folder can be
    // emptied again.
    fs::permissions(dir.path, fs::perms::owner_all);
    // The failed save left the earlier file as it was: 3 on disk, while 4 lived only in memory.
    EXPECT_EQ(SettingsStore(dir.path).getInt("nextlevel"), 3);
}

}  // namespace
