#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace engine {

// The data of a `Name.scene.yaml` file.
struct SceneDocument : Asset {
  static constexpr std::string_view Kind = "scene";

  Json objects;
  std::string pack;
  // Its place in the app's list of numbered scenes, or -1.
  int index = -1;
};
using SceneKey = AssetKey<SceneDocument>;

// A forest of objects that come and go together. Until a scene is loaded its objects are inactive
// and run no hooks.
class Scene : public Owner {
 public:
  explicit Scene(std::string name, int index = -1) : _name(std::move(name)), _index(index) {}
  ~Scene() override;

  const std::string& Name() const { return _name; }
  int Index() const { return _index; }
  bool IsLoaded() const { return _loaded; }

  LiveList<SceneObject> Roots() const { return LiveList(_roots); }
  SceneObject& CreateRoot(std::string name);
  // Makes an object of another scene a root of this one.
  void Adopt(SceneObject& object);

 private:
  friend class SceneObject;
  friend class Scenes;

  void Clear();

  std::string _name;
  int _index;
  bool _loaded = false;
  std::vector<SceneObject*> _roots;
};

enum class LoadMode { Single, Additive };

// A handle to a scene load. Awaiting it resumes after the new scene's create and enable hooks and
// before its first frames. A load that fails throws there, and leaves the old scenes as they were.
class SceneLoad {
 public:
  // Counts as done.
  SceneLoad() = default;

  bool IsDone() const { return Completion().IsDone(); }
  // 0.9 while it is read but held back, 1 when done.
  float Progress() const;
  // While false, the load stops short of replacing anything, and later loads wait behind it.
  void AllowActivation(bool allow) const;

  Task<Ref<Scene>> Completion() const;
  auto operator co_await() const { return Completion().operator co_await(); }

 private:
  friend class Scenes;
  struct State;

  std::shared_ptr<State> _state;
};

// The loaded scenes.
class Scenes {
 public:
  // The one that was last loaded in single mode, where new root objects go.
  static Scene& Active();
  static void SetActive(Scene& scene);
  // The home of the objects that survive scene loads.
  static Scene& Kept();
  static Ref<Scene> Find(std::string_view name);
  // The roots of the kept scene, then of the others in the order they were loaded.
  static std::vector<Ref<SceneObject>> Roots();

  // By key, name or number. Loads run in order, from the next frame on.
  static bool Exists(std::string_view key);
  static SceneLoad Load(std::string_view key, LoadMode mode = LoadMode::Single);
  static SceneLoad Load(int index, LoadMode mode = LoadMode::Single);
  static SceneLoad Load(std::shared_ptr<SceneDocument> document, LoadMode mode = LoadMode::Single);
  static bool IsLoading();
  // Destroys the scene's objects at once.
  static void Unload(Scene& scene);

  // `Loaded` is raised just before the load's completion.
  static Event<Ref<Scene>, LoadMode>& Loaded();
  static Event<const std::string&>& Unloaded();

  // The key under which a numbered scene is listed.
  static std::string KeyOfIndex(int index);

  // For the frame loop.
  static void AdvanceLoads();
  static void UnloadAll();

 private:
  struct Stage;
  static Stage& TheStage();
  static void Activate(SceneLoad::State& load);
};

// Searches of all loaded scenes. They walk every object, so keep what they find.

// An active object, by name or by a path whose first name may lie at any depth; a leading slash
// ties it to a root.
Ref<SceneObject> FindObject(std::string_view path);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    if (search == Search::Active && !root->IsActive()) continue;
    for (const Ref<T>& each : root->GetComponentsInChildren<T>(search)) found.push_back(each);
  }
  return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    if (search == Search::Active && !root->IsActive()) continue;
    if (Ref<T> found = root->GetComponentInChildren<T>(search)) return found;
  }
  return {};
}

}  // namespace engine
