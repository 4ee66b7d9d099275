// Test shader: includes a file that does not exist, so it must fail to build.
#include "no_such_part.inc"
