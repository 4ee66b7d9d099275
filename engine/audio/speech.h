// speech.h: spoken warnings, synthesised with eSpeak NG.
//
// speak() turns a UTF-8 text into speech with the eSpeak NG voice of a culture code ("en", "ru",
// "de", "fr"), synchronously, into a clip at eSpeak's own sample rate (22050 Hz) whose subtitle
// is the text. eSpeak is one library state per process: it is started on the first call and
// used under a lock. When eSpeak cannot start (its data missing) or lacks the voice, the problem
// is logged once and the clip is silence as long as the text takes to read, so its subtitle still
// stays up. An empty text gives an empty clip.
//
// eSpeak carries on from what it said before: the same words said again in a process may come
// out a few samples longer or shorter (the first after it starts, longer still). So what speak()
// gives depends on everything said before it in the process, always the same for the same turns.
// speakLength() keeps a voice's length in the disk cache of made clips (clip_cache.h) under a name
// made of the words, the culture, how they are said, eSpeak's version and data files and every
// voice asked for before it in the process, so the length read back is the one speak() would give
// there. A voice read from the cache is still said to eSpeak (its samples dropped), later, before
// the next one that must really be spoken.
// Depends on: clip.h, clip_cache.h, engine/core/log.h; libespeak-ng with Debian's espeak-ng-data.
#pragma once

#include <string_view>

#include "engine/audio/clip.h"
#include "engine/audio/clip_cache.h"

namespace engine::audio {

Clip speak(std::string_view text, std::string_view culture);

// The length speak(text, culture) would give at this turn, without its samples
// (Clip::silentLength), from `cache` when a run that asked for the same voices before kept it, and
// then nothing is synthesised; otherwise spoken (a whole clip) and its length kept there. A damaged
// entry is spoken and kept again; the silence given where eSpeak cannot speak is never kept.
Clip speakLength(std::string_view text, std::string_view culture, const ClipCache& cache);

}  // namespace engine::audio
