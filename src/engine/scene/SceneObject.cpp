/*
 * Keeps the tree of objects, their transforms and their components. The local position, rotation
 * and scale are what is stored; the world matrix is a cache that `MarkMoved` makes stale for a
 * whole subtree and `RefreshWorld` computes again. A change of parent or scene goes through
 * `MoveTo`, which relinks the object, restores its place in the world if asked, and then lets
 * activity and hooks follow. Running hooks and freeing memory are left to `Lifecycle`.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/IPlacer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Parallel.h"

namespace engine {
namespace {

// Divides, giving `fallback` along the axes where there is nothing to divide by.
Vec3 Divide(Vec3 value, Vec3 scale, Vec3 fallback = {}) {
  constexpr float Smallest = 1e-12f;
  for (int axis = 0; axis < 3; ++axis) {
    // Compares the size without the sign, so that mirrored axes, whose scale is negative, divide
    // as usual.
    value[axis] = std::abs(scale[axis]) > Smallest ? value[axis] / scale[axis] : fallback[axis];
  }
  return value;
}

// A rotation as it looks in a mirror that flips the axes where `signs` is -1.
Quat Mirrored(Quat q, Vec3 signs) {
  // Signs of (-1, 1, 1) keep x and flip y and z. Applied twice it gives the rotation back, which
  // `SetRotation` relies on.
  return {q.w, q.x * signs.y * signs.z, q.y * signs.x * signs.z, q.z * signs.x * signs.y};
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : _scene(&scene), _parent(parent), _name(std::move(name)) {
  _active = parent ? parent->_active : scene.IsLoaded();
  Siblings().push_back(this);
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  if (!parent) return Scenes::Active().CreateRoot(std::move(name));
  return new SceneObject(std::move(name), *parent->_scene, parent.Get());
}

std::string SceneObject::Path() const { return (_parent ? _parent->Path() : "") + "/" + _name; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) Lifecycle::RefreshActivity(*this);
}

// Even with no delay this waits for the next `DestroyDoomed`, while `DestroyNow` runs the hooks
// before it returns.
void SceneObject::Destroy() { DestroyAfter(0); }
void SceneObject::DestroyAfter(float seconds) { Lifecycle::Doom(*this, seconds); }
void SceneObject::DestroyNow() { Lifecycle::Destroy(std::array{this}); }

void SceneObject::KeepAcrossScenes() {
  if (_scene != &Scenes::Kept()) MoveTo(Scenes::Kept(), nullptr, Keep::World);
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  // `IsInside` counts the object itself, so it cannot become its own parent either.
  if (parent && parent->IsInside(*this)) {
    throw std::invalid_argument("Cannot put " + Path() + " inside itself");
  }
  if (parent != _parent) MoveTo(parent ? *parent->_scene : *_scene, parent.Get(), keep);
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent, Keep keep) {
  if (_dying) return;
  // Read before the relinking, as the world values depend on the old parent.
  Vec3 position = Position(), scale = WorldScale();
  Quat rotation = Rotation();
  Ref<SceneObject> oldParent = _parent;

  // `Siblings` follows `_parent` and `_scene`, so the object must leave the old list before these
  // change and join the new one after.
  std::erase(Siblings(), this);
  _parent = parent;
  SetScene(scene);
  Siblings().push_back(this);
  MarkMoved();

  if (keep == Keep::World) {
    Vec3 oldScale = _scale;
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of 1, `WorldScale` shows what the new parent contributes. A world scale
    // of 6 under a parent of scale 2 thus gives 3; where the parent is flattened to 0, the old
    // local scale stays. The rotation has to be set by then, because `WorldScale` depends on it.
    SetLocalScale(Vec3(1));
    SetLocalScale(Divide(scale, WorldScale(), oldScale));
  }
  // Comes after the pose is restored, so the placer has the last word on it before the hooks run.
  if (auto placer = GetComponent<IPlacer>()) placer->Reparented(keep);
  Lifecycle::RefreshActivity(*this);
  Lifecycle::TellOfMove(*this, oldParent);
}

void SceneObject::SetScene(Scene& scene) {
  if (std::exchange(_scene, &scene) == &scene) return;
  for (SceneObject* child : _children) child->SetScene(scene);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  size_t slash = path.find('/');
  for (SceneObject* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // Siblings can share a name: for "a/b", a second child called a is tried when the first has no
    // b.
    if (auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (SceneObject* child : _children) {
    if (child->_name == name) return child;
    // Goes depth first, so a match deep under the first child wins over a second child of that
    // name.
    if (auto found = child->FindDescendant(name)) return found;
  }
  return {};
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : _scene->_roots;
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (_dying) return;
  auto& siblings = Siblings();
  // The index is the place after the move: in [a, b, c], moving a to 2 gives [b, c, a]. Values out
  // of range go to the nearest end.
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  Lifecycle::TellOfChildren(_parent);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  // The right side is taken by reference and read after the exchange, so this compares the old
  // rotation with the normalized new one.
  if (std::exchange(_rotation, glm::normalize(rotation)) != _rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void SceneObject::SetLayer(int layer) {
  layer = Clamp(layer, 0, Layers::Count - 1);
  if (std::exchange(_layer, layer) != layer && _watchMark != 0) _watcher(*this);
}

// Stops at a stale object because everything below it is stale too; a fresh child under a stale
// parent would break this. The watcher therefore hears of the first move after a refresh, not of
// each one.
void SceneObject::MarkMoved() {
  // Only this thread makes it stale, and not while others read it.
  if (_world.state.load(std::memory_order_relaxed) == World::Stale) return;
  _world.state.store(World::Stale, std::memory_order_relaxed);
  if (_watchMark != 0) _watcher(*this);
  for (SceneObject* child : _children) child->MarkMoved();
}

void SceneObject::RefreshWorld() const {
  auto stale = World::Stale;
  // Several threads may ask at once. The one that swaps Stale for Changing computes the matrix,
  // and the others wait until it is Fresh.
  if (!_world.state.compare_exchange_strong(stale, World::Changing, std::memory_order_acquire)) {
    while (_world.state.load(std::memory_order_acquire) != World::Fresh) Parallel::Pause();
    return;
  }
  Mat4 world = Compose(_position, _rotation, _scale);
  _world.matrix = _parent ? _parent->LocalToWorld() * world : world;
  ++_transformVersion;
  // Stored last and with release, so a thread that sees Fresh also sees the finished matrix.
  _world.state.store(World::Fresh, std::memory_order_release);
}

Vec3 SceneObject::Handedness() const {
  Vec3 own(Sign(_scale.x), Sign(_scale.y), Sign(_scale.z));
  return _parent ? own * _parent->Handedness() : own;
}

Quat SceneObject::Rotation() const {
  // A mirrored parent turns its children the other way: under a scale of (-1, 1, 1), 30 degrees
  // about z appear as -30.
  return _parent ? _parent->Rotation() * Mirrored(_rotation, _parent->Handedness()) : _rotation;
}

void SceneObject::SetRotation(Quat rotation) {
  if (_parent) {
    rotation = Mirrored(glm::conjugate(_parent->Rotation()) * rotation, _parent->Handedness());
  }
  SetLocalRotation(rotation);
}

Vec3 SceneObject::WorldScale() const {
  if (!_parent) return _scale;
  // Takes the rotation out of the matrix and reads the diagonal. Skew, which arises when a turned
  // child sits under an unevenly scaled parent, is dropped.
  glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
  return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in that order, from the root down. Without rotation,
  // position 10 and scale 2 take 16 to 3. An axis of scale 0 gives 0 where inverting a matrix
  // would fail.
  return Divide(glm::conjugate(_rotation) * (inParent - _position), _scale);
}

Vec3 SceneObject::InverseTransformVector(Vec3 world) const {
  Vec3 inParent = _parent ? _parent->InverseTransformVector(world) : world;
  return Divide(glm::conjugate(_rotation) * inParent, _scale);
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component) {
  if (!IsAlive()) EmptyReference::Throw(typeid(SceneObject));
  Ref<Component> added = component.get();
  _components.push_back(component.release());
  ++Component::_generation;
  // Comes last, since OnCreate and OnEnable may run in here and look for the component on its
  // object. They may also destroy it.
  Lifecycle::Attach(*added, *this);
  return added;
}

bool SceneObject::Visit(Reach reach, Search search, Visitor visitor, void* context) const {
  // Among parents an inactive object is passed over, though the climb goes on. In the other
  // reaches the starting object is searched even when inactive.
  if (reach != Reach::Parents || search == Search::All || _active) {
    for (Component* component : _components) {
      if (visitor(*component, context)) return true;
    }
  }
  if (reach == Reach::Parents) return _parent && _parent->Visit(reach, search, visitor, context);
  return reach == Reach::Children && std::ranges::any_of(_children, [&](SceneObject* child) {
           // Goes by the child's own switch, so a search that starts at an inactive object still
           // reaches the children that are switched on.
           return (search == Search::All || child->_activeSelf) &&
                  child->Visit(reach, search, visitor, context);
         });
}

}  // namespace engine
