// links.h: opening outside pages in the player's web browser.
//
// Only secure web pages are opened: an address must be https://, name a host, and contain no
// spaces, control characters or user name ("https://user@host" can pass off one site as
// another). Anything else (http, file, javascript, a malformed address) is refused with a log
// line that says why; the game goes on either way. The page opens through SDL_OpenURL, which on
// Linux hands it to xdg-open.
// Depends on: engine/core/log.h; SDL2 inside the .cpp.
#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// What is wrong with `url` as a page to open, or "" when it may be opened.
std::string linkProblem(std::string_view url);

// Opens `url` in the system browser. Returns whether it was handed to the browser.
bool openLink(std::string_view url);

}  // namespace engine::platform
