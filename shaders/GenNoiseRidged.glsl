// GenNoiseRidged: adds one octave of ridged noise into a patch's height map: |"_offset" - |n||
// raised to "_hpower". With an offset near 1 the zero lines of the noise become sharp ridges.
#include "planet_noise.inc"

#ifdef FRAGMENT
float octaveShape(float n) { return pow(abs(_offset - abs(n)), max(_hpower, 0.0)); }
#endif
