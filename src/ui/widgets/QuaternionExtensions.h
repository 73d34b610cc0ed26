#pragma once

#include "engine/Engine.h"

namespace QuaternionExtensions {

enum class RotSeq { zyx, zyz, zxy, zxz, yxz, yxy, yzx, yzy, xyz, xyx, xzy, xzx };

// Turns a book's right-handed Euler angles into the engine's, both in degrees. An order that names
// an axis twice gives no rotation.
Vec3 ThreeJs2OrrinEuler(Vec3 euler, RotSeq order);

}  // namespace QuaternionExtensions
