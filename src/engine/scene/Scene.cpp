/*
 * Loads, activates and unloads scenes, and searches their objects. `Load` merely queues a state
 * and returns a handle to it. `AdvanceLoads` later takes the front of the queue, builds a scene
 * that is not yet loaded from its document, and passes it to `Activate`, which joins it to the
 * loaded scenes, wakes its objects and completes the handle. The kept scene lies outside the list
 * of loaded ones, so a load in single mode leaves it alone.
 */
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <deque>

#include "engine/assets/Assets.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneReader.h"

namespace engine {
namespace {

const AssetLoader loader(
    SceneDocument::Kind,
    [](const AssetSource& source) {
      auto document = std::make_shared<SceneDocument>();
      document->objects = Json::Parse(AsText(source.Read()));
      document->pack = source.pack->name;
      document->index = source.Meta()["index"].Or(-1);
      return std::shared_ptr<Asset>(document);
    },
    [](const AssetSource& source) { Json::Parse(AsText(source.Read())); });

template <class Function>
void ForEachActive(SceneObject& object, Function& function) {
  // Everything below an inactive object is inactive too, so the walk can turn back here.
  if (!object.IsActive()) return;
  function(object);
  for (SceneObject& child : object.Children()) ForEachActive(child, function);
}

template <class Function>
void ForEachActive(Function function) {
  for (const Ref<SceneObject>& root : Scenes::Roots()) ForEachActive(*root, function);
}

}  // namespace

Scene::~Scene() { Clear(); }

void Scene::Clear() {
  // Comes first, so that roots which the destroy hooks make here start out inactive, and an
  // `Unload` of this scene from inside a hook returns at once.
  _loaded = false;
  // Destroy hooks can make new roots. Those that are dying already are somebody else's to finish.
  while (!std::ranges::all_of(_roots, &SceneObject::_dying))
    Lifecycle::Destroy(std::vector(_roots));
}

SceneObject& Scene::CreateRoot(std::string name) {
  // The constructor enters the object in the scene's roots, which hold it until it is destroyed.
  return *new SceneObject(std::move(name), *this, nullptr);
}

void Scene::Adopt(SceneObject& object) { object.MoveTo(*this, nullptr, Keep::World); }

struct SceneLoad::State {
  std::string key;
  std::shared_ptr<SceneDocument> document;
  LoadMode mode;
  int64_t startFrame = Time::Frame();
  bool activationAllowed = true;
  // Built, but not yet loaded.
  std::unique_ptr<Scene> scene;
  CompletionSource<Ref<Scene>> completion;
};

// `IsDone` is asked first because a default handle has no state to look into.
float SceneLoad::Progress() const { return IsDone() ? 1 : _state->scene ? 0.9f : 0; }

void SceneLoad::AllowActivation(bool allow) const {
  if (_state) _state->activationAllowed = allow;
}

Task<Ref<Scene>> SceneLoad::Completion() const {
  return _state ? _state->completion.GetTask() : Task<Ref<Scene>>();
}

struct Scenes::Stage {
  // Counts as loaded from the start, so that objects put there are active.
  Stage() { kept._loaded = true; }

