#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

// A `Name.template.yaml` file: a tree of objects that never comes alive itself, but is there to be
// copied. A `Ref` field points into one when data gives it "template:Name".
class Template : public Asset {
 public:
  static constexpr std::string_view Kind = "template";

  Template(Json document, std::string pack, std::string rootName);

  // Built on first use.
  SceneObject& Root();

 private:
  friend class SceneReader;

  Json _document;
  std::string _pack, _rootName;
  Scene _scene{"Template"};
};
using TemplateKey = AssetKey<Template>;

// Where a copy goes. Without a position or rotation, which are the world's, it keeps the local
// ones of the original.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

// Copies a template or a live object deeply: children, components and their described fields.
// References within the tree point into the copy, and others stay as they are. The copy's name
// ends in "(Clone)", and its create and enable hooks have run when this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement);

inline Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& original,
                                    const Placement& placement) {
  if (!original) EmptyReference::Throw(typeid(Template));
  return Instantiate(original->Root(), placement);
}

// By a template's name or key, from the packs on this device.
Ref<SceneObject> Instantiate(std::string_view key, const Placement& placement);

namespace detail {
Ref<Component> InstantiateComponent(const Component& original, const Placement& placement);
}

// Copies the component's whole object, and returns the component's copy.
template <class T>
  requires(!std::is_same_v<T, SceneObject>)
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement) {
  return detail::InstantiateComponent(dynamic_cast<const Component&>(*original), placement).As<T>();
}

template <class Original>
auto Instantiate(Original&& original, Ref<SceneObject> parent = {}) {
  return Instantiate(std::forward<Original>(original), Placement{parent});
}

}  // namespace engine
