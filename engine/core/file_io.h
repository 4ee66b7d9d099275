// file_io.h: reading a file with a size limit, and output files that appear whole or not at all.
//
// readFileLimited() refuses a file larger than its limit before reading it (by its size when it
// is a regular file; other files, such as devices and pipes, are read only up to the limit), so a
// reader never reads without end.
//
// OutputFile writes into a temporary file next to the final name (".<name>.part-<random>") and
// renames it into place on commit(), after every write and the close have succeeded; a file that
// fails or is never committed is removed, so the final name holds the whole output or what it held
// before. A final name that is not a regular file (a device such as /dev/null or /dev/full, a
// pipe) is written in place. Links::Refuse refuses a symbolic link at the last component (for
// names that come from a file rather than from the player's command line); Links::Follow writes
// to where the link points.
// Depends on: nothing but the standard library and POSIX.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace engine {

// Reads all of `path` into `text`. Returns "" or the problem, worded to follow the path ("cannot
// be read (No such file or directory)", "is larger than the limit of 8 MiB").
std::string readFileLimited(const std::filesystem::path& path, size_t limit, std::string& text);

// "8 MiB", "512 KiB", "100 bytes".
std::string sizeText(size_t bytes);

class OutputFile {
public:
    enum class Links { Follow, Refuse };

    OutputFile();
    ~OutputFile();  // removes the temporary file of an output that was not committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Starts writing `path`. Returns "" or the problem, naming the path.
    std::string open(const std::filesystem::path& path, Links links = Links::Follow);
    bool isOpen() const;
    std::ostream& stream();
    // Flushes, closes and puts the file in place. Returns "" or the problem (the first failed
    // write, the close or the rename), naming the path; on failure nothing is left under the
    // temporary name and the final name is as it was.
    std::string commit();
    // Gives up: removes the temporary file.
    void discard();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Writes `data` through an OutputFile. Returns "" or the problem, naming the path.
std::string writeWholeFile(const std::filesystem::path& path, const std::string& data,
                           OutputFile::Links links = OutputFile::Links::Follow);

}  // namespace engine
