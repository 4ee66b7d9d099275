// clip_cache.cpp: the clip file's header, its checksum, reading and the atomic write.
#include "engine/audio/clip_cache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::audio {

namespace {

constexpr std::array<char, 8> kMagic = {'F', 'C', 'C', 'L', 'I', 'P', '1', '\n'};

// Written and read as raw bytes, so the order, widths and padding of the fields are the file
// format, 40 bytes with these types. A change here needs a new magic or version, or older files
// would be misread.
struct Header {
    std::array<char, 8> magic;
    uint32_t version;
    int32_t sampleRate;
    uint32_t music;
    uint32_t lengthOnly;  // 1: no samples follow
    uint64_t count;
    uint64_t checksum;
};

// FNV-1a taken a sample's 32 bits at a time (a byte at a time would cost more than the read).
uint64_t checksumOf(const std::vector<float>& samples) {
    uint64_t h = 1469598103934665603ull;
    for (const float sample : samples) {
        uint32_t bits = 0;
        // Copies the bit pattern, since reading a float through an integer pointer is undefined;
        // 0.0 and -0.0 therefore hash differently.
        std::memcpy(&bits, &sample, sizeof bits);
        h ^= bits;
        h *= 1099511628211ull;
    }
    return h;
}

std::optional<Header> readHeader(std::istream& in, uint32_t version) {
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    // A missing file has already failed the read above. Refusing counts over 2^32 keeps the byte
    // sizes the callers compute from wrapping round in 64 bits.
    if (h.magic != kMagic || h.version != version || h.sampleRate <= 0 || h.count > (1ull << 32)) return std::nullopt;
    return h;
}

}  // namespace

ClipCache::ClipCache(std::filesystem::path folder, uint32_t version)
    : m_folder(std::move(folder)), m_version(version) {}

std::optional<Clip> ClipCache::loadLength(const std::string& name) const {
    const std::filesystem::path file = fileOf(name);
    std::ifstream in(file, std::ios::binary);
    const std::optional<Header> h = readHeader(in, m_version);
    if (!h) return std::nullopt;
    std::error_code error;
    // Both kinds of entry pass: 44100 samples must make a file of 40 + 176400 = 176440 bytes, a
    // length-only entry 40 bytes whatever its count.
    const uint64_t samples = h->lengthOnly ? 0 : h->count;
    if (std::filesystem::file_size(file, error) != sizeof(Header) + samples * sizeof(float) || error)
        return std::nullopt;
    Clip clip;
    clip.sampleRate = h->sampleRate;
    clip.music = h->music != 0;
    clip.silentLength = h->count;
    return clip;
}

std::optional<Clip> ClipCache::load(const std::string& name) const {
    std::ifstream in(fileOf(name), std::ios::binary);
    const std::optional<Header> header = readHeader(in, m_version);
    // A length-only entry has a count but no samples behind it, so it is treated as absent here
    // and loadOrMake() replaces it with a full one.
    if (!header || header->lengthOnly) return std::nullopt;
    const Header& h = *header;
    Clip clip;
    // The file does not hold a spoken clip's words, so text comes back empty from here and from
    // loadLength().
    clip.sampleRate = h.sampleRate;
    clip.music = h.music != 0;
    clip.samples.resize(h.count);
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()), static_cast<std::streamsize>(h.count * sizeof(float))))
        return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
    if (checksumOf(clip.samples) != h.checksum) return std::nullopt;
    return clip;
}

bool ClipCache::store(const std::string& name, const Clip& clip) const { return write(name, clip, true); }

bool ClipCache::storeLength(const std::string& name, const Clip& clip) const { return write(name, clip, false); }

bool ClipCache::write(const std::string& name, const Clip& clip, bool withSamples) const {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    const std::filesystem::path file = fileOf(name);
    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner block closes the stream before the rename below, while the file still has its
        // temporary name.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const std::vector<float> none;
        const std::vector<float>& samples = withSamples ? clip.samples : none;
        // length() also serves a clip that has no samples itself; a length-only entry's checksum
        // is that of an empty vector.
        const Header h{kMagic,
                       m_version,
                       clip.sampleRate,
                       clip.music ? 1u : 0u,
                       withSamples ? 0u : 1u,
                       withSamples ? clip.samples.size() : clip.length(),
                       checksumOf(samples)};
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(float)));
        // Stream errors stick, so this one test covers a folder that could not be created, a
        // failed open and both writes.
        if (!out.flush()) {
            std::filesystem::remove(part, error);
            return false;
        }
    }
    std::filesystem::rename(part, file, error);
    if (!error) return true;
    std::filesystem::remove(part, error);
    return false;
}

Clip ClipCache::loadOrMake(const std::string& name, Clip (*make)()) const {
    if (std::optional<Clip> kept = load(name)) return std::move(*kept);
    Clip made = make();
    store(name, made);
    return made;
}

}  // namespace engine::audio
