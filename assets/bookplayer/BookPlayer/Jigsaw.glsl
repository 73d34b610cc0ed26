// A jigsaw piece: its shape from the atlas, its colours from the picture.
#include "BookPlayer/Common"

uniform sampler2D _ImageTex;

vec4 Shade() {
  float shape = texture(_MainTex, uv).a;
  return Clipped(vec4(texture(_ImageTex, uv2).rgb * shape, shape) * tint);
}
