#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bookplayer/resources/ImageLoader.h"
#include "bookplayer/resources/OpusAudioClip.h"
#include "formats/Value.h"

namespace BookPlayer {

class Player;
class Project;
class Scene;

// Owns a book's files. A user registers for a key in its scope, which is its scene or the project,
// and is handed the value whenever that scope is loaded, and null when it is released.
//
//   assets.Register<AudioClip>(*scene, key, {this, [this](auto clip) { _clip = clip; }});
class AssetsManager : public Component {
 public:
  enum class Type {
    Unknown,
    Binary,
    Image,
    ExternalImage,
    ExternalAudio,
    Audio,
    Bundle,
    LZFCompressedData
  };

  struct Resource;

  struct BaseCallback {
    virtual ~BaseCallback() = default;
    virtual void Invoke() = 0;

    int scope = -1;
    Ref<Resource> resource;
  };
  using Registration = std::shared_ptr<BaseCallback>;

  struct Resource : Owner {
    // Hands the present value to every user.
    void Invoke();
    bool HasValue() const { return asset || data || !objectData.IsNull(); }

    Type type = Type::Unknown;
    std::string key, filename, tag, path;
    // The group file that holds it, if the folder does not.
    Ref<Resource> bundle;
    Ref<ImageLoader::Texture> textureLoader;
    std::unique_ptr<OpusAudioClip> opusLoader;
    int referenceCount = 0;
    // A scene that is about to be shown uses it. Such a picture is unpacked on a worker as soon as
    // it is loaded, so that the scene's first frame does not wait for it; the book's other pictures
    // (the pages panel's, say) wait in memory as files until they are drawn.
    bool isForAPage = false;

    std::shared_ptr<Asset> asset;
    std::shared_ptr<Bytes> data;
    formats::Value objectData;
    // A group file is a `BOR` table of "assets/files/<file name>" to that file's bytes.
    formats::Hashtable assetBundle = nullptr;
    std::vector<Registration> callbacks;

    std::unique_ptr<Download> download;
    bool loaded = false, loading = false;
    int triesCount = 0;
    float timeout = 0, previousProgress = -1;
  };

  // What a user of a `Texture`, an `AudioClip`, `Bytes` or a `Hashtable` is handed.
  template <class T>
  using Delivered =
      std::conditional_t<std::is_same_v<T, formats::Hashtable>, T, std::shared_ptr<T>>;
  // Takes a key and its tag. It is called no later than the start of the batch.
  using Filter = std::function<bool(const std::string&, const std::string&)>;
  using Keys = std::set<std::string>;

  // Seconds that a download may stand still.
  static constexpr float TIMEOUT = 10;

  // Reads the book data of a folder.
  void Initialize(std::string folder, Callback<formats::Hashtable> onComplete, Callback<> onFail);

  // Loads nothing and calls nobody. Null when the book has no such file, or the component no scope.
  template <class T>
  Registration Register(Ref<const Component> component, const std::string& key,
                        Callback<Delivered<T>> onUpdate) {
    return Add(component, key, std::make_shared<CallbackOf<T>>(std::move(onUpdate)));
  }
  template <class T, class TData>
  Registration Register(Ref<const Component> component, const std::string& key,
                        std::type_identity_t<Callback<Delivered<T>, TData>> onUpdate,
                        TData userData) {
    return Register<T>(component, key,
                       {this, [=](Delivered<T> value) { onUpdate(value, userData); }});
  }
  // Each registration gives up one reference.
  void UnRegister(Registration registration);
  void UnRegister(const Component& component);

  void Load(Ref<Project> project, Callback<> onComplete);
  void Load(Ref<Scene> scene, Callback<> onComplete, Filter loadCallback = {},
            Filter unloadCallback = {});
  void Unload(Ref<Scene> scene, Callback<> onComplete, Filter loadCallback = {},
              Filter unloadCallback = {});
  // Either scene may be none. What both use stays loaded throughout.
  void SwitchScene(Ref<Scene> oldScene, Ref<Scene> newScene, Callback<> onComplete,
                   Filter loadCallback = {}, Filter unloadCallback = {});
  // Starts a batch, which takes one reference of each key that has been registered or tagged.
  void LoadResources(Keys keys, Callback<> onComplete = {}, Filter loadCallback = {});
  void Load(Keys keys, Callback<> onComplete) { LoadResources(std::move(keys), onComplete); }

  // These give up one reference of each. The last one is kept until no batch runs.
  void Unload(const Keys& keys);
  void Unload(Ref<Project> project);
  void Unload(Resource& resource);
  // Also ends the batches, without their completions.
  void UnloadAll();

  bool HasResource(const std::string& key) { return static_cast<bool>(GetResource(key)); }
  Ref<Resource> GetResource(const std::string& key);
  void SetResourceTag(const std::string& key, std::string tag);
  bool HasFileName(const std::string& filename) const { return _files.contains(filename); }
  // Empty for a key that would leave the book's folder.
  std::string GetAssetPath(const std::string& key) const;
  // Hands the memory of what was released back to the system.
  static void MemoryCleanup();
  static ImageLoader::TextureFormat GetTextureFormatByFileName(std::string_view key);
  // The id of the component's scene or project, or -1.
  static int GetScope(Ref<const Component> component);

  void LoadSceneAddons(Ref<Scene> scene);
  void UnloadAllAddons();

  Ref<Player> player;
  std::string path;
  formats::Hashtable data = nullptr;
  Ref<ImageLoader> imageLoader;
  // While the data file or a batch is loading.
  bool Loading = false;

 private:
  template <class T>
  struct CallbackOf : BaseCallback {
    explicit CallbackOf(Callback<Delivered<T>> callback) : callback(std::move(callback)) {}

    // A value of another type is not delivered.
    void Invoke() override {
      if (!resource->HasValue()) return callback(nullptr);
      if constexpr (std::is_same_v<T, formats::Hashtable>) {
        callback(resource->objectData.template Or<T>(nullptr));
      } else if constexpr (std::is_same_v<T, Bytes>) {
        callback(resource->data);
      } else if (auto asset = std::dynamic_pointer_cast<T>(resource->asset)) {
        callback(asset);
      }
    }

    Callback<Delivered<T>> callback;
  };

  void OnCreate() override { imageLoader = Object().AddComponent<ImageLoader>(); }
  void OnFrame() override;
  void OnDestroy() override { UnloadAll(); }

  Task<> LoadProjectData(Callback<formats::Hashtable> onComplete, Callback<> onFail);
  void ListFiles();
  Registration Add(Ref<const Component> component, const std::string& key, Registration callback);
  Ref<Resource> Find(const std::string& key);
  Keys KeysOf(int scope) const;

  Task<> RunBatch(Keys keys, Callback<> onComplete, Filter loadCallback);
  // Whether the batch must wait for it.
  bool Begin(Resource& resource, bool mayDownload);
  // Whether the batch is done with it.
  bool Advance(Resource& resource, int& inFlight);

  std::set<std::string> _files;
  // By the name of a file inside them.
  std::map<std::string, Ref<Resource>> _bundleResources;
  std::map<std::string, Resource> _resources;
  // How often each scope has registered each key.
  std::map<int, std::map<std::string, int>> _scopeDependencies;
  std::map<uint64_t, std::vector<Registration>> _componentDependencies;
  std::vector<Ref<Resource>> _deferredResourcesToUnload;

  ENGINE_COMPONENT(AssetsManager, Component);
};

}  // namespace BookPlayer
