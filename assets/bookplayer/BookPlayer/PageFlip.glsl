// The sheet of the screen flip: its front shows the captured page, its back is paper, seen only
// where the sheet has rolled up off the screen's plane.
#include "BookPlayer/Common"

vec4 Shade() {
  // The front's vertices are yellow without blue; the back's are pale.
  if (tint.b < 0.5) return vec4(texture(_MainTex, uv).rgb, 1.0);
  float lifted = step(0.5, abs(worldPosition.z));
  return vec4(vec3(0.97, 0.96, 0.92), 1.0) * lifted;
}
