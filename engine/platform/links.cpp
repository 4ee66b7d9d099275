/*
 * Checks the text of an address and hands it to the system's browser. openLink() asks
 * linkProblem() first and goes on only when the answer is empty; a refusal and a failure of SDL
 * are both logged and returned as false.
 */
#include "engine/platform/links.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine::platform {

std::string linkProblem(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.empty()) return "the address is empty";
    // Read as unsigned, so bytes above 0x7f are not negative and do not count as control
    // characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return "the address contains a space or a control character";
    }
    const bool secure = url.size() >= scheme.size() &&
                        std::equal(scheme.begin(), scheme.end(), url.begin(),
                                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (!secure) return "only https:// pages are opened";
    const std::string_view rest = url.substr(scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return "the address carries a user name before its host";
    if (authority.substr(0, authority.find(':')).empty()) return "the address names no host";
    return {};
}

bool openLink(std::string_view url) {
    const std::string shown(url.substr(0, 200));
    if (const std::string problem = linkProblem(url); !problem.empty()) {
        logMessage("links: refused to open \"" + shown + "\": " + problem);
        return false;
    }
    // A string_view need not end in a null character, which SDL_OpenURL needs.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        logMessage("links: could not open \"" + shown + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::platform
