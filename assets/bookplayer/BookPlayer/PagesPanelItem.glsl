// A page's picture in the strip, in a white frame that turns gold for the page that is open.
#include "BookPlayer/Common"

uniform float _Active = 0.0;

vec4 Shade() {
  vec2 fromEdge = min(uv, 1.0 - uv);
  float rim = 1.0 - smoothstep(0.04, 0.06, min(fromEdge.x, fromEdge.y * 1.6));
  vec3 frame = mix(vec3(1.0), vec3(1.0, 0.78, 0.18), _Active);
  vec4 page = vec4(texture(_MainTex, uv).rgb, 1.0);
  return Clipped(mix(page, vec4(frame, 1.0), rim) * tint);
}
