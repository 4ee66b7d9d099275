// picture_numbering.cpp: the first free number of a picture file.
#include "engine/platform/picture_numbering.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/platform/screenshot.h"

namespace engine::platform {

namespace fs = std::filesystem;

std::string pictureFileName(const std::string& stem, float number) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return stem + std::string(digits, end) + ".png";
}

FreePicture freePicture(const fs::path& folder, const std::string& stem, float after,
                        const ScreenshotService* service) {
    FreePicture picture;
    picture.number = after;
    while (true) {
        picture.number = picture.number + 1;
        picture.path = folder / pictureFileName(stem, picture.number);
        if (!std::isfinite(picture.number) || picture.number + 1 == picture.number) return picture;
        std::error_code error;  // a folder that cannot be read: the write will fail and say why
        const bool exists = fs::exists(picture.path, error) && !error;
        if (!exists && !(service && service->isPending(picture.path))) return picture;
    }
}

}  // namespace engine::platform
