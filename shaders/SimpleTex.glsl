// SimpleTex: copies "_MainTex" over a full-target quad (unit 0, top left at v = 1 of the texture).
// The renderer keeps a material of it with its others; nothing of the planet draws with it.
#include "planet_quad.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() { o_color = texture(_MainTex, vec2(v_unit0.x, 1.0 - v_unit0.y)); }
#endif
