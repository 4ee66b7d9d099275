// A picture a test reads back from a PNG (RGBA, top row first) with the questions tests ask of
// it, and the way a test keeps its pictures for a person to look at: FISSION_KEEP_SHOTS=<folder>.
#pragma once

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace test_support {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A box of pixels, [x0, x1) x [y0, y1), top-left origin.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int centerX() const { return (x0 + x1) / 2; }
    int centerY() const { return (y0 + y1) / 2; }
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Rgb at(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // The average colour of the pixels of the 7x7 square around (x, y) that lie in the picture.
    Rgb around(int cx, int cy) const {
        Rgb sum;
        int n = 0;
        for (int y = std::max(cy - 3, 0); y <= std::min(cy + 3, height - 1); ++y) {
            for (int x = std::max(cx - 3, 0); x <= std::min(cx + 3, width - 1); ++x, ++n) {
                const Rgb p = at(x, y);
                sum.r += p.r;
                sum.g += p.g;
                sum.b += p.b;
            }
        }
        return n ? Rgb{sum.r / n, sum.g / n, sum.b / n} : Rgb{};
    }
    // The same around a point with x and y in pixels (a window position).
    template <class Point>
    Rgb around(Point p) const {
        return around(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // How many pixels of the box (the part in the picture) `is` holds for, and their share.
    int count(const Box& b, const std::function<bool(Rgb)>& is) const {
        int hits = 0;
        for (int y = std::max(b.y0, 0); y < std::min(b.y1, height); ++y) {
            for (int x = std::max(b.x0, 0); x < std::min(b.x1, width); ++x) hits += is(at(x, y)) ? 1 : 0;
        }
        return hits;
    }
    double share(const Box& b, const std::function<bool(Rgb)>& is) const {
        const int w = std::min(b.x1, width) - std::max(b.x0, 0), h = std::min(b.y1, height) - std::max(b.y0, 0);
        return w > 0 && h > 0 ? static_cast<double>(count(b, is)) / (static_cast<double>(w) * h) : 0;
    }
};

// The PNG at `path`; an empty picture (width 0) when it cannot be read.
inline Picture loadPicture(const std::filesystem::path& path) {
    Picture p;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return Picture{};
    p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

// Copies the pictures in `folder` into the folder named by FISSION_KEEP_SHOTS, if it is set, so
// that a person can look at them after the test has removed its own folder.
inline void keepShots(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const char* keep = std::getenv("FISSION_KEEP_SHOTS");
    if (!keep || !*keep || !fs::exists(folder)) return;
    fs::create_directories(keep);
    fs::copy(folder, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace test_support
