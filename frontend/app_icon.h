// app_icon.h: the game's icon, drawn in code at any size.
//
// A warning-yellow trefoil on a rounded dark slate tile with a thin yellow rim: the window's own
// icon (play_command.cpp) and the icons installed for the desktop (app/write_icons.cpp), so the
// two are always the same picture. Edges are smoothed by 4x4 supersampling.
// Depends on: nothing but the standard library.
#pragma once

#include <cstdint>
#include <vector>

namespace frontend {

// The size the windows' own icon is drawn at.
constexpr int kWindowIconSize = 64;

// size x size pixels, RGBA with straight alpha, rows from the top.
std::vector<uint8_t> drawAppIcon(int size);

}  // namespace frontend
