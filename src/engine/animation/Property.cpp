/*
 * Turns the text of a track into a property of an object, and reads and writes that property.
 * `Find` walks the path to an object, takes the property's text apart from the right, and tries
 * the transform before the components' described fields; `AxesFor` then decides which numbers the
 * keys drive. Mixable kinds go through `Get` and `Set`, sprites and other data through their
 * discrete counterparts. All four reach through references that can go stale, so callers ask
 * `Exists` first.
 */
#include "engine/animation/Property.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int NoAxis = -1, ZAxis = 2, AlphaAxis = 3;

int AxisCalled(std::string_view name) {
  // Colour letters share the numbers of the coordinates: "g" is found at 5 and gives 1, like "y".
  size_t found = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : name.npos;
  return found == name.npos ? NoAxis : found % 4;
}

// Takes what follows the last dot off the text.
std::string_view TakeLast(std::string_view& text) {
  // Without a dot, `npos + 1` wraps to 0: the whole text is the last part, and nothing remains.
  size_t dot = text.rfind('.');
  std::string_view last = text.substr(dot + 1);
  text = text.substr(0, dot == text.npos ? 0 : dot);
  return last;
}

int FloatsIn(const FieldInfo& field) {
  if (field.Is<float>()) return 1;
  if (field.Is<Vec2>()) return 2;
  if (field.Is<Vec3>()) return 3;
  return field.Is<Vec4>() || field.Is<Color>() || field.Is<Rect>() ? 4 : 0;
}

std::vector<std::string> PropertyNames(const SceneObject& object) {
  std::vector<std::string> names{"position", "rotation", "scale", "active", "alpha"};
  for (Component& component : object.Components()) {
    if (const TypeInfo* type = Types::Find(typeid(component))) {
      for (const FieldInfo& field : type->fields) names.push_back(field.name);
    }
  }
  return names;
}

}  // namespace

SceneObject& Property::FindObject(SceneObject& root, std::string_view path) {
  Ref<SceneObject> object = root;
  bool aboveRoots = false;
  for (const std::string& step : Split(path, '/')) {
    if (step.empty() || step == ".") continue;
    // A ".." from a root leads to no object, so the next step picks by name among the scene's
    // roots; the first of that name wins.
    if (std::exchange(aboveRoots, false)) {
      for (SceneObject& top : root.GetScene().Roots()) {
        if (!object && top.Name() == step) object = top;
      }
    } else if (object) {
      object = step == ".." ? object->Parent() : object->Find(step);
      aboveRoots = step == ".." && !object;
    }
  }
  // When the steps lead nowhere, the whole path is tried as the name of a descendant at any depth.
  // An empty path never gets here: it is the root itself.
  if (!object) object = root.FindDescendant(path);
  if (!object) throw std::runtime_error(fmt::format("{} has no child '{}'", root.Path(), path));
  return *object;
}

Property::Match Property::Find(SceneObject& root, const Track& track) {
  SceneObject& object = FindObject(root, track.path);
  Property property;
  property._object = object;

  // "position.x" gives axis 0 and the name "position" with no type. A lone "x" has nothing before
  // it and means the position too.
  std::string_view typeName = track.property, name = TakeLast(typeName);
  int axis = AxisCalled(name);
  if (axis != NoAxis) name = typeName.empty() ? "position" : TakeLast(typeName);
  bool found =
      (typeName.empty() && property.TakeTransform(name)) || property.TakeField(typeName, name);
  // With no field of that name, "alpha" stands for the fourth number of a "color" field.
  if (!found && name == "alpha") {
    found = property.TakeField(typeName, "color");
    axis = AlphaAxis;
  }
  if (!found) {
    throw std::runtime_error(fmt::format("{} has no property '{}'{}", object.Path(), track.property,
                                         DidYouMean(name, PropertyNames(object))));
  }

  Axes axes = property.AxesFor(track, axis);
  if (!axes) {
    throw std::runtime_error(
        fmt::format("the keys do not fit '{}' of {}", track.property, object.Path()));
  }
  return {property, axes};
}

bool Property::TakeTransform(std::string_view name) {
  static constexpr std::tuple<std::string_view, Kind, int> Parts[] = {
      {"position", Kind::Position, 3},
      {"rotation", Kind::Rotation, 3},
      {"scale", Kind::Scale, 3},
      {"active", Kind::Active, 1}};
  for (auto [partName, kind, width] : Parts) {
    if (partName != name) continue;
    _kind = kind;
    _width = width;
    return true;
  }
  return false;
}

bool Property::TakeField(std::string_view typeName, std::string_view name) {
  for (Component& component : _object->Components()) {
    const TypeInfo* type = Types::Find(typeid(component));
    // Without a type name, the first component that has the field is taken.
    if (!type || !(typeName.empty() || type->IsCalled(typeName))) continue;
    _field = type->FindField(name);
    if (!_field) continue;

    _component = component;
    // Kept apart from the other flags because it must go through `SetEnabled`, not straight into
    // the field.
    _kind = _field->name == "enabled"               ? Kind::Enabled
            : FloatsIn(*_field)                     ? Kind::Floats
            : _field->Is<int>()                     ? Kind::Int
            : _field->Is<bool>()                    ? Kind::Bool
            : _field->Is<std::shared_ptr<Sprite>>() ? Kind::Sprite
                                                    : Kind::Other;
    _width = IsDiscrete() ? 0 : std::max(FloatsIn(*_field), 1);
    return true;
  }
  return false;
}

