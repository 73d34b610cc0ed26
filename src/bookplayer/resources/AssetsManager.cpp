/*
 * Finds, loads and releases the files of a book by key, and tells their users when a value arrives
 * or goes. Initialize reads the book data, from which ListFiles learns which files and bundles
 * exist; until then no key can be resolved. Add ties a user's callback to a resource and counts
 * the key for the user's scene or project. A load collects those keys and hands them to RunBatch,
 * which starts each resource with Begin and polls it with Advance once a frame. Reference counts
 * decide when Unload drops a value, and releases asked for during a batch wait for OnFrame.
 */
#include "bookplayer/resources/AssetsManager.h"

#include <malloc.h>

#include "bookplayer/Player.h"
#include "bookplayer/components/BaseComponent.h"
#include "bookplayer/hud/HUD.h"
#include "bookplayer/model/BaseAddon.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AudioManager.h"
#include "formats/BOR.h"

namespace BookPlayer {
namespace {

using Type = AssetsManager::Type;
using Resource = AssetsManager::Resource;

struct AssetType {
  const char* extension;
  Type type;
};

// The first whose file the book lists wins.
constexpr AssetType AssetTypes[] = {
    {".mp3", Type::Audio},          {".wav", Type::Audio},  {".ogg", Type::Audio},
    {".png", Type::Image},          {".jpg", Type::Image},  {".webp", Type::ExternalImage},
    {".opus", Type::ExternalAudio}, {".bor", Type::Binary}, {".borlzf", Type::LZFCompressedData}};

// MostRetries comes on top of the first attempt, so a file is requested at most five times in one
// load, with stalls and failures sharing the count.
constexpr int MostDownloads = 5, MostRetries = 4;
constexpr char AddonSuffix[] = "-addon";

Value DecodeCompressed(ByteView bytes) {
  return formats::BOR::Decode(DecompressLzf(bytes, Download::SizeLimit));
}

// A damaged file leaves the resource without a value.
void Decode(Resource& resource, ByteView bytes) try {
  switch (resource.type) {
    case Type::Binary:
      resource.data = std::make_shared<Bytes>(bytes.begin(), bytes.end());
      break;
    case Type::Image:
    case Type::ExternalImage: {
      auto texture = Texture::Decode(bytes);
      // isForAPage has to be set before the load for this to happen; SwitchScene does so ahead of
      // starting its batch.
      if (resource.isForAPage) texture->DecodeAhead();
      resource.asset = std::move(texture);
      break;
    }
    case Type::Audio:
    case Type::ExternalAudio:
      resource.asset = AudioClip::FromFile(resource.key, {bytes.begin(), bytes.end()});
      break;
    case Type::Bundle:
      resource.assetBundle = formats::BOR::Decode(bytes).Or<Hashtable>(nullptr);
      break;
    case Type::LZFCompressedData:
      resource.objectData = DecodeCompressed(bytes);
      break;
    case Type::Unknown:
      break;
  }
} catch (const std::exception& error) {
  Log::Error("The book's file {} is damaged: {}", resource.filename, error.what());
}

// This destroys the download, so Advance decodes the bytes before it settles the resource.
void Settle(Resource& resource, bool loaded) {
  resource.download.reset();
  resource.loaded = loaded;
  resource.loading = false;
}

// On false the old download stays in place and the caller has to settle the resource.
bool Retry(Resource& resource) {
  if (resource.triesCount >= MostRetries) return false;
  Log::Info("Retry downloading: {}", resource.path);
  resource.download = std::make_unique<Download>(resource.path);
  ++resource.triesCount;
  return true;
}

// Whether the resource has been given up.
bool WatchForStall(Resource& resource) {
  // Progress is compared once per TIMEOUT, not every frame. A download at 0.4 in two successive
  // checks has stalled and is started again; one that went from 0.4 to 0.5 gets another period.
  resource.timeout += Time::Delta();
  if (resource.timeout <= AssetsManager::TIMEOUT) return false;
  resource.timeout = 0;
  float progress = resource.download->Progress();
  if (std::exchange(resource.previousProgress, progress) != progress) return false;
  resource.previousProgress = 0;
  if (Retry(resource)) return false;
  // Giving up marks the resource loaded although it has no value, so Begin passes over it until
  // Unload clears the flag.
  Settle(resource, true);
  return true;
}

// Needs the bundle to be loaded already, which is why RunBatch comes here after its downloads. A
// member with a value holds one reference on its bundle, which Unload gives back; a member without
// one is still reported to its users.
void TakeFromBundle(Resource& member) {
  Settle(member, true);
  const Value& file = member.bundle->assetBundle["assets/files/" + member.filename];
  if (file.Is<Bytes>()) Decode(member, file.As<Bytes>());
  if (member.HasValue()) {
    ++member.bundle->referenceCount;
    ++member.referenceCount;
  }
  member.Invoke();
}

}  // namespace

void AssetsManager::Resource::Invoke() {
  // Works on a copy because a callback may register or unregister users. One that was unregistered
  // during the loop has a null resource and is skipped.
  for (const Registration& callback : std::vector(callbacks)) {
    if (callback->resource) Guarded("a resource's user", nullptr, [&] { callback->Invoke(); });
  }
}

// --- The book data ---

void AssetsManager::Initialize(std::string folder, Callback<Hashtable> onComplete,
                               Callback<> onFail) {
  path = std::move(folder);
  Loading = true;
  data = nullptr;
  StartRoutine(LoadProjectData(onComplete, onFail));
}

// The compressed file is tried first, and the plain one only when the first could not be fetched.
// A compressed file that arrives damaged ends the search, and onFail is called.
Task<> AssetsManager::LoadProjectData(Callback<Hashtable> onComplete, Callback<> onFail) {
  for (bool compressed : {true, false}) {
    Download download(Download::AddressOf(path + (compressed ? "/out.datalzf" : "/out.data")));
    do {
      co_await EndOfFrame();
      if (player && player->hud) player->hud->SetLoadingProgress(download.Progress());
    } while (!download.IsDone());
    std::optional<ByteView> bytes = download.Content();
    if (!bytes) continue;
    try {
      Value root = compressed ? DecodeCompressed(*bytes) : formats::BOR::Decode(*bytes);
      data = root.Or<Hashtable>(nullptr);
    } catch (const DecodeError& error) {
      Log::Error("The book data in {} is damaged: {}", path, error.what());
    }
    break;
  }

  // Cleared before the callbacks, since onComplete may start a batch that sets it again.
  Loading = false;
  if (!data) co_return onFail();
  std::string summary = "path: " + path;
  for (const auto& [key, value] : data) {
    summary += fmt::format("\n{0}:{1}", key.ToString(), value.ToString());
  }
  Log::Debug("{}", summary);
  // Has to precede onComplete: GetResource knows only the files listed here.
  ListFiles();
  onComplete(data);
}

// Names that would leave the folder are left out, and so count as missing.
void AssetsManager::ListFiles() {
  auto safeNames = [this](const Value& list) {
    Keys names;
    for (const std::string& name : ItemsOf<std::string>(list)) {
      if (PathInside(path, name)) names.insert(name);
    }
    return names;
  };
  _files = safeNames(data["files"]);
  _bundleResources.clear();
  for (const auto& [name, members] : data.Get<Hashtable>("groups", nullptr)) {
    // A group named by a number has it for its file's name.
    std::string key = name.Is<int>() ? name.ToString() : name.Or("");
    if (!PathInside(path, key)) continue;
    Resource& bundle = _resources[key];
    bundle.type = Type::Bundle;
    bundle.key = key;
    bundle.filename = key + ".bundle";
    // Maps the member's file name to its bundle. If two groups name the same file, the group
    // visited last keeps it.
    for (const std::string& member : safeNames(members)) _bundleResources[member] = bundle;
  }
}

std::string AssetsManager::GetAssetPath(const std::string& key) const {
  return PathInside(path, key) ? path + "/" + key : "";
}

// The markers are tested in this order, so the first one that matches decides: "cover-RGBh-1"
// gives RGB565, and a key without a marker gives RGBA.
ImageLoader::TextureFormat AssetsManager::GetTextureFormatByFileName(std::string_view key) {
  using enum ImageLoader::TextureFormat;
  if (Contains(key, "-A8-")) return A8;
  if (Contains(key, "-RGBAh-")) return RGBA4444;
  return Contains(key, "-RGBh-") ? RGB565 : RGBA;
}

// --- Resources and their users ---

Ref<Resource> AssetsManager::Find(const std::string& key) {
  auto found = _resources.find(key);
  return found == _resources.end() ? nullptr : &found->second;
}

// A resource keeps the type it was first found with. A file listed both in the folder and in a
// bundle is taken from the folder. The result is null when the book lists no file for the key
// under a known extension.
Ref<Resource> AssetsManager::GetResource(const std::string& key) {
  if (Ref<Resource> known = Find(key)) return known;
  for (auto [extension, type] : AssetTypes) {
    std::string filename = key + extension;
    bool inFolder = _files.contains(filename);
    if (!inFolder && !_bundleResources.contains(filename)) continue;
    Resource& resource = _resources[key];
    resource.type = type;
    resource.key = key;
    resource.filename = filename;
    if (!inFolder) resource.bundle = _bundleResources[filename];
    return resource;
  }
  return {};
}

void AssetsManager::SetResourceTag(const std::string& key, std::string tag) {
  if (Ref<Resource> resource = GetResource(key)) resource->tag = std::move(tag);
}

// A part is traced to its node and a node to its scene, while a scene or project answers with its
// own id. Null gives -1, under which Add stores nothing, so SwitchScene can take null for either
// scene and get no keys for it.
int AssetsManager::GetScope(Ref<const Component> component) {
  if (auto part = component.As<const BaseComponent>()) component = part->node;
  auto behaviour = component.As<const BaseBehaviour>();
  if (!behaviour) return -1;
  if (behaviour.As<const Scene>() || behaviour.As<const Project>()) return behaviour->id;
  return behaviour->scene ? behaviour->scene->id : -1;
}

AssetsManager::Registration AssetsManager::Add(Ref<const Component> component,
                                               const std::string& key, Registration callback) {
  callback->scope = GetScope(component);
  if (key.empty() || callback->scope < 0) return nullptr;
  callback->resource = GetResource(key);
  if (!callback->resource) return nullptr;
  callback->resource->callbacks.push_back(callback);
  // Counted per user: two components of one scene with the same key give 2, and the key stays in
  // the scope until both have unregistered.
  ++_scopeDependencies[callback->scope][key];
  _componentDependencies[component->InstanceId()].push_back(callback);
  return callback;
}

void AssetsManager::UnRegister(Registration registration) {
  Ref<Resource> resource = registration ? registration->resource : nullptr;
  if (!resource) return;
  // Unload may call this very callback, which may unregister again. The exchange below notices
  // that and keeps the scope's count from dropping twice.
  Unload(*resource);
  if (!std::exchange(registration->resource, nullptr)) return;
  std::erase(resource->callbacks, registration);
  auto& counts = _scopeDependencies[registration->scope];
  // KeysOf does not look at the counts, so a key without users has to be erased.
  if (--counts[resource->key] < 1) counts.erase(resource->key);
}

void AssetsManager::UnRegister(const Component& component) {
  // The list is taken out of the map first, so callbacks that run during the loop may change the
  // map.
  auto entry = _componentDependencies.extract(component.InstanceId());
  if (!entry) return;
  for (const Registration& registration : entry.mapped()) UnRegister(registration);
}

AssetsManager::Keys AssetsManager::KeysOf(int scope) const {
  Keys keys;
  if (auto found = _scopeDependencies.find(scope); found != _scopeDependencies.end()) {
    for (const auto& [key, count] : found->second) keys.insert(key);
  }
  return keys;
}

// --- Loading ---

void AssetsManager::Load(Ref<Project> project, Callback<> onComplete) {
  Keys keys = KeysOf(GetScope(project));
  keys.empty() ? onComplete() : LoadResources(keys, onComplete);
}

void AssetsManager::Load(Ref<Scene> scene, Callback<> onComplete, Filter loadCallback,
                         Filter unloadCallback) {
  if (!scene) return onComplete();
  player->audioManager->RemoveAll();
  SwitchScene(nullptr, scene, onComplete, loadCallback, unloadCallback);
}

void AssetsManager::Unload(Ref<Scene> scene, Callback<> onComplete, Filter loadCallback,
                           Filter unloadCallback) {
  if (!scene) return onComplete();
  player->audioManager->RemoveAll();
  SwitchScene(scene, nullptr, onComplete, loadCallback, unloadCallback);
}

// Keys found in both scenes are loaded first and released afterwards: the batch raises their count
// from 1 to 2 and `done` lowers it to 1, so they are not fetched again. Keys of the old scene
// alone are released before the load begins. A key that unloadCallback rejects keeps its
// reference.
void AssetsManager::SwitchScene(Ref<Scene> oldScene, Ref<Scene> newScene, Callback<> onComplete,
                                Filter loadCallback, Filter unloadCallback) {
  Keys keys = KeysOf(GetScope(newScene)), unloadAfter;
  for (const std::string& key : keys) {
    if (Ref<Resource> resource = Find(key)) resource->isForAPage = true;
  }
  for (const std::string& key : KeysOf(GetScope(oldScene))) {
    Ref<Resource> resource = Find(key);
    if (!resource || (unloadCallback && !unloadCallback(key, resource->tag))) continue;
    if (keys.contains(key)) {
      unloadAfter.insert(key);
    } else {
      Unload(*resource);
    }
  }
  LoadSceneAddons(newScene);
  Callback<> done(this, [=, this] {
    Unload(unloadAfter);
    onComplete();
  });
  keys.empty() ? done() : LoadResources(keys, done, loadCallback);
}

void AssetsManager::LoadResources(Keys keys, Callback<> onComplete, Filter loadCallback) {
  StartRoutine(RunBatch(std::move(keys), onComplete, std::move(loadCallback)));
}

// The parameters are taken by value because the routine goes on over many frames, after its caller
// has returned.
Task<> AssetsManager::RunBatch(Keys keys, Callback<> onComplete, Filter loadCallback) {
  Loading = true;
  std::vector<Ref<Resource>> pending, bundleMembers;
  for (const std::string& key : keys) {
    Ref<Resource> resource = Find(key);
    // Whatever is already loading belongs to another batch, which will tell its users.
    if (!resource || resource->loading) continue;
    if (loadCallback && !loadCallback(key, resource->tag)) continue;
    // One reference is added per batch, however many users the key has.
    if (resource->referenceCount >= 1) {
      ++resource->referenceCount;
      resource->Invoke();
      continue;
    }
    // The member waits in bundleMembers while its bundle is loaded in its place. Begin refuses a
    // bundle that is loading or loaded, so several members put it into `pending` once at most.
    if (resource->bundle) resource = bundleMembers.emplace_back(resource)->bundle;
    if (Begin(*resource, pending.size() < MostDownloads)) pending.push_back(resource);
  }

  while (!pending.empty()) {
    co_await NextFrame();
    int inFlight = 0;
    for (Ref<Resource>& resource : pending) {
      // Finished entries are only blanked here and erased after the loop, which would otherwise
      // lose its place.
      if (resource && Advance(*resource, inFlight)) resource = nullptr;
    }
    std::erase(pending, nullptr);
  }

  for (const Ref<Resource>& member : bundleMembers) {
    if (member) TakeFromBundle(*member);
  }
  // The page is shown as soon as the batch completes: waiting here for its pictures to be unpacked
  // keeps its first frame from waiting for them.
  std::vector<std::shared_ptr<Texture>> unpacking;
  for (const std::string& key : keys) {
    Ref<Resource> resource = Find(key);
    if (!resource || !resource->isForAPage) continue;
    if (auto texture = std::dynamic_pointer_cast<Texture>(resource->asset)) {
      texture->DecodeAhead();
      unpacking.push_back(std::move(texture));
    }
  }
  while (!std::ranges::all_of(unpacking, &Texture::IsReadyToDraw)) co_await NextFrame();
  // Cleared before onComplete so that releases made there take effect at once instead of being
  // deferred, and so that a batch started there keeps its own flag.
  Loading = false;
  onComplete();
}

// Returns whether the resource must be polled with Advance. External audio never is: its clip
// exists as soon as the loader does, so it is counted and reported here. `mayDownload` is false
// once five are pending, and Advance then opens the download later.
bool AssetsManager::Begin(Resource& resource, bool mayDownload) {
  if (resource.loading || resource.loaded) return false;
  resource.path = GetAssetPath(resource.filename);
  if (resource.type == Type::ExternalImage) {
    resource.textureLoader =
        imageLoader->Get(resource.key, resource.path, GetTextureFormatByFileName(resource.key));
    resource.textureLoader->Load();
    return true;
  }
  if (resource.type == Type::ExternalAudio) {
    resource.opusLoader = std::make_unique<OpusAudioClip>(resource.path);
    resource.asset = resource.opusLoader->audioClip;
    ++resource.referenceCount;
    resource.Invoke();
    return false;
  }
  resource.path = Download::AddressOf(resource.path);
  if (mayDownload) resource.download = std::make_unique<Download>(resource.path);
  resource.loading = true;
  resource.triesCount = 0;
  resource.timeout = 0;
  // Differs from any real progress, so the first check for a stall does not take a slow start for
  // one.
  resource.previousProgress = -1;
  return true;
}

// Returns true when the batch has nothing more to wait for, whether or not there is a value.
bool AssetsManager::Advance(Resource& resource, int& inFlight) {
  if (resource.loaded) return true;
  if (resource.type == Type::ExternalImage) {
    Ref<ImageLoader::Texture> loader = resource.textureLoader;
    if (!loader) return true;
    if (!loader->IsReady() && !loader->HasFailed()) return false;
    std::shared_ptr<Texture> texture = loader->GetTextureFromWebp();
    if (texture && resource.isForAPage) texture->DecodeAhead();
    resource.asset = std::move(texture);
    ++resource.referenceCount;
    Settle(resource, true);
    resource.Invoke();
    return true;
  }

  if (!resource.download) {
    // inFlight starts from zero each frame and grows along the list, so a sixth download begins
    // once fewer than five before it are still running.
    if (inFlight >= MostDownloads) return false;
    resource.download = std::make_unique<Download>(resource.path);
  }
  if (!resource.download->IsDone()) {
    ++inFlight;
    return WatchForStall(resource);
  }
  if (std::optional<ByteView> bytes = resource.download->Content()) {
    Decode(resource, *bytes);
    Settle(resource, true);
    // A damaged file stays uncounted, yet its users are told and find no value.
    if (resource.HasValue()) ++resource.referenceCount;
    resource.Invoke();
    return true;
  }
  if (Retry(resource)) {
    ++inFlight;
    return false;
  }
  // Unlike a stalled download, a failed one is left unloaded, so a later batch can try it again.
  // Its users are not called.
  Settle(resource, false);
  return true;
}

// --- Releasing ---

void AssetsManager::Unload(const Keys& keys) {
  for (const std::string& key : keys) {
    if (Ref<Resource> resource = Find(key)) Unload(*resource);
  }
}

void AssetsManager::Unload(Ref<Project> project) { Unload(KeysOf(GetScope(project))); }

void AssetsManager::Unload(Resource& resource) {
  // During a batch only the release that would drop the value waits; a count of 3 still falls to 2
  // right away.
  if ((Loading || resource.loading) && resource.referenceCount <= 1) {
    return _deferredResourcesToUnload.push_back(resource);
  }
  if (resource.referenceCount > 0 && --resource.referenceCount > 0) return;

  if (auto loader = std::exchange(resource.textureLoader, nullptr)) loader->Unload();
  // Comes before the value is cleared, because only members that have one hold a reference on the
  // bundle.
  if (resource.bundle && resource.HasValue()) Unload(*resource.bundle);
  Settle(resource, false);
  resource.asset = nullptr;
  resource.data = nullptr;
  resource.objectData = {};
  resource.assetBundle = nullptr;
  // The clip ends only after its users have been told.
  std::unique_ptr<OpusAudioClip> opus = std::move(resource.opusLoader);
  // The users are called with the asset already null, which is how they learn to let go of it.
  resource.Invoke();
}

void AssetsManager::OnFrame() {
  if (Loading || _deferredResourcesToUnload.empty()) return;
  // The list is swapped out because Unload adds to it again if a callback starts a new batch
  // during the loop.
  std::vector<Ref<Resource>> deferred = std::exchange(_deferredResourcesToUnload, {});
  for (auto resource = deferred.rbegin(); resource != deferred.rend(); ++resource) {
    if (!*resource) continue;
    (*resource)->loading ? _deferredResourcesToUnload.push_back(*resource) : Unload(**resource);
  }
}

void AssetsManager::UnloadAll() {
  // Stopping the routines keeps a waiting batch from resuming on emptied maps. Loading is then
  // cleared by hand, or Unload would defer instead of releasing.
  StopRoutines();
  Loading = false;
  UnloadAllAddons();
  for (auto& [key, resource] : _resources) {
    if (resource.referenceCount < 1) continue;
    // A single Unload then releases the value, whatever the count was. The maps are cleared after
    // this loop because the callbacks may still unregister through them.
    resource.referenceCount = 1;
    Unload(resource);
  }
  if (imageLoader) imageLoader->ClearCache();
  _resources.clear();
  _scopeDependencies.clear();
  _componentDependencies.clear();
  _deferredResourcesToUnload.clear();
  _bundleResources.clear();
  _files.clear();
  data = nullptr;
  path.clear();
  MemoryCleanup();
}

// malloc_trim asks the C library to hand unused heap memory back to the system.
void AssetsManager::MemoryCleanup() { malloc_trim(0); }

// --- Add-on scenes ---

void AssetsManager::LoadSceneAddons(Ref<Scene> scene) {
  // Without a new scene the current add-ons stay. Otherwise they are removed before the new ones
  // load: the name "rain" loads the scene "rain-addon" beside the active one.
  if (!scene) return;
  UnloadAllAddons();
  for (const Value& name : scene->data.Get<ArrayList>("addons", nullptr)) {
    std::string key = name.Or("") + AddonSuffix;
    if (Scenes::Exists(key)) {
      Scenes::Load(key, LoadMode::Additive);
    } else {
      Log::Error("There is no add-on scene {}", key);
    }
  }
}

void AssetsManager::UnloadAllAddons() {
  if (player) {
    // The list is emptied before the objects are destroyed, so changes made to player->addons
    // meanwhile do not disturb the loop.
    for (const auto& addon : std::exchange(player->addons, {})) {
      if (addon) addon->Object().Destroy();
    }
  }
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    // The active scene is passed over even if its name ends in the suffix.
    if (!root || &root->GetScene() == &Scenes::Active()) continue;
    if (root->GetScene().Name().ends_with(AddonSuffix)) Scenes::Unload(root->GetScene());
  }
}

}  // namespace BookPlayer
