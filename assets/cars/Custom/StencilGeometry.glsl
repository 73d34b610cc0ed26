// The snow runners' trail: flat in the colour it is drawn with. "_StencilMask" names the stencil
// value that the trail's two layers share, so that where they overlap only one of them shows.
uniform float _StencilMask = 2.0;

vec4 Shade() { return tint; }
