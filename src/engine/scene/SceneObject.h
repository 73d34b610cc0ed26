#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/describe/Describe.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LiveList.h"

namespace engine {

class Component;
class Scene;

// Whether a search also looks at inactive objects.
enum class Search { Active, All };

// Which of an object's positions, rotations and scales a change of parent leaves as they are.
enum class Keep { World, Local };

// A node of a scene: a name, a transform, children, and the components that give it behaviour.
class SceneObject final : public Owner {
 public:
  // An empty object under `parent`, or at the root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "/Root/Child".
  std::string Path() const;
  std::string LogName() const override { return Path(); }

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  // Runs the create, enable and disable hooks that follow from it before it returns.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  // Whether this and all its parents are active, in a loaded scene.
  bool IsActive() const { return _active; }

  // At the end of the frame, or of the first frame after `seconds` of scaled time.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  // Lets this object survive scene loads; it leaves its parent unless that survives too.
  void KeepAcrossScenes();
  Scene& GetScene() const { return *_scene; }

  // --- The tree ---

  Ref<SceneObject> Parent() const { return _parent; }
  SceneObject& Root();
  // None makes it a root of its scene. Throws for itself or one of its descendants.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  // True also for `ancestor` itself.
  bool IsInside(const SceneObject& ancestor) const;

  LiveList<SceneObject> Children() const { return LiveList(_children); }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<SceneObject> Child(int index) const { return _children.at(index); }
  // By a name or a path such as "Head/Eye", active or not.
  Ref<SceneObject> Find(std::string_view path) const;
  // The first of that name at any depth.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  // --- The transform. Angles are Euler angles in degrees, read back in [0, 360). ---

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalAngles() const { return ToEuler(_rotation); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 Angles() const { return ToEuler(Rotation()); }
  // Exact unless a rotated object lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }

  // Along an axis that is scaled to zero, the inverse directions give zero.
  Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
  Vec3 TransformVector(Vec3 local) const { return LocalToWorld() * Vec4(local, 0); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformVector(Vec3 world) const;

  const Mat4& LocalToWorld() const {
    if (_world.state.load(std::memory_order_acquire) != World::Fresh) RefreshWorld();
    return _world.matrix;
  }
  // Changes whenever `LocalToWorld` may have, so that others can cache what follows from it.
  uint32_t TransformVersion() const { return LocalToWorld(), _transformVersion; }

  // For one that keeps copies of objects' world matrices and layers and would not read each
  // object to see whether they changed: it marks the objects that it copies from, and `heard` is
  // told of each change to a marked object's layer and each time its world matrix goes stale (once
  // until the next read of `LocalToWorld`), before anybody can read the new one.
  static void SetWatcher(void (*heard)(SceneObject& object)) { _watcher = heard; }
  uint32_t WatchMark() const { return _watchMark; }
  void SetWatchMark(uint32_t mark) { _watchMark = mark; }

  // --- Components. `T` is a class or an interface; disabled components are found too. ---

  // Runs its create and enable hooks, if this object is active, before it returns.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    AddComponent(std::move(component));
    return added;
  }
  Ref<Component> AddComponent(std::unique_ptr<Component> component);
  LiveList<Component> Components() const { return LiveList(_components); }

  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Reach::Self, Search::All);
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Every<T>(Reach::Self, Search::All);
  }

  // These begin with this object. Downwards, `Search::Active` skips children that are switched
  // off; upwards, objects that are not active.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::Active) const {
    return First<T>(Reach::Children, search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
    return Every<T>(Reach::Children, search);
  }
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::Active) const {
    return First<T>(Reach::Parents, search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Search search = Search::Active) const {
    return Every<T>(Reach::Parents, search);
  }

 private:
  friend class Lifecycle;
  friend class Scene;

  enum class Reach { Self, Children, Parents };
  // Returns true to end the search.
  using Visitor = bool (*)(Owner& component, void* context);

  SceneObject(std::string name, Scene& scene, SceneObject* parent);

  bool Visit(Reach reach, Search search, Visitor visitor, void* context) const;

  template <class T>
  Ref<T> First(Reach reach, Search search) const {
    T* found = nullptr;
    auto take = [](Owner& component, void* result) {
      return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
    };
    Visit(reach, search, take, &found);
    return found;
  }

  template <class T>
  std::vector<Ref<T>> Every(Reach reach, Search search) const {
    std::vector<Ref<T>> found;
    auto collect = [](Owner& component, void* result) {
      if (T* match = dynamic_cast<T*>(&component)) {
        static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
      }
      return false;
    };
    Visit(reach, search, collect, &found);
    return found;
  }

  std::vector<SceneObject*>& Siblings() const;
  void MoveTo(Scene& scene, SceneObject* parent, Keep keep);
  void SetScene(Scene& scene);
  void MarkMoved();
  void RefreshWorld() const;
  Vec3 Handedness() const;

  // Worked out when first read after a move. A frame is built on several threads, which may read
  // one object's at once: the first to come works it out and the others wait for it.
  struct World {
    enum State : uint8_t { Fresh, Stale, Changing };
    Mat4 matrix;
    // When stale, it is stale on all descendants too.
    std::atomic<State> state = Stale;
  };
  mutable World _world;
  Vec3 _position;
  Quat _rotation{1, 0, 0, 0};
  Vec3 _scale{1};
  mutable uint32_t _transformVersion = 0;

  bool _activeSelf = true;
  bool _active = false;
  bool _dying = false;
  int _layer = Layers::Default;
  uint32_t _watchMark = 0;
  static inline void (*_watcher)(SceneObject&) = nullptr;

  // The tree owns its objects and their components; `Lifecycle` frees them between frames.
  Scene* _scene;
  SceneObject* _parent;
  std::vector<SceneObject*> _children;
  std::vector<Component*> _components;
  std::string _name, _tag;

  ENGINE_RECORD(SceneObject,
                Operations(SetActive, Destroy, DestroyAfter, SetAsFirstSibling, SetAsLastSibling,
                           SetLocalPosition, SetLocalAngles, SetLocalScale, SetPosition));
};

}  // namespace engine
