// The table, the floor and the wall around the 3D book.
vec4 Shade() { return vec4(texture(_MainTex, uv).rgb * tint.rgb, 1.0); }
