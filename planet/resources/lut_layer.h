// lut_layer.h: one height-and-slope band of the terrain's colour lookup.
//
// A layer says where one diffuse texture shows: strongest at height `minh` and slope `slope`,
// fading linearly to nothing at height `maxh` and at slopes `slope` +- `aperture`. Heights and
// slopes are on the lookup texture's 0 to 1 axes. The planet keeps four, one per diffuse texture.
// Depends on: nothing.
#pragma once

namespace planet {

class CLutLayer {
public:
    CLutLayer() = default;
    CLutLayer(float minh_, float maxh_, float slope_, float aperture_)
        : minh(minh_), maxh(maxh_), slope(slope_), aperture(aperture_) {}

    float minh = 0;
    float maxh = 0;
    float slope = 0;
    float aperture = 0;
};

}  // namespace planet
