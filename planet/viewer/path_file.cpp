// path_file.cpp: reading and checking a camera path file.
#include "planet/viewer/path_file.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace planet::viewer {

using nlohmann::json;

namespace {

[[noreturn]] void fail(const std::string& file, const std::string& problem) {
    throw std::runtime_error(file + ": " + problem);
}

}  // namespace

std::vector<CameraKey> readCameraPath(const std::string& file) {
    std::ifstream in(file);
    if (!in) fail(file, "cannot be read");
    json root;
    try {
        root = json::parse(in);
    } catch (const json::parse_error& e) {
        fail(file, std::string("is not valid JSON: ") + e.what());
    }
    if (!root.is_object() || !root.contains("keys")) fail(file, "needs an object with \"keys\"");
    const json& keys = root["keys"];
    if (!keys.is_array() || keys.empty()) fail(file, "\"keys\" must be a list of at least one key");

    std::vector<CameraKey> path;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = "keys[" + std::to_string(i) + "]";
        const json& key = keys[i];
        if (!key.is_object()) fail(file, at + " must be an object with \"frame\" and \"pos\"");
        const json* frame = key.contains("frame") ? &key["frame"] : nullptr;
        if (!frame || !frame->is_number_integer() || frame->get<int64_t>() < 0 || frame->get<int64_t>() > 10000000) {
            fail(file, at + ".frame must be a whole number from 0 to 10000000");
        }
        const json* pos = key.contains("pos") ? &key["pos"] : nullptr;
        if (!pos || !pos->is_array() || pos->size() != 3) fail(file, at + ".pos must be a list of three numbers");
        CameraKey k;
        k.frame = static_cast<int>(frame->get<int64_t>());
        for (size_t c = 0; c < 3; ++c) {
            const json& v = (*pos)[c];
            if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > 1e7) {
                fail(file, at + ".pos[" + std::to_string(c) + "] must be a number between -1e7 and 1e7");
            }
            k.position[static_cast<int>(c)] = v.get<float>();
        }
        if (!path.empty() && k.frame <= path.back().frame) {
            fail(file, at + ".frame must come after the frame of the key before it (" +
                           std::to_string(path.back().frame) + ")");
        }
        path.push_back(k);
    }
    return path;
}

}  // namespace planet::viewer
