// path_file.cpp: reading and checking a camera path file.
#include "planet/viewer/path_file.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/file_io.h"
#include "engine/core/json_text.h"

namespace planet::viewer {

using nlohmann::json;

namespace {

// The noreturn mark lets parseCameraPath go on without an else after each check: whatever follows
// a failed test may take the tested condition as true, such as a non-null `frame` or `pos`.
[[noreturn]] void fail(const std::string& file, const std::string& problem) {
    throw std::runtime_error(file + ": " + problem);
}

// A whole number from 0 to `max`. The parser holds every whole number of 0 or more unsigned, so
// one of 2^63 or more is compared as it is, never wrapped to a negative one.
bool wholeNumberUpTo(const json* v, uint64_t max) {
    // A null pointer stands for a missing member and is refused like a wrong type. A number
    // written with a fraction, even 3.0, is held as floating point and refused too.
    if (!v || !v->is_number_integer()) return false;
    if (v->is_number_unsigned()) return v->get<uint64_t>() <= max;
    return v->get<int64_t>() >= 0 && static_cast<uint64_t>(v->get<int64_t>()) <= max;
}

}  // namespace

std::vector<CameraKey> readCameraPath(const std::string& file) {
    std::string text;
    if (const std::string problem = engine::readFileLimited(file, kMaxPathBytes, text); !problem.empty()) {
        fail(file, problem);
    }
    return parseCameraPath(text, file);
}

std::vector<CameraKey> parseCameraPath(const std::string& text, const std::string& file) {
    if (text.size() > kMaxPathBytes) fail(file, "is larger than the limit of " + engine::sizeText(kMaxPathBytes));
    json root;
    if (engine::JsonProblem problem; !engine::parseJsonText(text, root, problem)) {
        fail(file, "is not valid JSON: " + problem.place + ": " + problem.what);
    }
    if (!root.is_object() || !root.contains("keys")) fail(file, "needs an object with \"keys\"");
    // The contains() test above has to come first, because operator[] on a non-const object would
    // quietly insert a null "keys" member instead of reporting it missing.
    const json& keys = root["keys"];
    if (!keys.is_array() || keys.empty()) fail(file, "\"keys\" must be a list of at least one key");

    std::vector<CameraKey> path;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = "keys[" + std::to_string(i) + "]";
        const json& key = keys[i];
        if (!key.is_object()) fail(file, at + " must be an object with \"frame\" and \"pos\"");
        // `key` is const, and operator[] on a const object must not be asked for an absent member,
        // hence the contains() test before taking the address.
        const json* frame = key.contains("frame") ? &key["frame"] : nullptr;
        if (!wholeNumberUpTo(frame, kMaxPathFrame)) {
            fail(file, at + ".frame must be a whole number from 0 to " + std::to_string(kMaxPathFrame));
        }
        const json* pos = key.contains("pos") ? &key["pos"] : nullptr;
        if (!pos || !pos->is_array() || pos->size() != 3) fail(file, at + ".pos must be a list of three numbers");
        CameraKey k;
        // The check above capped the value at kMaxPathFrame, so the narrowing to int loses
        // nothing.
        k.frame = static_cast<int>(frame->get<uint64_t>());
        for (size_t c = 0; c < 3; ++c) {
            const json& v = (*pos)[c];
            // is_number() comes first because get<double>() throws the library's own exception for
            // other types, without the file and place that fail() adds. The limit of 1e7 is below
            // 2^24, so whole coordinates stay exact when stored as float.
            if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > kMaxPathCoordinate) {
                fail(file, at + ".pos[" + std::to_string(c) + "] must be a number from -1e7 to 1e7");
            }
            k.position[static_cast<int>(c)] = v.get<float>();
        }
        // Equal frames are refused as well as falling ones: 0, 120, 120 fails at keys[2].
        // Neighbouring keys are therefore at least one frame apart, in the order pathPosition
        // expects.
        if (!path.empty() && k.frame <= path.back().frame) {
            fail(file, at + ".frame must come after the frame of the key before it (" +
                           std::to_string(path.back().frame) + ")");
        }
        path.push_back(k);
    }
    return path;
}

}  // namespace planet::viewer
