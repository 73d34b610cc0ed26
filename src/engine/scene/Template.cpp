/*
 * Builds object trees from parsed documents and copies such trees, or live ones, into the running
 * scenes. Loading a template only parses its document; the first call of Root builds the tree in
 * the template's own scene, and later calls return that same tree. The Instantiate functions here
 * lead to an ObjectCopier that serves for one copy: its constructor clones the whole tree, and
 * Place then moves the clone out.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneReader.h"

namespace engine {
namespace {

const AssetLoader loader(
    Template::Kind,
    [](const AssetSource& source) -> std::shared_ptr<Asset> {
      // The root is named after the last part of the source's name: "ui/Button" gives "Button".
      // Without a slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
      return std::make_shared<Template>(Json::Parse(AsText(source.Read())), source.pack->name,
                                        source.name.substr(source.name.rfind('/') + 1));
    },
    [](const AssetSource& source) { Json::Parse(AsText(source.Read())); });

}  // namespace

// Builds a copy in a scene of its own, where no hook runs, and then moves it to its place.
class ObjectCopier {
 public:
  explicit ObjectCopier(const SceneObject& original)
      : _root(_workshop.CreateRoot(original.Name() + "(Clone)")) {
    CopyTree(original, _root);
    // Fields wait until the whole tree is paired, since a field may refer to an object or
    // component that CopyTree reaches later.
    for (auto [from, to] : _components) {
      Types::Of(*from).Copy(InstanceOf(*to), InstanceOf(*from), _copier);
      if (from->_extras && !from->_extras->templates.empty()) {
        to->GetExtras().templates = from->_extras->templates;
      }
    }
  }

  Ref<Owner> Place(const Owner& wanted, const Placement& placement) {
    Ref<Owner> copy = _copier.CopyOf(wanted.Lifetime());
    bool active = _root.IsActiveSelf();
    _root.SetActive(false);
    if (placement.parent) {
      _root.SetParent(placement.parent, Keep::Local);
    } else {
      Scenes::Active().Adopt(_root);
    }
    // The parent comes first, because a world position or rotation can be turned into a local one
    // only under the final parent.
    if (placement.position) _root.SetPosition(*placement.position);
    if (placement.rotation) _root.SetRotation(*placement.rotation);
    // Comes last, so that whatever activation sets off finds the copy in place. An inactive
    // original gives an inactive copy.
    _root.SetActive(active);
    return copy;
  }

 private:
  void CopyTree(const SceneObject& from, SceneObject& to) {
    _copier.Pair(from, to);
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    to.SetActive(from.IsActiveSelf());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (Component& component : from.Components()) {
      Component& copy =
          *to.AddComponent(detail::Downcast<Component>(Types::Of(component).create(), {}));
      _copier.Pair(component, copy);
      _components.emplace_back(&component, &copy);
    }
    for (SceneObject& child : from.Children())
      CopyTree(child, *SceneObject::Create(child.Name(), to));
  }

  // Stands before _root, whose initializer creates the root in it.
  Scene _workshop{"Workshop"};
  SceneObject& _root;
  Copier _copier;
  std::vector<std::pair<const Component*, Component*>> _components;
};

Template::Template(Json document, std::string pack, std::string rootName)
    : _document(std::move(document)), _pack(std::move(pack)), _rootName(std::move(rootName)) {}

SceneObject& Template::Root() {
  if (_scene.Roots().empty()) {
    SceneObject& root = _scene.CreateRoot(_rootName);
    try {
      SceneReader(_pack).ReadTemplate(_document, root);
    } catch (...) {
      // Leaves no half-built root behind: the next call would find it in Roots and return it as
      // finished.
      root.DestroyNow();
      throw;
    }
  }
  return _scene.Roots()[0];
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
  return ObjectCopier(*original).Place(*original, placement).As<SceneObject>();
}

Ref<SceneObject> Instantiate(std::string_view key, const Placement& placement) {
  return Instantiate(Assets::Load<Template>(key), placement);
}

Ref<Component> detail::InstantiateComponent(const Component& original, const Placement& placement) {
  return ObjectCopier(original.Object()).Place(original, placement).As<Component>();
}

}  // namespace engine
