// A glass of juice in bands of its colours, the first at the bottom, each melting into the next.
// The picture's grey says the height: black at the bottom, white at the top; its alpha is the
// glass's shape. With no colours it draws nothing.
uniform vec4 _Colors[8];
uniform float _ColorsCount = 0.0;

vec4 Shade() {
  vec4 picture = texture(_MainTex, uv);
  float count = min(_ColorsCount, 8.0);
  if (picture.a <= 0.0 || count < 0.5) return vec4(0.0);
  float height = clamp(picture.r / picture.a, 0.0, 1.0);
  float place = height * count - 0.5;
  int below = int(clamp(floor(place), 0.0, count - 1.0));
  int above = int(clamp(floor(place) + 1.0, 0.0, count - 1.0));
  vec4 color = mix(_Colors[below], _Colors[above], smoothstep(0.2, 0.8, fract(place)));
  if (place < 0.0) color = _Colors[0];
  return Premultiply(color) * picture.a * tint.a;
}
