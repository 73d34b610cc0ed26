// The words light up as they are read. In the karaoke picture the red numbers each word of a block
// from 1 (0 is no word) and the green the block, counted as the page's karaoke texts and buttons
// are, from 1 (0 stands for the first). The words of block `_Index` numbered above `_From` and up
// to `_To` show in `_HighlightColor`: a text's words [`_From`, `_To`) counted from 0.
#include "FlipBook/PageCommon"

uniform sampler2D _KaraokeTex;
uniform vec4 _KaraokeTexTiling = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _Index = 1.0;
uniform float _From = 0.0;
uniform float _To = 0.0;
uniform vec4 _HighlightColor = vec4(1.0, 0.55, 0.1, 1.0);

vec3 LitWords(vec3 page) {
  vec4 word = texture(_KaraokeTex, Across(_KaraokeTexTiling));
  float number = floor(word.r * 255.0 + 0.5);
  float block = max(floor(word.g * 255.0 + 0.5), 1.0);
  float lit = step(_From + 0.5, number) * step(number, _To + 0.25) * step(0.5, number) *
              step(abs(block - _Index), 0.5) * word.a;
  return mix(page, Premultiply(_HighlightColor).rgb, lit);
}

#ifndef ACTIVE_BUTTONS
vec4 Shade() { return vec4(LitWords(PageWithWords()), 1.0); }
#endif