// None when the keys do not fit.
Property::Axes Property::AxesFor(const Track& track, int axis) const {
  // For discrete values the result only says whether the keys fit. They can be neither added nor
  // split into axes; a sprite track takes sprites, or null for none.
  if (IsDiscrete()) {
    auto fits = [&](const Track::Key& key) {
      return _kind != Kind::Sprite || key.discrete.sprite || key.discrete.data.IsNull();
    };
    return axis == NoAxis && track.mode == Track::Mode::Absolute &&
           std::ranges::all_of(track.keys, fits);
  }
  // One axis takes one number per key and must lie within the property: "z" of a `Vec2` is
  // refused, as 2 < 2 fails.
  if (axis != NoAxis) return track.width == 1 && axis < _width ? 1 << axis : 0;
  // Fewer numbers than the property has drive the first ones: two on a scale give the bits 3, x
  // and y, and leave z alone.
  if (track.width != 1) return track.width <= _width ? (1 << track.width) - 1 : 0;
  // `position: [1, 2]` is far likelier a slip than a move along the diagonal.
  if (_kind == Kind::Position) return 0;
  // A single number turns about z, which is bit 4, and otherwise drives all numbers: 7 for a
  // scale.
  return _kind == Kind::Rotation ? 1 << ZAxis : (1 << _width) - 1;
}

bool Property::IsSameAs(const Property& other) const {
  // A property whose object or component is gone equals nothing, not even itself.
  return Exists() && _object == other._object && _component == other._component &&
         _field == other._field && _kind == other._kind;
}

Vec4 Property::Get() const {
  Vec4 value;
  switch (_kind) {
    case Kind::Position:
      return {_object->LocalPosition(), 0};
    case Kind::Rotation:
      // As long as nobody else has turned the object, the angles come back just as they were set.
      if (_object->LocalRotation() == _rotation) return {_angles, 0};
      value = {_object->LocalAngles(), 0};
      // Otherwise each angle is taken at the turn nearest the last one set: after 350, a reading
      // of 10 becomes 370, so that differences stay small.
      for (int i = 0; i < 3; ++i) value[i] = _angles[i] + DeltaAngle(_angles[i], value[i]);
      return value;
    case Kind::Scale:
      return {_object->LocalScale(), 0};
    case Kind::Active:
      return Vec4(_object->IsActiveSelf());
    case Kind::Enabled:
    case Kind::Bool:
      return Vec4(Field<bool>());
    case Kind::Int:
      return Vec4(Field<int>());
    default:
      // Copies just the floats that the field has; reading four from a `Vec2` would run past its
      // end.
      std::memcpy(&value.x, &Field<std::byte>(), _width * sizeof(float));
      return value;
  }
}

void Property::Set(Vec4 value) {
  // Flags that are being mixed between 0 and 1 switch halfway.
  bool isOn = value.x >= 0.5f;
  switch (_kind) {
    case Kind::Position:
      return _object->SetLocalPosition(value);
    case Kind::Rotation:
      _angles = value;
      _object->SetLocalAngles(_angles);
      // Read back, since `Get` compares it with what the object returns.
      _rotation = _object->LocalRotation();
      return;
    case Kind::Scale:
      return _object->SetLocalScale(value);
    case Kind::Active:
      return _object->SetActive(isOn);
    case Kind::Enabled:
      return _component->SetEnabled(isOn);
    case Kind::Bool:
      Field<bool>() = isOn;
      break;
    case Kind::Int:
      Field<int>() = RoundToInt(value.x);
      break;
    default:
      std::memcpy(&Field<std::byte>(), &value.x, _width * sizeof(float));
  }
  // Only values written straight into a field get here; the setters above have returned.
  _component->OnFieldsChanged();
}

DiscreteValue Property::GetDiscrete() const {
  if (_kind == Kind::Sprite) return {.sprite = Field<std::shared_ptr<Sprite>>()};
  return {.data = _field->type->write(&Field<std::byte>())};
}

void Property::Check(const DiscreteValue& value) const {
  if (_kind != Kind::Other) return;
  // The value is read into a spare component of the same type, so a failure leaves the real one
  // untouched.
  std::unique_ptr<Owner> spare = Types::Of(*_component).create();
  DataReader reader;
  _field->type->read(_field->In(InstanceOf(*spare)), value.data, reader);
}

void Property::SetDiscrete(const DiscreteValue& value) {
  if (_kind == Kind::Sprite) {
    Field<std::shared_ptr<Sprite>>() = value.sprite;
  } else if (DataReader reader; !value.data.IsNull()) {
    _field->type->read(&Field<std::byte>(), value.data, reader);
  }
  _component->OnFieldsChanged();
}

}  // namespace engine
