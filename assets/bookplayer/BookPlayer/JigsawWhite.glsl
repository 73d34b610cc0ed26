// A jigsaw's picture as a white sheet of its shape, for books that show no colours under the pieces.
#include "BookPlayer/Common"

vec4 Shade() {
  float shape = Picture().a;
  return Clipped(vec4(vec3(shape), shape) * tint);
}
