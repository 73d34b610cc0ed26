// What every shader of a book ends with: the clips of a mask (MASK) and of a popup's window (POPUP).

// Both are left, bottom, right and top: in the world, and from -1 to 1 across the screen.
uniform vec4 _MaskRect;
uniform vec4 _PopupClipRect = vec4(-1.0, -1.0, 1.0, 1.0);
uniform sampler2D _SecondTex;

float Within(vec2 point, vec4 rect) {
  vec2 inside = step(rect.xy, point) * step(point, rect.zw);
  return inside.x * inside.y;
}

vec4 Clipped(vec4 color) {
#ifdef MASK
  color *= Within(worldPosition.xy, _MaskRect);
#endif
#ifdef POPUP
  color *= Within(clipPosition.xy, _PopupClipRect);
#endif
  return color;
}

// A second picture, where the mesh names one, is the first's opacity: white shows and black hides.
vec4 Picture() {
#ifdef SECOND_TEX
  return texture(_MainTex, uv) * texture(_SecondTex, uv2).r;
#else
  return texture(_MainTex, uv);
#endif
}
