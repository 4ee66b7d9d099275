// speech.h: spoken warnings, synthesised with eSpeak NG.
//
// speak() turns a UTF-8 text into speech with the eSpeak NG voice of a culture code ("en", "ru",
// "de", "fr"), synchronously, into a clip at eSpeak's own sample rate (22050 Hz) whose subtitle
// is the text. eSpeak is one library state per process: it is started on the first call and
// used under a lock. When eSpeak cannot start (its data missing) or lacks the voice, the problem
// is logged once and the clip is silence as long as the text takes to read, so its subtitle still
// stays up. An empty text gives an empty clip.
// Depends on: clip.h, engine/core/log.h; libespeak-ng with Debian's espeak-ng-data.
#pragma once

#include <string_view>

#include "engine/audio/clip.h"

namespace engine::audio {

Clip speak(std::string_view text, std::string_view culture);

}  // namespace engine::audio
