// Surf_AtmosIn: the inner atmosphere shell, a sphere beyond the atmosphere drawn from inside (its
// back faces): the sky around a camera within the atmosphere or just above it.
#pragma fission cull front
#include "planet_atmosphere.inc"
