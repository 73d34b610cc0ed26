#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/Pack.h"

namespace engine {

// No catalog lists the name, the name is ambiguous, or its pack is not on this device.
class AssetError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One entry that a catalog lists.
struct AssetLocation {
  std::shared_ptr<const PackInfo> pack;
  std::string kind, name;

  std::string Key() const { return pack->name + "/" + name; }
};

// What a loader is given. It may be kept, to read the bytes later or on a worker.
struct AssetSource : AssetLocation {
  std::shared_ptr<const Pack> file;

  const Json& Meta() const { return file->Meta(kind, name); }
  Bytes Read() const { return file->Read(kind, name); }
};

// Says how one kind of pack entry becomes an asset. Define one at namespace scope:
//
//   const AssetLoader loader(Sprite::Kind, LoadSprite);
//
// `check`, if given, reads an entry as `load` would and throws `DecodeError` where `load` would
// fail, without making the asset and on any thread: a downloaded pack is so read back before it is
// let in. Without it, only the entry's bytes are read.
class AssetLoader {
 public:
  using Check = void (*)(const AssetSource&);
  AssetLoader(std::string_view kind, std::shared_ptr<Asset> (*load)(const AssetSource&),
              Check check = nullptr);
};

// An asset that code makes on first use and data can name. Define one at namespace scope.
class BuiltInAsset {
 public:
  BuiltInAsset(std::string_view kind, std::string_view name,
               std::function<std::shared_ptr<Asset>()> make);
};

// Any file of a pack that is not of a known kind. Its name keeps its extension.
struct FileAsset : Asset {
  static constexpr std::string_view Kind = "file";
  Bytes bytes;
};

// Finds and loads assets from the packs on this device.
//
// A name is a full key ("menu/art/cloud"), any tail of one ("art/cloud", "cloud") or an alias.
// When several assets of the kind match, the one in `fromPack` wins, and then one in "common".
class Assets {
 public:
  // Throws `AssetError`, or `DecodeError` for damaged content.
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> Load(std::string_view name, std::string_view fromPack = {}) {
    auto asset = std::dynamic_pointer_cast<T>(Load(T::Kind, name, fromPack));
    if (!asset) ThrowWrongType(name, typeid(T));
    return asset;
  }
  template <class T>
  static std::shared_ptr<T> Load(const AssetKey<T>& key) {
    return Load<T>(key.key);
  }
  static std::shared_ptr<Asset> Load(std::string_view kind, std::string_view name,
                                     std::string_view fromPack = {});

  // None, without an error, where no pack holds it, it is of another kind, or it cannot be read:
  // not downloaded, damaged, or its name is ambiguous.
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> TryLoad(std::string_view name) {
    if (!Exists<T>(name)) return nullptr;
    try {
      return Load<T>(name);
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  // Whether a catalog lists it, or it is built in. It may still have to be downloaded.
  template <std::derived_from<Asset> T>
  static bool Exists(std::string_view name) {
    return Exists(T::Kind, name);
  }
  static bool Exists(std::string_view kind, std::string_view name, std::string_view fromPack = {});

  // An empty `kind` stands for any. `Locate` throws `AssetError` where `Find` gives none.
  static std::optional<AssetLocation> Find(std::string_view kind, std::string_view name,
                                           std::string_view fromPack = {});
  static AssetLocation Locate(std::string_view kind, std::string_view name,
                              std::string_view fromPack = {});

  enum class Holds { ShippedPacks, AllPacks };
  // Lists a catalog's packs in place of earlier ones of the same name, until it is removed.
  // `folder`, if any, is where those of them lie that need no download.
  static void AddCatalog(const std::string& id, const Catalog& catalog, const Path& folder = {},
                         Holds holds = Holds::ShippedPacks);
  static void RemoveCatalog(const std::string& id);
  // Adds the catalog that lies in `folder`.
  static void AddFolder(const Path& folder, std::string_view version, Holds holds);

  // Where downloaded packs lie, under their file names.
  static void SetCacheFolder(const Path& folder);
  static const Path& CacheFolder();

  // A pack that does not load as it should, though its catalog vouches for it. When the app came
  // with another version of it, that one stands for its name from now on, whatever catalogs are
  // added, and the refused file is deleted; otherwise nothing changes. Tells whether one stands in.
  static bool Refuse(const PackInfo& pack);
  static bool IsRefused(const PackInfo& pack);
  // Reads every entry that the catalog lists for the pack as its loader would, or throws. Usable on
  // any thread.
  static void ReadBack(const Pack& file, const std::shared_ptr<const PackInfo>& pack);

  static std::vector<std::shared_ptr<const PackInfo>> Packs();
  // Where two packs name the same alias, the one of this pack wins; by default that of the latest
  // catalog. A pack played alone uses its own aliases, though another declares them too.
  static void PreferAliasesOf(std::string_view pack);
  // None when the pack has yet to be downloaded.
  static std::optional<Path> FileOf(const PackInfo& pack);

  // Raised for every asset that is asked for, loaded already or not.
  static Event<const AssetLocation&>& Requested();

 private:
  [[noreturn]] static void ThrowWrongType(std::string_view name, const std::type_info& wanted);
};

}  // namespace engine
