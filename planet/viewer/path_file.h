// path_file.h: the camera path file of `fission planet --path`.
//
// {"keys": [{"frame": 0, "pos": [0, 0, 300]}, {"frame": 120, "pos": [0, 0, 80]}]}: camera
// positions in the planet's frame at whole frames (0 or more, strictly increasing); the viewer
// flies between them linearly, looking at the planet's centre.
// Depends on: planet/viewer/camera_rig.h, nlohmann-json.
#pragma once

#include <string>
#include <vector>

#include "planet/viewer/camera_rig.h"

namespace planet::viewer {

// Reads and checks the file; throws std::runtime_error naming the file, the place and the problem.
std::vector<CameraKey> readCameraPath(const std::string& file);

}  // namespace planet::viewer
