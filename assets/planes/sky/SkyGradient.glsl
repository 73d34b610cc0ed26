// A yard's sky: "_Color" at the bottom blending softly into "_Color2" at the top.
uniform vec4 _Color2 = vec4(0.31, 0.62, 1.0, 1.0);

vec4 Shade() {
  float t = smoothstep(0.0, 1.0, clamp(uv.y, 0.0, 1.0));
  return Premultiply(mix(_Color, _Color2, t));
}
