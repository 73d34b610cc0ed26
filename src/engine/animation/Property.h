#pragma once

#include <string_view>

#include "engine/animation/Track.h"
#include "engine/scene/Component.h"

namespace engine {

// Something of an object that clips can key: a part of its transform, its active flag, or a
// described field of one of its components. Whatever can be mixed is seen as up to four numbers.
class Property {
 public:
  // Bit i stands for the i-th number.
  using Axes = uint8_t;
  struct Match;

  // What the track keys under `root`. Throws `std::runtime_error` when that does not exist, or is
  // not of the kind of the track's keys.
  static Match Find(SceneObject& root, const Track& track);
  // By a path of children and "..", or by the name of a descendant. Throws likewise.
  static SceneObject& FindObject(SceneObject& root, std::string_view path);

  bool Exists() const { return _object && (!_field || _component); }
  bool IsSameAs(const Property& other) const;
  bool IsDiscrete() const { return _kind == Kind::Sprite || _kind == Kind::Other; }
  bool IsScale() const { return _kind == Kind::Scale; }

  Vec4 Get() const;
  void Set(Vec4 value);
  DiscreteValue GetDiscrete() const;
  void SetDiscrete(const DiscreteValue& value);
  // Throws for a discrete value that the field cannot hold.
  void Check(const DiscreteValue& value) const;

 private:
  enum class Kind { Position, Rotation, Scale, Active, Enabled, Floats, Int, Bool, Sprite, Other };

  bool TakeTransform(std::string_view name);
  bool TakeField(std::string_view typeName, std::string_view name);
  Axes AxesFor(const Track& track, int axis) const;
  template <class T>
  T& Field() const {
    return *static_cast<T*>(_field->In(InstanceOf(*_component)));
  }

  Ref<SceneObject> _object;
  Ref<Component> _component;
  const FieldInfo* _field = nullptr;
  Kind _kind = Kind::Other;
  int _width = 0;
  // The angles last set, which a rotation alone would not give back: 370 is not 10 to a clip.
  Vec3 _angles;
  Quat _rotation{1, 0, 0, 0};
};

struct Property::Match {
  Property property;
  Axes axes = 0;
};

}  // namespace engine
