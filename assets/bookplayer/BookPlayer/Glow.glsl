// A halo from a picture whose alpha falls off with the distance from a shape. It is brightest where
// that alpha is _Center, and narrower the larger _Size and _Pow are.
#include "BookPlayer/Common"

uniform float _Size = 100.0;
uniform float _Center = 2.0;
uniform float _Pow = 0.0001;
uniform float _Opacity = 1.0;

vec4 Shade() {
  float field = texture(_MainTex, uv).a;
  float nearness = 1.0 - abs(field - _Center) * _Size;
  float glow = nearness > 0.0 && field > 0.0 ? pow(min(nearness, 1.0), _Pow) : 0.0;
  return Clipped(tint * glow * _Opacity);
}
