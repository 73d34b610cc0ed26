// A picture of words taller than its box, shown only inside the box and moved up through it by
// `_Scroll`, both in the node's own units. `_ScrollTextPlace` is where the node stands in the world
// (x, y) and its scale there (z, w); `_ScrollTextClipRect` is the box: left, bottom, right, top.
#include "BookPlayer/Common"

uniform float _Scroll = 0.0;
uniform vec4 _ScrollTextClipRect = vec4(-1000.0, -1000.0, 1000.0, 1000.0);
uniform vec4 _ScrollTextPlace = vec4(0.0, 0.0, 1.0, 1.0);

vec4 Shade() {
  vec2 scale = vec2(_ScrollTextPlace.z == 0.0 ? 1.0 : _ScrollTextPlace.z,
                    _ScrollTextPlace.w == 0.0 ? 1.0 : _ScrollTextPlace.w);
  vec2 local = (worldPosition.xy - _ScrollTextPlace.xy) / scale;
  // How far the picture's v runs for one unit of the node's height, either way.
  vec2 dv = vec2(dFdx(uv.y), dFdy(uv.y));
  vec2 dy = vec2(dFdx(local.y), dFdy(local.y));
  float vPerUnit = dot(dy, dy) > 0.0 ? dot(dv, dy) / dot(dy, dy) : 0.0;
  vec2 moved = vec2(uv.x, uv.y - _Scroll * vPerUnit);
  float onPicture = step(0.0, moved.y) * step(moved.y, 1.0);
  return Clipped(texture(_MainTex, moved) * tint) * Within(local, _ScrollTextClipRect) * onPicture;
}
