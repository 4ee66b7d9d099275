// camera_path_fuzz.cpp: any bytes as a camera path file of `fission planet --path`. A problem
// must come out as the reader's std::runtime_error; the keys it accepts must be in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "planet/viewer/path_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto keys = planet::viewer::parseCameraPath(text, "fuzz.json");
        if (keys.empty()) std::abort();
        for (size_t i = 1; i < keys.size(); ++i) {
            if (keys[i].frame <= keys[i - 1].frame) std::abort();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
