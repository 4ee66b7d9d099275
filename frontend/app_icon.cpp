#include "frontend/app_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frontend {

namespace {

struct Rgba {
    float r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kTile{0.10f, 0.13f, 0.16f, 1};
constexpr Rgba kSign{0.98f, 0.80f, 0.10f, 1};

// The colour at (x, y) in the unit square, y down, centre at (0.5, 0.5).
Rgba colourAt(float x, float y) {
    // The tile: a square with rounded corners, and a rim just inside its edge.
    const float cx = std::fabs(x - 0.5f), cy = std::fabs(y - 0.5f);
    constexpr float half = 0.47f, corner = 0.12f;
    const float qx = std::max(cx - (half - corner), 0.0f), qy = std::max(cy - (half - corner), 0.0f);
    const float outside = std::sqrt(qx * qx + qy * qy) - corner + std::min(std::max(cx, cy) - (half - corner), 0.0f);
    if (outside > 0) return kClear;
    if (outside > -0.025f) return kSign;
    // The trefoil: a centre disc and three blades of 60 degrees, one pointing up.
    const float dx = x - 0.5f, dy = 0.5f - y;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r < 0.075f) return kSign;
    if (r < 0.11f || r > 0.36f) return kTile;
    constexpr float kPi = 3.14159265f;
    float angle = std::atan2(dx, dy);  // 0 straight up, clockwise
    angle = std::fmod(angle + 2 * kPi + kPi / 6, 2 * kPi / 3);
    return angle < kPi / 3 ? kSign : kTile;
}

}  // namespace

std::vector<uint8_t> drawAppIcon(int size) {
    constexpr int kSub = 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Average premultiplied colour over the subsamples, then back to straight alpha.
            std::array<float, 4> sum{};
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const Rgba c = colourAt((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSub) / size,
                                            (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSub) / size);
                    sum[0] += c.r * c.a;
                    sum[1] += c.g * c.a;
                    sum[2] += c.b * c.a;
                    sum[3] += c.a;
                }
            }
            const float alpha = sum[3] / (kSub * kSub);
            uint8_t* out = &pixels[(static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4];
            for (int k = 0; k < 3; ++k) {
                const float straight = sum[3] > 0 ? sum[k] / sum[3] : 0.0f;
                out[k] = static_cast<uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
            }
            out[3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return pixels;
}

}  // namespace frontend
