// Lettering that lights up as it is read aloud. A glyph's second u is the index of its word.
#include "BookPlayer/Common"

uniform vec4 _HighlightColor = vec4(1.0);
uniform float _From = 0.0;
uniform float _To = 0.0;

vec4 Shade() {
  float word = floor(uv2.x + 0.5);
  vec4 ink = word >= _From && word < _To ? vec4(_HighlightColor.rgb, 1.0) * tint.a : tint;
  return Clipped(texture(_MainTex, uv) * ink);
}
