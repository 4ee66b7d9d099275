// Outside links: only https pages with a host go to the browser; everything else is refused with
// a log line that says why. An accepted page really reaches xdg-open (a stand-in on PATH that
// writes down what it was given).
#include "engine/platform/links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::linkProblem;
using engine::platform::openLink;

// One row of the table. `what` doubles as the test's name suffix, so it must be unique and hold
// only letters, digits or underscores, as googletest requires. `problem` is a fragment of the
// expected reason, not the whole text.
struct Address {
    const char* what;
    const char* url;
    const char* problem;  // "" = opened
};

class EachAddress : public ::testing::TestWithParam<Address> {};

TEST_P(EachAddress, IsOpenedOnlyWhenItIsASecurePage) {
    // The row picks the branch by its expected reason. Accepted addresses stop at linkProblem,
    // because passing them to openLink would start the machine's real opener; only refused ones go
    // on to it.
    const Address& a = GetParam();
    const std::string problem = linkProblem(a.url);
    if (*a.problem == 0) {
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_NE(problem.find(a.problem), std::string::npos) << "\"" << problem << "\"";
        // The capture has to exist before openLink is called, or the refusal would be logged
        // unseen.
        engine::LogCapture log;
        EXPECT_FALSE(openLink(a.url));
        EXPECT_TRUE(log.contains("refused to open"));
        EXPECT_TRUE(log.contains(a.problem));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, EachAddress,
    ::testing::Values(Address{"securePage", "https://example.org/fission-control/help", ""},
                      Address{"secureWithPortQueryAndFragment", "https://example.org:8443/a?b=c#d", ""},
                      Address{"schemeInCapitals", "HTTPS://example.org/", ""},
                      Address{"plainHttp", "http://example.org/", "only https://"},
                      Address{"localFile", "file:///etc/passwd", "only https://"},
                      Address{"script", "javascript:alert(1)", "only https://"},
                      Address{"optionForTheOpener", "--help https://example.org", "space"},
                      Address{"noHost", "https://", "names no host"},
                      Address{"onlyAPath", "https:///etc/passwd", "names no host"},
                      Address{"onlyAPort", "https://:443/", "names no host"},
                      Address{"userBeforeHost", "https://bank.example@evil.example/", "user name"},
                      Address{"space", "https://example.org/two words", "space"},
                      Address{"newline", "https://example.org/\nfile:///etc/passwd", "control character"},
                      Address{"empty", "", "empty"}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(OpenLink, HandsASecurePageToTheSystemOpener) {
    const fs::path bin = fs::temp_directory_path() / ("fission-links-" + std::to_string(::getpid()));
    fs::create_directories(bin);
    const fs::path got = bin / "opened.txt";
    // The script writes to a .tmp name and then renames it, so the wait below, which looks only
    // for opened.txt, cannot see a half-written note. printf '%s' adds no newline, which lets the
    // text be compared exactly.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << got.string() << ".tmp' && mv '"
                                    << got.string() << ".tmp' '" << got.string() << "'\n";
    // Without the execute bit the search along PATH would not run the script.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The folder goes first so that this xdg-open is found before an installed one; the old PATH
    // stays behind it because the script still needs mv.
    const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
    setenv("PATH", path.c_str(), 1);

    EXPECT_TRUE(openLink("https://example.org/fission-control?from=menu"));
    // The opener runs in a process of its own; wait for its note (at most 10 s).
    for (int i = 0; i < 1000 && !fs::exists(got); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // If the wait ran out, the file cannot be opened, the string stays empty and the comparison
    // fails.
    std::ifstream in(got);
    std::string opened((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(opened, "https://example.org/fission-control?from=menu");
    fs::remove_all(bin);
}

}  // namespace
