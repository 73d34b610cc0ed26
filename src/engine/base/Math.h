// Vectors, rotations, colours and rectangles. Space is left-handed with y up; angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The build defines GLM_FORCE_CTOR_INIT for every file: one that read glm without it would leave
// its vectors unset, and could lend those constructors to the whole program.
#if GLM_CONFIG_CTOR_INIT == GLM_CTOR_INIT_DISABLE
#error "glm is read without GLM_FORCE_CTOR_INIT"
#endif

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

// Straight (not premultiplied) colour, channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static const Color White, Black, Clear;
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color&) const = default;
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

// An upright rectangle given by its lower left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
  }
  // The common part; its size is zero when there is none.
  Rect Intersection(const Rect& o) const {
    Vec2 min = glm::max(Min(), o.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), o.Max())));
  }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  static Bounds FromCenter(Vec3 center, Vec3 size) {
    return {center - size / 2.f, center + size / 2.f};
  }

  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() / 2.f; }
  bool Contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
  }
  void Encapsulate(Vec3 p) { *this = {glm::min(min, p), glm::max(max, p)}; }
  // The smallest upright box around this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin, direction;
  Vec3 At(float distance) const { return origin + direction * distance; }
};

// Unlike std::clamp, this tolerates min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// -1 below zero, otherwise 1.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }
// The remainder in [0, length), also of a negative value.
constexpr int Wrap(int value, int length) { return (value % length + length) % length; }
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
// A critically damped spring; `velocity` is carried from call to call.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed = INFINITY);

// A unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector(0);
}

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

// Three numbers in one register, so that the processor does a sum for all of them at once. Each
// lane gets the result that the same sum written out for it would give.
using Lanes = float __attribute__((vector_size(16)));
inline Lanes ToLanes(Vec3 v) { return Lanes{v.x, v.y, v.z, 0}; }
inline Vec3 FromLanes(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }

// `TransformPoint` to the last bit, (x m[0] + y m[1]) + (z m[2] + m[3]), for many points.
class PointTransform {
 public:
  explicit PointTransform(const Mat4& m)
      : _x(ToLanes(m[0])), _y(ToLanes(m[1])), _z(ToLanes(m[2])), _w(ToLanes(m[3])) {}

  Vec3 operator()(Vec3 p) const { return FromLanes((_x * p.x + _y * p.y) + (_z * p.z + _w)); }

 private:
  Lanes _x, _y, _z, _w;
};

// Inline, for the renderers that cull by it each frame.
inline Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 half = Extents();
  auto column = [&](int i) { return __builtin_elementwise_abs(ToLanes(Vec3(matrix[i]))); };
  Lanes reach = column(0) * half.x + column(1) * half.y + column(2) * half.z;
  Lanes center = ToLanes(PointTransform(matrix)(Center()));
  return {FromLanes(center - reach), FromLanes(center + reach)};
}

}  // namespace engine
