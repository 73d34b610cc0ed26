// The soft shadow that the book casts on the table: darkest in the middle, gone at the edges.
uniform float _Strength = 0.35;

vec4 Shade() {
  vec2 d = abs(uv - 0.5) * 2.0;
  float edge = (1.0 - smoothstep(0.7, 1.0, d.x)) * (1.0 - smoothstep(0.75, 1.0, d.y));
  return vec4(0.0, 0.0, 0.0, 1.0) * edge * _Strength;
}
