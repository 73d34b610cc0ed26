// The cover of a switch of places. The mask texture, spread over the screen, says where the cover
// comes first (dark) and last (light); "_MaskValue" from 0 to 1 grows it, with a soft edge
// "_MaskSpread" wide.
uniform float _MaskValue = 0.0;
uniform float _MaskSpread = 0.1;
uniform sampler2D _MaskTex;
uniform vec4 _TransitionColor = vec4(0.0, 0.0, 0.0, 1.0);

vec4 Shade() {
  float mask = texture(_MaskTex, clipPosition.xy * 0.5 + 0.5).r;
  float reach = _MaskValue * (1.0 + _MaskSpread);
  float cover = 1.0 - smoothstep(reach - _MaskSpread, reach, mask);
  return Premultiply(_TransitionColor) * cover;
}
