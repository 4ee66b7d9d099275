// font_lookup.h: finding a font file for a family name through fontconfig.
//
// Depends on: fontconfig.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::ui {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
    std::string family;  // the family of the match, which may differ from the one asked for
};

// The best match fontconfig knows for `family`; none when fontconfig has no font at all.
std::optional<FontFile> findFontFile(const std::string& family);

}  // namespace engine::ui