  Scene kept{"Kept"};
  std::vector<std::unique_ptr<Scene>> loaded;
  Ref<Scene> active;
  std::deque<std::shared_ptr<SceneLoad::State>> loads;
  Event<Ref<Scene>, LoadMode> sceneLoaded;
  Event<const std::string&> sceneUnloaded;
};

// Never destroyed: no hook may run once `main` has returned.
Scenes::Stage& Scenes::TheStage() {
  static Stage* stage = new Stage;
  return *stage;
}

Scene& Scenes::Active() {
  Stage& stage = TheStage();
  if (!stage.active) {
    // With no scene loaded an unnamed one is made on the spot, so new objects have a home even
    // before the first load.
    if (stage.loaded.empty())
      stage.loaded.emplace_back(std::make_unique<Scene>(""))->_loaded = true;
    stage.active = stage.loaded.front().get();
  }
  return *stage.active;
}

void Scenes::SetActive(Scene& scene) { TheStage().active = scene; }
Scene& Scenes::Kept() { return TheStage().kept; }

Ref<Scene> Scenes::Find(std::string_view name) {
  auto& loaded = TheStage().loaded;
  auto found = std::ranges::find(loaded, name, &Scene::Name);
  return found == loaded.end() ? nullptr : found->get();
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> roots = Kept().Roots().Snapshot();
  for (const auto& scene : TheStage().loaded) {
    roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
  }
  return roots;
}

bool Scenes::Exists(std::string_view key) { return Assets::Exists<SceneDocument>(key); }

SceneLoad Scenes::Load(std::string_view key, LoadMode mode) {
  // Queued without a document. The key is looked up when the load's turn comes, so a failure to
  // read it surfaces in the handle's completion and not here.
  SceneLoad load = Load(std::shared_ptr<SceneDocument>(), mode);
  load._state->key = key;
  return load;
}

SceneLoad Scenes::Load(int index, LoadMode mode) { return Load(KeyOfIndex(index), mode); }

SceneLoad Scenes::Load(std::shared_ptr<SceneDocument> document, LoadMode mode) {
  SceneLoad load;
  load._state = std::make_shared<SceneLoad::State>();
  load._state->document = std::move(document);
  load._state->mode = mode;
  TheStage().loads.push_back(load._state);
  return load;
}

bool Scenes::IsLoading() { return !TheStage().loads.empty(); }
std::string Scenes::KeyOfIndex(int index) { return fmt::format("#{}", index); }
Event<Ref<Scene>, LoadMode>& Scenes::Loaded() { return TheStage().sceneLoaded; }
Event<const std::string&>& Scenes::Unloaded() { return TheStage().sceneUnloaded; }

void Scenes::Unload(Scene& scene) {
  if (&scene == &Kept() || !scene.IsLoaded()) return;
  scene.Clear();
  auto& loaded = TheStage().loaded;
  // Looked up after `Clear`, since the destroy hooks may have changed the list.
  auto entry = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
  Lifecycle::FreeLater(std::move(*entry));
  loaded.erase(entry);
  scene.EndLife();
  // The name can still be read, as the graveyard holds the scene until `FreeMemory`.
  Unloaded()(scene.Name());
}

// One load a frame, so that every scene gets its first frame.
void Scenes::AdvanceLoads() {
  auto& loads = TheStage().loads;
  // Two loads asked for in frame 10 are taken up in frames 11 and 12, if this runs once a frame.
  if (loads.empty() || loads.front()->startFrame == Time::Frame()) return;
  std::shared_ptr<SceneLoad::State> load = loads.front();
  try {
    // A load that was held back has its scene already and is not read a second time. Building
    // happens before anything is unloaded, so a failure costs the old scenes nothing.
    if (!load->scene) {
      if (!load->document) load->document = Assets::Load<SceneDocument>(load->key);
      load->scene = std::make_unique<Scene>(load->document->Name(), load->document->index);
      SceneReader(load->document->pack).ReadScene(load->document->objects, *load->scene);
    }
  } catch (...) {
    // Leaves the queue, so that the loads behind it can go on.
    loads.pop_front();
    load->scene = nullptr;
    load->completion.SetError(std::current_exception());
    return;
  }
  if (!load->activationAllowed) return;
  loads.pop_front();
  Activate(*load);
}

void Scenes::Activate(SceneLoad::State& load) {
  Stage& stage = TheStage();
  // Taken before `load.scene` is moved from. The loop below asks the list again each time, because
  // a handler of `Unloaded` that calls `Active` can add a fresh scene.
  Ref<Scene> scene = load.scene.get();
  if (load.mode == LoadMode::Single) {
    while (!stage.loaded.empty()) Unload(*stage.loaded.back());
    stage.active = scene;
  }
  stage.loaded.push_back(std::move(load.scene));
  load.document = nullptr;
  // Must be set before the refresh, which derives the activity of roots from it. That one call
  // then runs the create and enable hooks of the whole scene.
  scene->_loaded = true;
  Lifecycle::RefreshActivity(scene->_roots);
  Loaded()(scene, load.mode);
  load.completion.SetResult(scene);
}

void Scenes::UnloadAll() {
  Stage& stage = TheStage();
  // Destroy hooks in the kept scene may bring up a loaded scene again, so both steps repeat until
  // none is left.
  do {
    while (!stage.loaded.empty()) Unload(*stage.loaded.back());
    stage.kept.Clear();
  } while (!stage.loaded.empty());
  // `Clear` left it unloaded, and objects made there later would stay inactive.
  stage.kept._loaded = true;
  stage.loads.clear();
}

Ref<SceneObject> FindObject(std::string_view path) {
  bool fromRoot = path.starts_with('/');
  path.remove_prefix(fromRoot);
  size_t slash = path.find('/');
  Ref<SceneObject> found;
  ForEachActive([&](SceneObject& object) {
    // For "level/door", each active object called level is tried at any depth; "/level/door"
    // admits roots alone. Once something is found the walk goes on but changes nothing.
    if (found || object.Name() != path.substr(0, slash) || (fromRoot && object.Parent())) return;
    Ref<SceneObject> match = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
    // `Find` also returns inactive objects, so such a match is dropped and the search continues.
    if (match && match->IsActive()) found = match;
  });
  return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  ForEachActive([&](SceneObject& object) {
    if (object.Tag() == tag) found.push_back(object);
  });
  return found;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
  auto found = FindObjectsWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

}  // namespace engine
