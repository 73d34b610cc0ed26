// The words of a text box, which fade out towards an edge of the box beyond which more words lie.
// The box is left, bottom, right and top from -1 to 1 across the screen; the fade is how steeply
// each edge fades, in the same order, and turns with the text by `_Angle` (degrees).
#include "BookPlayer/Common"

uniform vec4 _TextClipRect = vec4(-1.0, -1.0, 1.0, 1.0);
uniform vec4 _ClipFade = vec4(1000.0);
uniform float _Angle = 0.0;

vec4 Shade() {
  vec2 centre = (_TextClipRect.xy + _TextClipRect.zw) * 0.5;
  float a = radians(_Angle);
  vec2 p = mat2(cos(a), -sin(a), sin(a), cos(a)) * (clipPosition - centre) + centre;
  vec2 low = (p - _TextClipRect.xy) * _ClipFade.xy;
  vec2 high = (_TextClipRect.zw - p) * _ClipFade.zw;
  float fade = clamp(min(min(low.x, low.y), min(high.x, high.y)), 0.0, 1.0);
  return Clipped(texture(_MainTex, uv) * tint) * fade;
}
