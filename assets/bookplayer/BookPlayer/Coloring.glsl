// A picture to colour in: by a paint layer (BRUSH), or by a fill that spreads from the dark parts of
// _AnimationTex to its light ones. The new colour, _Color, is not taken from `tint`.
#include "BookPlayer/Common"

uniform vec4 _OldColor = vec4(1.0);
uniform float _Transition = 1.0;
uniform sampler2D _AnimationTex;

vec4 Shade() {
  vec4 layer = texture(_AnimationTex, uv);
#ifdef BRUSH
  vec3 paint = layer.rgb + (1.0 - layer.a);
#else
  vec3 paint = mix(_OldColor.rgb, _Color.rgb, smoothstep(0.0, 0.2, _Transition * 1.2 - layer.r));
#endif
  return Clipped(Picture() * Premultiply(vertexColor) * vec4(paint, 1.0));
}
