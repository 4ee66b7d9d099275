// font_lookup.cpp: fontconfig's best match for a family name; its configuration loaded ahead.
#include "engine/ui/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine::ui {

// Asks fontconfig for the font closest to a family name and copies the file, face index and family
// out of the match, whose strings belong to the pattern and go with it. FontconfigPreload runs the
// same FcInit earlier on a thread.
std::optional<FontFile> findFontFile(const std::string& family) {
    if (!FcInit()) return std::nullopt;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), &FcPatternDestroy);
    if (!pattern) return std::nullopt;
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                  &FcPatternDestroy);
    if (!match) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontFile found;
    found.path = reinterpret_cast<const char*>(file);
    // The result may be ignored: without an index in the match, faceIndex stays 0.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.faceIndex);
    FcChar8* matchedFamily = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) == FcResultMatch && matchedFamily) {
        found.family = reinterpret_cast<const char*>(matchedFamily);
    }
    return found;
}

FontconfigPreload::FontconfigPreload() : m_thread([] { FcInit(); }) {}

// Destroying a thread that was not joined would end the program.
FontconfigPreload::~FontconfigPreload() { m_thread.join(); }

}  // namespace engine::ui
