// Surf_AtmosOut: the outer atmosphere shell, a sphere of the atmosphere radius drawn from outside
// (its front faces): the glowing limb and the haze over the planet seen from space.
#pragma fission cull back
#include "planet_atmosphere.inc"
