// The painting canvas: its picture, which the finger paints, tinted like any mesh.
uniform sampler2D _PaintTex;

vec4 Shade() { return texture(_PaintTex, uv) * tint; }
