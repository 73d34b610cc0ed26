// Small helpers for times, sequences, vectors and transforms.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace VelmoCore::Utils::Extensions {

namespace DateTimeExtension {

// Truncated towards zero.
template <class Duration>
int64_t UnixTime(std::chrono::sys_time<Duration> date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

inline std::chrono::sys_seconds ToDateTime(int64_t seconds) {
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

}  // namespace DateTimeExtension

inline namespace ExtensionMethods {

// Calls `action` after so many seconds of scaled time, in a routine of `script`.
Task<> Timeout(Component& script, float time, Callback<> action);

constexpr Color WithAlpha(Color color, float a) { return color.WithAlpha(a); }
constexpr bool IsNearlyEqual(float self, float number, float epsilon) {
  return number - epsilon <= self && self <= number + epsilon;
}

decltype(auto) GetRandomElement(auto& array) { return Random::Pick(array); }
auto& Shuffle(auto& array) { return Random::Shuffle(array), array; }

}  // namespace ExtensionMethods

inline namespace ListExtensions {

// Leading empty strings add no separator.
std::string GetSingleStringFromList(const std::vector<std::string>& enumerable,
                                    std::string_view separator,
                                    const std::function<bool(const std::string&)>& checker = {});

// -1 when there is none.
int FindIndex(const auto& items, auto predicate) {
  auto found = std::ranges::find_if(items, predicate);
  return found == std::ranges::end(items) ? -1 : std::distance(std::ranges::begin(items), found);
}

}  // namespace ListExtensions

namespace SystemTypeExtension {

// The described field at a path such as "pools.Array.data[2].tag"; null when there is none.
const FieldInfo* GetFieldViaPath(const TypeInfo& type, std::string_view path);

}  // namespace SystemTypeExtension

inline namespace ExtensionVectors {

inline Vec2 ToVector2(Vec3 v) { return v; }
inline Vec2 GetVector2(Vec3 v) { return v; }
inline Vec3 ToVector3(Vec2 v, float z = 0) { return {v, z}; }
auto WithX(auto v, float x) { return v.x = x, v; }
auto WithY(auto v, float y) { return v.y = y, v; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec3 GetSignedVectorOne(Vec3 v) { return {Sign(v.x), Sign(v.y), Sign(v.z)}; }
inline Vec3 Pow(Vec3 v, float p) { return glm::pow(v, Vec3(p)); }

}  // namespace ExtensionVectors

// Each setter changes only what it names.
inline namespace ExtensionTransform {

inline void SetPositionX(SceneObject& t, float x) { t.SetPosition(WithX(t.Position(), x)); }
inline void SetPositionY(SceneObject& t, float y) { t.SetPosition(WithY(t.Position(), y)); }
inline void SetPositionZ(SceneObject& t, float z) { t.SetPosition(WithZ(t.Position(), z)); }
inline void SetPositionXY(SceneObject& t, float x, float y) {
  t.SetPosition({x, y, t.Position().z});
}
inline void SetPositionXY(SceneObject& t, Vec3 from) { SetPositionXY(t, from.x, from.y); }
inline void SetPositionXYZ(SceneObject& t, float x, float y, float z) { t.SetPosition({x, y, z}); }

inline void SetLocalPositionX(SceneObject& t, float x) {
  t.SetLocalPosition(WithX(t.LocalPosition(), x));
}
inline void SetLocalPositionY(SceneObject& t, float y) {
  t.SetLocalPosition(WithY(t.LocalPosition(), y));
}
inline void SetLocalPositionZ(SceneObject& t, float z) {
  t.SetLocalPosition(WithZ(t.LocalPosition(), z));
}
inline void SetLocalPositionXY(SceneObject& t, float x, float y) {
  t.SetLocalPosition({x, y, t.LocalPosition().z});
}
inline void SetLocalPositionXY(SceneObject& t, Vec3 value) {
  SetLocalPositionXY(t, value.x, value.y);
}
inline void SetLocalPositionXYZ(SceneObject& t, float x, float y, float z) {
  t.SetLocalPosition({x, y, z});
}
inline void SetLocalPositionXYZ(SceneObject& t, Vec3 from) { t.SetLocalPosition(from); }

inline void SetAngleZ(SceneObject& t, float z) { t.SetAngles(WithZ(t.Angles(), z)); }
inline void SetRotationZ(SceneObject& t, float z) { SetAngleZ(t, z); }
inline void SetRotationXYZ(SceneObject& t, Vec3 from) { t.SetAngles(from); }

// None without children.
Ref<SceneObject> GetLastChildObject(const SceneObject& t);
// Copies the children of `source` under `parent`; with `enable`, each copy is activated.
void AddChildrenOf(SceneObject& parent, const SceneObject& source, bool enable);

}  // namespace ExtensionTransform
}  // namespace VelmoCore::Utils::Extensions
