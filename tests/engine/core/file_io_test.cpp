// Size-limited reads and whole-or-nothing output files: a device without end is refused at the
// limit, a failed write (a full disk, a file-size limit) names the path and leaves the old file,
// nothing stays behind under a temporary name, and a symbolic link is refused or followed as asked.
#include "engine/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The names in `folder`, sorted, "a b c".
std::string namesIn(const fs::path& folder) {
    // directory_iterator gives no fixed order; the set makes the list comparable with a literal.
    std::set<std::string> sorted;
    for (const auto& e : fs::directory_iterator(folder)) sorted.insert(e.path().filename().string());
    std::string list;
    for (const std::string& n : sorted) list += (list.empty() ? "" : " ") + n;
    return list;
}

std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the caller's next line.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Each case starts with text already in the output string, so the test also shows that a refusal
// empties it and a read replaces it instead of appending.
TEST(ReadFileLimited, ReadsUpToTheLimitAndRefusesMoreBeforeReadingIt) {
    test_support::TempFolder dir;
    writeFile(dir.path / "ten", "0123456789");
    fs::create_directory(dir.path / "folder");
    struct Case {
        const char* name;
        fs::path file;
        size_t limit;
        std::string problem;  // "" when it is read
    };
    // The limit is inclusive: ten bytes pass at 10 and fail at 9. /dev/zero reports no useful size
    // and never ends, so it can be refused only by counting what is read. The message gives 1 <<
    // 20 as 1 MiB but 9 in plain bytes.
    const Case cases[] = {
        {"exactly the limit", dir.path / "ten", 10, ""},
        {"one byte over", dir.path / "ten", 9, "is larger than the limit of 9 bytes"},
        {"a device without end", "/dev/zero", 1 << 20, "is larger than the limit of 1 MiB"},
        {"an empty device", "/dev/null", 16, ""},
        {"missing", dir.path / "missing", 16, "cannot be read (No such file or directory)"},
        {"a folder", dir.path / "folder", 16, "is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "left over";
        EXPECT_EQ(engine::readFileLimited(c.file, c.limit, text), c.problem);
        // Only the accepted read of "ten" yields content; /dev/null is accepted as well, but is
        // empty.
        const std::string expected = !c.problem.empty() ? "" : c.file.filename() == "ten" ? "0123456789" : "";
        EXPECT_EQ(text, expected);
    }
}

TEST(ReadFileLimited, AnUnreadableFileIsRefusedWithItsReason) {
    // Permission bits do not stop root, so the read below would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test_support::TempFolder dir;
    writeFile(dir.path / "secret", "x");
    fs::permissions(dir.path / "secret", fs::perms::none);
    std::string text;
    EXPECT_EQ(engine::readFileLimited(dir.path / "secret", 16, text), "cannot be read (Permission denied)");
}

// The inner block drops an OutputFile without commit, and its destructor must remove whatever it
// had written; the second half commits and replaces the old content. The folder listing after each
// shows that no temporary name remains.
TEST(OutputFile, AppearsOnlyWhenCommittedAndLeavesNothingElseBehind) {
    test_support::TempFolder dir;
    const fs::path file = dir.path / "trace.jsonl";
    writeFile(file, "old");
    {
        engine::OutputFile out;
        ASSERT_EQ(out.open(file), "");
        out.stream() << "new";
        EXPECT_EQ(contentOf(file), "old") << "visible before it is complete";
    }  // never committed: given up
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(namesIn(dir.path), "trace.jsonl");

    engine::OutputFile out;
    ASSERT_EQ(out.open(file), "");
    out.stream() << std::string(200000, 'x');  // more than one buffer
    ASSERT_EQ(out.commit(), "");
    EXPECT_EQ(contentOf(file), std::string(200000, 'x'));
    EXPECT_EQ(namesIn(dir.path), "trace.jsonl");
}

// /dev/full opens normally and fails each write with ENOSPC, so the error can only come out after
// open; commit has to report it even though the line was streamed without complaint.
TEST(OutputFile, AFullDeviceFailsTheCommitNamingThePath) {
    engine::OutputFile out;
    ASSERT_EQ(out.open("/dev/full"), "");
    out.stream() << "a line\n";
    EXPECT_EQ(out.commit(), "cannot write /dev/full (No space left on device)");
}

TEST(OutputFile, AWriteCutShortKeepsTheOldFile) {
    test_support::TempFolder dir;
    const fs::path file = dir.path / "planet.obj";
    writeFile(file, "old");
    // A file-size limit makes the write fail half way, as a full disk would (with the signal
    // ignored, write() reports EFBIG).
    struct rlimit before {};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // The default action of SIGXFSZ ends the process, so it must be ignored before the write
    // passes the limit.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard limit
    // again. At 100000 bytes it stops the 300000-byte write part way.
    small.rlim_cur = 100000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::OutputFile out;
    ASSERT_EQ(out.open(file), "");
    out.stream() << std::string(300000, 'v');
    // Held in a variable so that the limit and the handler are restored before the expectations
    // run.
    const std::string problem = out.commit();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(problem, "cannot write " + file.string() + " (File too large); nothing was left under that name");
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(namesIn(dir.path), "planet.obj");
}

// Refuse must fail at open and touch neither the link nor its target. Follow must change the
// target's content while the link stays a link, which a plain rename onto the link's path would
// not do, as it replaces the link itself.
TEST(OutputFile, ASymbolicLinkIsRefusedOrFollowedAsAsked) {
    test_support::TempFolder dir;
    writeFile(dir.path / "target", "kept");
    fs::create_symlink(dir.path / "target", dir.path / "link.png");
    engine::OutputFile out;
    EXPECT_EQ(out.open(dir.path / "link.png", engine::OutputFile::Links::Refuse),
              (dir.path / "link.png").string() + " is a symbolic link; it is not followed, nothing was written");
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(contentOf(dir.path / "target"), "kept");
    EXPECT_TRUE(fs::is_symlink(dir.path / "link.png"));

    EXPECT_EQ(engine::writeWholeFile(dir.path / "link.png", "through", engine::OutputFile::Links::Follow), "");
    EXPECT_EQ(contentOf(dir.path / "target"), "through");
    EXPECT_TRUE(fs::is_symlink(dir.path / "link.png")) << "the link itself stays";
    // The listing also shows that neither the refused open nor the followed write left a temporary
    // file beside them.
    EXPECT_EQ(namesIn(dir.path), "link.png target");
}

// Both problems come from open, before anything is streamed: missing parent folders are not
// created, and an existing folder is named as such. The same object can be opened again after a
// failed open.
TEST(OutputFile, AFolderThatCannotTakeTheFileIsReportedAtOpen) {
    test_support::TempFolder dir;
    engine::OutputFile out;
    const fs::path inMissing = dir.path / "no" / "such" / "folder" / "s.jsonl";
    EXPECT_EQ(out.open(inMissing), "cannot write " + inMissing.string() + " (No such file or directory)");
    fs::create_directory(dir.path / "taken");
    EXPECT_EQ(out.open(dir.path / "taken"), "cannot write " + (dir.path / "taken").string() + " (it is a folder)");
}

}  // namespace
