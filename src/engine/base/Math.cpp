/*
 * Scalar helpers for cyclic values and smooth movement, then conversions between Euler angles,
 * quaternions and matrices. Repeat carries the cyclic part: PingPong, DeltaAngle and the angles
 * from ToEuler all go through it.
 */
#include "engine/base/Math.h"

namespace engine {

float Repeat(float value, float length) {
  if (length == 0) return 0;
  // Rounding down makes negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330.
  float rest = value - std::floor(value / length) * length;
  // A tiny negative value can round to exactly length, which lies outside the range, so it becomes
  // 0.
  return rest >= length || rest < 0 ? 0 : rest;
}

float PingPong(float value, float length) {
  // With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
  return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
  float turn = Repeat(to - from, 360);
  // From 10 to 350 the turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  float distance = glm::distance(from, to);
  // The test for zero matters with a negative step, which would otherwise divide by zero here.
  return distance == 0 || distance <= step ? to : from + (to - from) * (step / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed) {
  smoothSeconds = std::max(smoothSeconds, 1e-4f);
  float omega = 2 / smoothSeconds;
  float decay = std::exp(-omega * deltaSeconds);
  float reach = maxSpeed * smoothSeconds;
  // Limiting the distance to the target is what limits the speed.
  float offset = Clamp(from - to, -reach, reach);
  float push = (velocity + omega * offset) * deltaSeconds;
  velocity = (velocity - omega * push) * decay;
  float next = from - offset + (offset + push) * decay;
  // True once the step reaches or passes the target; stopping there prevents overshoot.
  if ((to > from) == (next > to)) {
    velocity = 0;
    return to;
  }
  return next;
}

Quat FromEuler(Vec3 degrees) {
  Vec3 radians = degrees * DegreesToRadians;
  Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return roll;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
  glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  double sinePitch = -m[2][1];
  // With the pitch at 90 degrees up or down, yaw and roll turn about the same axis, so roll is set
  // to 0 and yaw takes the whole turn.
  bool locked = std::abs(sinePitch) > 0.9999999;
  glm::dvec3 radians(std::asin(Clamp(sinePitch, -1.0, 1.0)),
                     locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                     locked ? 0 : std::atan2(m[0][1], m[1][1]));
  Vec3 degrees = glm::degrees(radians);
  // Rounding noise just below zero would otherwise read back as 359.9999.
  auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // Most objects are not turned, and the identity gives the same bits much faster.
  glm::mat3 axes = rotation == Quat(1, 0, 0, 0) ? glm::mat3(1) : glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
