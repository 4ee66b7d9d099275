// path_file.h: the camera path file of `fission planet --path`.
//
// {"keys": [{"frame": 0, "pos": [0, 0, 300]}, {"frame": 120, "pos": [0, 0, 80]}]}: camera
// positions in the planet's frame at whole frames (0 or more, strictly increasing); the viewer
// flies between them linearly, looking at the planet's centre. Frames go up to 10 000 000,
// coordinates from -1e7 to 1e7, and the file may hold at most 8 MiB.
// Depends on: planet/viewer/camera_rig.h, engine/core (file_io, json_text), nlohmann-json.
#pragma once

#include <string>
#include <vector>

#include "planet/viewer/camera_rig.h"

namespace planet::viewer {

constexpr int kMaxPathFrame = 10'000'000;
constexpr double kMaxPathCoordinate = 1e7;
constexpr size_t kMaxPathBytes = size_t{8} << 20;

// Reads and checks the file; throws std::runtime_error naming the file, the place and the problem.
std::vector<CameraKey> readCameraPath(const std::string& file);
// The same for text already read (`file` names it in messages).
std::vector<CameraKey> parseCameraPath(const std::string& text, const std::string& file);

}  // namespace planet::viewer
