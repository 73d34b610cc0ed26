#pragma once

#include "ui/tween/Base.h"

namespace TweenUI {

// Animates three numbers of the target's object. An axis given neither a start nor an end is left
// to others; a missing start or end is the value at the tween's beginning. Beginning stops the
// running tweens of the same kind that share the object and an axis. Once the object is gone
// nothing is written, but the callbacks still run.
class TweenVector3 : public Chained<TweenVector3, Base> {
 public:
  // One end of the way.
  struct Endpoint {
    Vec3 value;
    glm::bvec3 given{false};
    // When set, `value` is read from it at the beginning.
    Ref<SceneObject> source;
  };

  Handle FromX(float x) { return Give(start, 0, x); }
  Handle FromY(float y) { return Give(start, 1, y); }
  Handle FromZ(float z) { return Give(start, 2, z); }
  Handle From(float x, float y) { return FromX(x)->FromY(y); }
  Handle From(float x, float y, float z) { return From(x, y)->FromZ(z); }
  Handle From(Vec3 value) { return From(value.x, value.y, value.z); }
  Handle From(Ref<const Owner> other) { return Set(start.source, ObjectOf(other)); }

  Handle ToX(float x) { return Give(end, 0, x); }
  Handle ToY(float y) { return Give(end, 1, y); }
  Handle ToZ(float z) { return Give(end, 2, z); }
  Handle To(float x, float y) { return ToX(x)->ToY(y); }
  Handle To(float x, float y, float z) { return To(x, y)->ToZ(z); }
  Handle To(Vec3 value) { return To(value.x, value.y, value.z); }
  Handle To(Ref<const Owner> other) { return Set(end.source, ObjectOf(other)); }

  Handle Local() { return SetLocal(true); }
  Handle Global() { return SetLocal(false); }
  Handle SetLocal(bool local) { return Set(isLocal, local); }
  // A move then works on the anchored position of the target's `RectTransform`.
  Handle Anchored() { return Set(isAnchored, true); }

  // A call that takes the vector runs before it is written, any other after.
  Handle OnUpdate(auto* owner, auto call) { return SetOnUpdate(onUpdateVector3, owner, call); }
  Handle OnUpdate(engine::Callback<Vec3> call) { return Set(onUpdateVector3, std::move(call)); }

  // Whether both animate one of the axes.
  bool CheckStop(const TweenVector3& other) const { return glm::any(Axes() && other.Axes()); }
  void Reset() override;

  Endpoint start, end;
  bool isLocal = true;
  bool isAnchored = false;
  // The last value worked out.
  Vec3 valueVector3;
  engine::Callback<Vec3> onUpdateVector3;

 protected:
  // A kind says what its three numbers are, and what it is called in the debug log.
  virtual Vec3 ValueOf(SceneObject& object) const = 0;
  virtual std::string_view KindName() const = 0;
  virtual void SetValue(SceneObject& object, Vec3 value) const = 0;

  void Init() override;
  void Apply() override;
  // For angles, after `Init`: takes a full turn off the start or the end where that is shorter.
  void TakeShorterWay();
  // False, with a note in the debug log, once the target's object is gone.
  bool HasTransform() const;

 private:
  bool Displaces(const Base& other) const override;
  glm::bvec3 Axes() const { return start.given || end.given; }
  Handle Give(Endpoint& point, int axis, float value);
};

// In a chain, the setters of the following kinds come before those of `TweenVector3`.

class TweenMove : public TweenVector3 {
 public:
  // Rounds the position to whole units.
  Handle Snap() { return SetSnap(true); }
  Handle SetSnap(bool on) { return Set(snap, on); }

  bool snap = false;

 private:
  Vec3 ValueOf(SceneObject& object) const override;
  std::string_view KindName() const override { return "TweenMove"; }
  void SetValue(SceneObject& object, Vec3 value) const override;
};

class TweenRotate : public TweenVector3 {
 public:
  // Every step turns by the eased share of `angle`, on top of the steps before it.
  Handle Around(Vec3 point, Vec3 axis, float angle);
  // Keeps the angles as given, even if the other way round is shorter.
  Handle DisableAngleFixing() { return Set(disableFixing, true); }
  void Reset() override;

  Vec3 aroundPoint, aroundAxis;
  float aroundAngle = 0;
  bool rotateRound = false;
  bool disableFixing = false;

 protected:
  Vec3 ValueOf(SceneObject& object) const override;
  std::string_view KindName() const override { return "TweenRotate"; }
  void SetValue(SceneObject& object, Vec3 value) const override;
  void Init() override;
  void Apply() override;
};

class TweenScale : public TweenVector3 {
  Vec3 ValueOf(SceneObject& object) const override { return object.LocalScale(); }
  std::string_view KindName() const override { return "TweenScale"; }
  void SetValue(SceneObject& object, Vec3 value) const override { object.SetLocalScale(value); }
};

}  // namespace TweenUI
