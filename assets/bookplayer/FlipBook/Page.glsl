// A page of the 3D book: its picture, always opaque, so that the book hides what lies under it.
uniform float _Shade = 0.0;

vec4 Shade() { return vec4(texture(_MainTex, uv).rgb * tint.rgb * (1.0 - _Shade), 1.0); }
