// clip_cache.h: made clips kept on disk between runs, so that a sound is synthesised once per
// machine and version rather than at every start.
//
// One file per sound, <folder>/<name>.clip: a header (a magic word, the cache's version, the
// sample rate, the music flag, whether the samples follow, the sample count and a checksum of the
// samples) and then the samples as 32-bit floats in the machine's byte order, or nothing for an
// entry that keeps only the length (storeLength). The version is the caller's: whoever
// changes how a sound is made raises it, and every file of another version is made again. A file
// that cannot be read, is cut short, or whose checksum does not match is damaged: load() refuses
// it and the caller makes the clip and stores it anew. store() writes beside the file and renames,
// so a reader never sees half a file; a folder that cannot be written only costs the speed-up.
// Depends on: clip.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/clip.h"

namespace engine::audio {

class ClipCache {
public:
    ClipCache(std::filesystem::path folder, uint32_t version);

    // The clip stored as `name` for this version; nothing when there is none or it is damaged.
    std::optional<Clip> load(const std::string& name) const;
    // The stored clip's rate, music flag and length, without its samples (Clip::silentLength),
    // read from the header alone: nothing when there is none, it is of another version, or the
    // file's size is not what its header says. The samples' checksum is not checked.
    std::optional<Clip> loadLength(const std::string& name) const;
    // Keeps `clip` as `name`; false when it could not be written.
    bool store(const std::string& name, const Clip& clip) const;
    // Keeps only `clip`'s rate, music flag and length as `name`: loadLength() reads it, load()
    // refuses it.
    bool storeLength(const std::string& name, const Clip& clip) const;
    // The stored clip, or else make()'s, stored for the next time.
    Clip loadOrMake(const std::string& name, Clip (*make)()) const;

    std::filesystem::path fileOf(const std::string& name) const { return m_folder / (name + ".clip"); }

private:
    bool write(const std::string& name, const Clip& clip, bool withSamples) const;

    std::filesystem::path m_folder;
    uint32_t m_version;
};

}  // namespace engine::audio
