// Numbered pictures: a new picture takes the first number after the given one whose file neither
// exists in the folder nor is pending in the screenshot service, whatever the other files there;
// counting ends where a float cannot count on, instead of looping for ever.
#include "engine/platform/picture_numbering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/screenshot.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::freePicture;
using engine::platform::pictureFileName;

TEST(PictureNumbering, FileNamesWriteWholeNumbersWithoutAFraction) {
    EXPECT_EQ(pictureFileName("Screenshot", 7), "Screenshot7.png");
    EXPECT_EQ(pictureFileName("Debrief", 12), "Debrief12.png");
    EXPECT_EQ(pictureFileName("Screenshot", 7.5f), "Screenshot7.5.png");
}

// One search: `after` is itself excluded, so the first number tried is after + 1. An entry in
// `files` that ends in a slash is made as a folder instead of a file.
struct Case {
    const char* what;
    std::vector<const char*> files;    // already in the folder
    std::vector<const char*> pending;  // asked for and not yet written
    const char* stem;
    float after;
    float expected;
};

TEST(PictureNumbering, TheFirstNumberAfterTheGivenOneThatIsFree) {
    // Counting goes in steps of one from `after` and keeps its fraction: from 6.5 the first try is
    // 7.5, which is taken, so 8.5 is the answer. With 7 and 9 taken, a search after 6 gives 8 and
    // one after 8 gives 10.
    const Case cases[] = {
        {"an empty folder", {}, {}, "Screenshot", 6, 7},
        {"numbers taken with a gap", {"Screenshot7.png", "Screenshot9.png"}, {}, "Screenshot", 6, 8},
        {"past the gap", {"Screenshot7.png", "Screenshot9.png"}, {}, "Screenshot", 8, 10},
        {"a run of taken numbers", {"Debrief1.png", "Debrief2.png", "Debrief3.png"}, {}, "Debrief", 0, 4},
        {"a pending capture", {"Debrief1.png"}, {"Debrief2.png"}, "Debrief", 0, 3},
        {"other stems and kinds are not taken", {"Screenshot1.png", "Debrief1.jpg", "Debrief1"}, {}, "Debrief", 0, 1},
        {"a folder of that name is taken", {"Screenshot7.png/"}, {}, "Screenshot", 6, 8},
        {"a counter with a fraction", {"Screenshot7.5.png"}, {}, "Screenshot", 6.5f, 8.5f},
        {"numbers below the start do not matter", {"Screenshot3.png"}, {}, "Screenshot", 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder folder;
        // Each name is copied into a std::string so that its last character can be read; back()
        // needs a name that is not empty.
        for (const std::string file : c.files) {
            if (file.back() == '/') {
                fs::create_directories(folder.path / file);
            } else {
                std::ofstream(folder.path / file) << "taken";
            }
        }
        // A new service for each row keeps pending requests from leaking into the next. No frame
        // is drawn here, so the requests stay pending and leave no file.
        engine::platform::ScreenshotService service;
        for (const char* file : c.pending) service.request(folder.path / file);
        const auto picture = freePicture(folder.path, c.stem, c.after, &service);
        // Exact comparison is fine because every expected number, 8.5 included, is exact in a
        // float.
        EXPECT_EQ(picture.number, c.expected);
        EXPECT_EQ(picture.path, folder.path / pictureFileName(c.stem, c.expected));
        // A pending picture has no file either, so this check alone would not notice one being
        // chosen; the number compared above does.
        EXPECT_FALSE(fs::exists(picture.path));
    }
}

// The service argument is left out here, and "not/made" is never created, so the search must cope
// with a folder that is not there.
TEST(PictureNumbering, WithoutAServiceOnlyTheFilesCountAndAMissingFolderIsAllFree) {
    test_support::TempFolder folder;
    std::ofstream(folder.path / "Debrief1.png") << "taken";
    EXPECT_EQ(freePicture(folder.path, "Debrief", 0).number, 2);
    EXPECT_EQ(freePicture(folder.path / "not" / "made", "Debrief", 0).number, 1);
}

TEST(PictureNumbering, CountingStopsWhereAFloatCannotCountOn) {
    test_support::TempFolder folder;
    // The search starts at 16777215, and its first try, 16777216, is taken. One more step rounds
    // back to 16777216, so that number is returned although its file exists.
    const float last = 16777216.0f;  // 2^24: adding 1 gives the same float
    std::ofstream(folder.path / pictureFileName("Screenshot", last)) << "taken";
    EXPECT_EQ(freePicture(folder.path, "Screenshot", last - 1).number, last);
    // NaN is unequal even to itself, so a plain test for "the number did not change" would never
    // end the count. Infinity plus one is infinity again. Both names are taken first, so that the
    // search cannot stop simply by finding a free file.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::ofstream(folder.path / pictureFileName("Screenshot", nan)) << "taken";
    EXPECT_TRUE(std::isnan(freePicture(folder.path, "Screenshot", nan).number));
    std::ofstream(folder.path / pictureFileName("Screenshot", INFINITY)) << "taken";
    EXPECT_TRUE(std::isinf(freePicture(folder.path, "Screenshot", INFINITY).number));
}

}  // namespace
