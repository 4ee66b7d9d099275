// picture_numbering.h: numbered picture files that never replace one another.
//
// Pictures the player keeps (screenshots, saved debriefs) are named <stem><number>.png in one
// folder. A new one takes the first number after a given one whose file neither exists nor is
// about to be written by a pending capture, so an earlier picture (of this run, another scene or
// an earlier start) is never written over.
// Depends on: engine/platform/screenshot.h (the pending captures).
#pragma once

#include <filesystem>
#include <string>

namespace engine::platform {

class ScreenshotService;

// <stem><number>.png, the number as the shortest text that reads back as the same float: "7" for
// 7, "7.5" for 7.5.
std::string pictureFileName(const std::string& stem, float number);

struct FreePicture {
    float number = 0;
    std::filesystem::path path;  // folder / pictureFileName(stem, number)
};

// The first of after + 1, after + 2, ... whose picture in `folder` does not exist and is not
// pending in `service` (if given). Counting stops where a float can no longer count on (past
// 2^24, or from a number that is not finite): that number is returned even if it is taken.
FreePicture freePicture(const std::filesystem::path& folder, const std::string& stem, float after,
                        const ScreenshotService* service = nullptr);

}  // namespace engine::platform
