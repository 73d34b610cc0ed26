// As the karaoke page, and a pressed button of the page is outlined: the red of the active
// picture numbers the buttons, and `_Active` is the one held down (-1 for none).
#define ACTIVE_BUTTONS
#include "FlipBook/PageKaraoke"

uniform sampler2D _ActiveTex;
uniform vec4 _ActiveTexTiling = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _Active = -1.0;

vec4 Shade() {
  vec3 page = LitWords(PageWithWords());
  vec4 mark = texture(_ActiveTex, Across(_ActiveTexTiling));
  float pressed = step(abs(floor(mark.r * 255.0 + 0.5) - _Active), 0.5) * mark.a;
  return vec4(mix(page, page * 0.8, pressed), 1.0);
}
