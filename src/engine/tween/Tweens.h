// Makes tweens. Each takes its target first and its length in seconds after its end value.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

// --- Any float, vector, colour or rotation ---

// `get` and `set` are called only while `target` lives. Defined for float, Vec2, Vec3, Color, Quat.
template <class T>
Tween To(Ref<const Owner> target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float seconds);

// Through a getter and a setter: To(_music, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, 1).
template <class Target, class Getter, class Setter, class T>
  requires std::is_member_function_pointer_v<Getter>
Tween To(const Ref<Target>& target, Getter get, Setter set, T end, float seconds) {
  Target* raw = &*target;
  return To<T>(
      raw, [=] { return (raw->*get)(); }, [=](T value) { (raw->*set)(value); }, end, seconds);
}

// Hands `set` the values from `start` to `end` while `owner` lives.
template <class T>
Tween Value(Ref<const Owner> owner, T start, std::type_identity_t<T> end, float seconds,
            std::type_identity_t<std::function<void(T)>> set) {
  return To<T>(owner, [start] { return start; }, std::move(set), end, seconds);
}

// For whatever has `GetColor` and `SetColor`.
template <class Target>
Tween Tint(const Ref<Target>& target, Color end, float seconds) {
  return To(target, &Target::GetColor, &Target::SetColor, end, seconds);
}

// For the same, and for whatever has `Alpha` and `SetAlpha`.
template <class Target>
Tween Fade(const Ref<Target>& target, float alpha, float seconds) {
  Target* raw = &*target;
  if constexpr (requires { raw->SetAlpha(raw->Alpha()); }) {
    return To(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
  } else {
    return To<float>(
        raw, [=] { return raw->GetColor().a; },
        [=](float a) { raw->SetColor(raw->GetColor().WithAlpha(a)); }, alpha, seconds);
  }
}

// --- Transforms. The target is the object. ---

Tween Move(Ref<SceneObject> object, Vec3 position, float seconds);
Tween MoveX(Ref<SceneObject> object, float x, float seconds);
Tween MoveY(Ref<SceneObject> object, float y, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 position, float seconds);
Tween LocalMoveX(Ref<SceneObject> object, float x, float seconds);
Tween LocalMoveY(Ref<SceneObject> object, float y, float seconds);

Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds);
inline Tween Scale(Ref<SceneObject> object, float scale, float seconds) {
  return Scale(object, Vec3(scale), seconds);
}
Tween ScaleX(Ref<SceneObject> object, float x, float seconds);
Tween ScaleY(Ref<SceneObject> object, float y, float seconds);

// `Full` goes from the present angles, read in [0, 360), through every degree up to the given ones.
// A relative rotation always does.
enum class Turn { Shortest, Full };
Tween Rotate(Ref<SceneObject> object, Vec3 angles, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<SceneObject> object, Vec3 angles, float seconds, Turn turn = Turn::Shortest);

// To `position` in so many arcs, each `height` above the straight line.
Tween Jump(Ref<SceneObject> object, Vec3 position, float height, int jumps, float seconds);
Tween LocalJump(Ref<SceneObject> object, Vec3 position, float height, int jumps, float seconds);

// From where it is through all the points, at an even speed. With a `lookAhead` above 0 the
// object also turns about z, so that its right side faces the point that fraction of the whole
// path ahead (0.01 is one hundredth of it); at the end it keeps its last turn.
enum class PathType { Linear, CatmullRom };
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds,
           PathType type = PathType::CatmullRom, float lookAhead = 0);
Tween LocalPath(Ref<SceneObject> object, std::vector<Vec3> points, float seconds,
                PathType type = PathType::CatmullRom, float lookAhead = 0);

// Shakes and punches change local values, and end where they began.
struct ShakeOptions {
  Vec3 strength{1, 1, 0};
  // Swings a second.
  int vibrato = 10;
  // By how many degrees a swing may miss the opposite of the last one.
  float randomness = 90;
  bool fadeOut = true;
};
Tween Shake(Ref<SceneObject> object, float seconds, const ShakeOptions& options = {});
Tween ShakeRotation(Ref<SceneObject> object, float seconds, const ShakeOptions& options);
Tween ShakeScale(Ref<SceneObject> object, float seconds, const ShakeOptions& options);

// Swings out by `punch` and dies down. `elasticity` is how far, from 0 to 1, it swings the other
// way.
Tween Punch(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10,
            float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1);

// --- Sequences, calls, and tweens as a whole ---

engine::Sequence Sequence();

// Its target is the callback's owner.
Tween DelayedCall(float realSeconds, Callback<> callback);
Tween DelayedCall(float realSeconds, auto* owner, auto call) {
  return DelayedCall(realSeconds, {owner, call});
}

// These do not look inside sequences.
void Kill(Ref<const Owner> target, bool complete = false);
void KillById(std::string_view id, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(Ref<const Owner> target);

}  // namespace engine::Tweens
