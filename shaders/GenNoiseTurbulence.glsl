// GenNoiseTurbulence: adds one octave of turbulence into a patch's height map: the folded noise
// |n| raised to "_hpower", less "_offset". Its creases at n = 0 make valleys and billowy hills.
#include "planet_noise.inc"

#ifdef FRAGMENT
float octaveShape(float n) { return pow(abs(n), max(_hpower, 0.0)) - _offset; }
#endif
