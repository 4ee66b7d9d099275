// font_lookup.h: finding a font file for a family name through fontconfig, and loading
// fontconfig's configuration ahead on a thread of its own.
//
// Depends on: fontconfig.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace engine::ui {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
    std::string family;  // the family of the match, which may differ from the one asked for
};

// The best match fontconfig knows for `family`; none when fontconfig has no font at all.
std::optional<FontFile> findFontFile(const std::string& family);

// Loads fontconfig's configuration (its files and font caches: several milliseconds) on a thread of
// its own while the caller goes on, so that the first findFontFile finds it loaded. fontconfig
// loads its configuration once per process, so findFontFile may run meanwhile; the object waits
// for the thread when it goes.
class FontconfigPreload {
public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;

private:
    std::thread m_thread;
};

}  // namespace engine::ui
