/*
 * Converts Euler angles by composing three single-axis turns in the given order and reading the
 * result back as engine angles.
 */
#include "ui/widgets/QuaternionExtensions.h"

namespace QuaternionExtensions {
namespace {

Quat Compose(Vec3 degrees, RotSeq order) {
  Quat x = FromEuler({degrees.x, 0, 0});
  Quat y = FromEuler({0, degrees.y, 0});
  Quat z = FromEuler({0, 0, degrees.z});
  switch (order) {
    case RotSeq::xyz:
      // In a product the rightmost turn acts first, here z.
      return x * y * z;
    case RotSeq::xzy:
      return x * z * y;
    case RotSeq::yxz:
      return y * x * z;
    case RotSeq::yzx:
      return y * z * x;
    case RotSeq::zxy:
      return z * x * y;
    case RotSeq::zyx:
      return z * y * x;
    default:
      return FromEuler({});
  }
}

}  // namespace

Vec3 ThreeJs2OrrinEuler(Vec3 euler, RotSeq order) {
  // Flips x and y only after composing: (30, 0, 0) becomes (-30, 0, 0), while a turn about z alone
  // keeps its sign.
  return ToEuler(Compose(euler, order)) * Vec3(-1, -1, 1);
}

}  // namespace QuaternionExtensions
