// A picture coloured by the page that a child has painted, which the second coordinates address.
#include "BookPlayer/Common"

uniform sampler2D _ARTex;

vec4 Shade() {
  return Clipped(texture(_MainTex, uv) * vec4(texture(_ARTex, uv2).rgb, 1.0) * tint);
}
