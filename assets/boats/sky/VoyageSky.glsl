// The voyage's sky: four colours from the top down, blended softly into each other.
uniform vec4 _ColorTop = vec4(0.68, 0.58, 0.93, 1.0);
uniform vec4 _ColorMidTop = vec4(0.68, 0.58, 0.93, 1.0);
uniform vec4 _ColorMidBot = vec4(0.68, 0.58, 0.93, 1.0);
uniform vec4 _ColorBot = vec4(0.68, 0.58, 0.93, 1.0);

vec4 Shade() {
  float t = clamp(uv.y, 0.0, 1.0);
  vec4 low = mix(_ColorBot, _ColorMidBot, smoothstep(0.0, 0.4, t));
  vec4 high = mix(_ColorMidTop, _ColorTop, smoothstep(0.6, 1.0, t));
  return Premultiply(mix(low, high, smoothstep(0.3, 0.7, t)));
}
