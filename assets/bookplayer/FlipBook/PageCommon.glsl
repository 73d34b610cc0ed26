// A page with its words laid over the picture. One picture of words spans both pages of a spread,
// and each page reads its half of it through the tiling.
uniform sampler2D _TextTex;
uniform vec4 _TextTexTiling = vec4(1.0, 1.0, 0.0, 0.0);

vec2 Across(vec4 tiling) { return uv * tiling.xy + tiling.zw; }

vec3 OnPaper(vec4 over, vec3 under) { return over.rgb + under * (1.0 - over.a); }

vec3 PageWithWords() {
  vec3 paper = texture(_MainTex, uv).rgb * tint.rgb;
  return OnPaper(texture(_TextTex, Across(_TextTexTiling)), paper);
}
