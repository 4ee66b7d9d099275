// file_io.cpp: size-limited reads and whole-or-nothing output files on POSIX descriptors.
#include "engine/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <streambuf>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string errorText(int error) { return std::strerror(error); }

// Writes all of [data, data + size) to `fd`. Returns 0 or an errno value.
int writeAll(int fd, const char* data, size_t size) {
    // write() may take only part of the data: if 100 bytes are asked for and 60 go out, the next
    // turn sends the remaining 40. An interrupted call is simply repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // No progress without an error would loop forever, so it counts as an I/O error.
        if (n == 0) return EIO;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// An output stream buffer on a descriptor that keeps the first write error.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : m_fd(fd) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }
    int error() const { return m_error; }
    bool drain() {
        // After a first error nothing more is written, and that error stays the one reported. The
        // buffer is emptied either way.
        if (m_error == 0) m_error = writeAll(m_fd, pbase(), static_cast<size_t>(pptr() - pbase()));
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return m_error == 0;
    }

protected:
    // Runs when the buffer is full: draining makes room, and the character that did not fit
    // becomes the first of the next batch.
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    int m_fd;
    int m_error = 0;
    std::array<char, 1 << 16> m_buffer{};
};

}  // namespace

std::string sizeText(size_t bytes) {
    // A larger unit is used only when it divides exactly: 524288 gives "512 KiB", but 1536 stays
    // "1536 bytes".
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (size_t{1} << 10) && bytes % (size_t{1} << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string readFileLimited(const fs::path& path, size_t limit, std::string& text) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return "cannot be read (" + errorText(errno) + ")";
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Kept before close(), which may change errno.
        const int error = errno;
        ::close(fd);
        return "cannot be read (" + errorText(error) + ")";
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return "is a folder, not a file";
    }
    std::string tooLarge = "is larger than the limit of " + sizeText(limit);
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return tooLarge;
    }
    // Devices and pipes have no size: read at most one byte past the limit.
    std::array<char, 1 << 16> chunk{};
    for (;;) {
        // The one extra byte tells a file of exactly the limit from a longer one. With a limit of
        // 100 and 40 bytes read, at most 61 more are asked for.
        const size_t want = std::min(chunk.size(), limit + 1 - text.size());
        const ssize_t n = ::read(fd, chunk.data(), want);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            text.clear();
            return "cannot be read (" + errorText(error) + ")";
        }
        if (n == 0) break;
        text.append(chunk.data(), static_cast<size_t>(n));
        // Also catches a regular file that has grown since its size was taken. The caller gets an
        // empty text, not a cut one.
        if (text.size() > limit) {
            ::close(fd);
            text.clear();
            return tooLarge;
        }
    }
    ::close(fd);
    return "";
}

// Closing the descriptor and removing the temporary file are left to commit() and discard();
// destroying a State does neither.
struct OutputFile::State {
    fs::path final;      // the name the output gets
    fs::path temporary;  // empty when written in place
    int fd = -1;
    std::unique_ptr<DescriptorBuffer> buffer;
    std::ostream stream{nullptr};
};

OutputFile::OutputFile() = default;
OutputFile::~OutputFile() { discard(); }

bool OutputFile::isOpen() const { return m_state != nullptr; }

// Only valid while isOpen(): there is no stream before a successful open() or after commit() or
// discard().
std::ostream& OutputFile::stream() { return m_state->stream; }

std::string OutputFile::open(const fs::path& path, Links links) {
    discard();
    // Stays local until everything has succeeded, so a failed open() leaves the object closed.
    auto state = std::make_unique<State>();
    state->final = path;
    const std::string name = path.string();
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (links == Links::Refuse) return name + " is a symbolic link; it is not followed, nothing was written";
        std::error_code ec;
        // The link is resolved first because rename() would replace the link itself, not the file
        // it points to.
        state->final = fs::weakly_canonical(path, ec);
        if (ec) return "cannot write " + name + " (" + ec.message() + ")";
    }
    const bool exists = ::stat(state->final.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) return "cannot write " + name + " (it is a folder)";
    if (exists && !S_ISREG(info.st_mode)) {
        // Opened without creating or truncating; the empty temporary name marks this output as
        // written in place.
        state->fd = ::open(state->final.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (state->fd < 0) return "cannot write " + name + " (" + errorText(errno) + ")";
    } else {
        // The temporary file shares the final name's folder because rename() cannot cross file
        // systems. A bare name such as "out.txt" has no parent, hence ".".
        const fs::path folder = state->final.has_parent_path() ? state->final.parent_path() : fs::path(".");
        std::random_device seed;
        std::mt19937 random(seed());
        for (int attempt = 0; attempt < 100 && state->fd < 0; ++attempt) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
            state->temporary = folder / ("." + state->final.filename().string() + ".part-" + suffix);
            // O_EXCL makes the call fail if the name is taken, so another file is never opened by
            // accident. Only that failure leads to a new suffix; any other ends the attempts.
            state->fd = ::open(state->temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (state->fd < 0 && errno != EEXIST) break;
        }
        if (state->fd < 0) return "cannot write " + name + " (" + errorText(errno) + ")";
    }
    state->buffer = std::make_unique<DescriptorBuffer>(state->fd);
    state->stream.rdbuf(state->buffer.get());
    m_state = std::move(state);
    return "";
}

std::string OutputFile::commit() {
    if (!m_state) return "";
    State& s = *m_state;
    const std::string name = s.final.string();
    int error = s.buffer->drain() ? 0 : s.buffer->error();
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. Output in place skips this, as pipes and some devices do not support
    // fsync().
    if (error == 0 && !s.temporary.empty() && ::fsync(s.fd) != 0) error = errno;
    // The descriptor is closed even after a failure, but an earlier error takes precedence over
    // one from close().
    if (::close(s.fd) != 0 && error == 0) error = errno;
    // Keeps discard() from closing the same descriptor again.
    s.fd = -1;
    if (error == 0 && !s.temporary.empty() && ::rename(s.temporary.c_str(), s.final.c_str()) != 0) error = errno;
    if (error != 0) {
        // Read before discard(), which destroys the state that s refers to; the name was copied
        // for the same reason.
        const bool inPlace = s.temporary.empty();
        discard();
        return "cannot write " + name + " (" + errorText(error) + ")" +
               (inPlace ? "" : "; nothing was left under that name");
    }
    m_state.reset();
    return "";
}

void OutputFile::discard() {
    if (!m_state) return;
    // The descriptor is already -1 when commit() gives up after its close; the temporary file is
    // still there to remove.
    if (m_state->fd >= 0) ::close(m_state->fd);
    if (!m_state->temporary.empty()) ::unlink(m_state->temporary.c_str());
    m_state.reset();
}

std::string writeWholeFile(const fs::path& path, const std::string& data, OutputFile::Links links) {
    OutputFile out;
    if (std::string problem = out.open(path, links); !problem.empty()) return problem;
    // The result needs no check here: the buffer keeps the first write error and commit() returns
    // it.
    out.stream().write(data.data(), static_cast<std::streamsize>(data.size()));
    return out.commit();
}

}  // namespace engine
