// The words light up as they are read: the red of the karaoke picture numbers each word, from 1,
// and the words numbered from `_From` up to `_To` show in the picture's own colour.
#include "FlipBook/PageCommon"

uniform sampler2D _KaraokeTex;
uniform vec4 _KaraokeTexTiling = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _Index = 1.0;
uniform float _From = 0.0;
uniform float _To = 0.0;
uniform vec4 _LitColor = vec4(1.0, 0.55, 0.1, 1.0);

vec3 LitWords(vec3 page) {
  vec4 word = texture(_KaraokeTex, Across(_KaraokeTexTiling));
  float number = floor(word.r * 255.0 / max(_Index, 1.0) + 0.5);
  float lit = step(_From, number) * step(number, _To - 0.5) * step(0.5, number) * word.a;
  return mix(page, Premultiply(_LitColor).rgb, lit);
}

#ifndef ACTIVE_BUTTONS
vec4 Shade() { return vec4(LitWords(PageWithWords()), 1.0); }
#endif
