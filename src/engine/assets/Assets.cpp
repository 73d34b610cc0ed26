/*
 * Finds assets by name in the listed packs, loads them, and shares each one for as long as
 * somebody holds it. Catalogs say which packs there are; whenever they change, `RebuildIndex`
 * derives the tables that `Matches` searches. `Load` resolves a name, opens the pack and runs the
 * loader registered for the kind. Loaders, checks and built-in assets register themselves through
 * constructors, apart from the state in `store`. A downloaded pack that does not load is dropped,
 * or replaced by the version that came with the app.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Release.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

constexpr std::string_view SharedPack = "common";

using KindAndName = std::pair<std::string, std::string>;

// Filled before `main`, and kept.
struct Kinds {
  std::map<std::string, std::shared_ptr<Asset> (*)(const AssetSource&), std::less<>> loaders;
  std::map<std::string, AssetLoader::Check, std::less<>> checks;
  std::map<KindAndName, std::function<std::shared_ptr<Asset>()>> builtIns;
};

// A static inside a function is made at the first call, so registrations from other source files
// work whatever order their static objects are constructed in.
Kinds& TheKinds() {
  static Kinds kinds;
  return kinds;
}

// The order of these in `store.catalogs` matters: where two list a pack of the same name, the
// later one wins.
struct ListedCatalog {
  std::string id;
  std::vector<std::shared_ptr<const PackInfo>> packs;
};

// `packs`, `byLastSegment` and `byAlias` are derived, and a change to `catalogs` or `refused`
// shows in them only after `RebuildIndex`.
struct Store {
  std::vector<ListedCatalog> catalogs;
  // The packs that need no download, by file name. They stay when their catalog is replaced.
  std::map<std::string, Path> heldFiles;
  // By name, the packs that came with the app, also once their catalog has been removed.
  std::map<std::string, std::shared_ptr<const PackInfo>> shipped;
  // By file name: versions that did not load, for which the shipped ones stand.
  std::set<std::string> refused;
  Path cacheFolder;
  std::map<std::string, std::shared_ptr<const PackInfo>> packs;
  std::multimap<std::string, AssetLocation, std::less<>> byLastSegment, byAlias;
  std::string aliasesPreferred;

  std::map<std::string, std::weak_ptr<const Pack>> openFiles;
  // Held packs, once opened, stay open for the run: the start alone reads assets from the common
  // pack over some twenty frames, and each opening reads and checks the whole index again.
  std::map<std::string, std::shared_ptr<const Pack>> keptOpen;
  // By kind, and by the pack's file and the entry's name.
  std::map<KindAndName, std::weak_ptr<Asset>> loaded;
  // What is being loaded at this moment, to notice an asset that needs itself.
  std::set<KindAndName> loading;
  std::map<KindAndName, std::shared_ptr<Asset>> madeBuiltIns;
  Event<const AssetLocation&> requested;
} store;

// Without a slash, `npos + 1` wraps to 0 and the whole name is returned.
std::string_view LastSegment(std::string_view name) { return name.substr(name.rfind('/') + 1); }

void RebuildIndex() {
  store.packs.clear();
  store.byLastSegment.clear();
  store.byAlias.clear();
  std::set<std::string> refusedNames;
  // By pack name, how late its catalog came.
  std::map<std::string, size_t> lateness;
  for (size_t each = 0; each < store.catalogs.size(); ++each) {
    for (const auto& pack : store.catalogs[each].packs) {
      lateness[pack->name] = each;
      // A refused version does not displace what an earlier catalog gave under that name. The
      // shipped pack steps in below if no catalog gave another.
      if (store.refused.contains(pack->file)) {
        refusedNames.insert(pack->name);
      } else {
        store.packs[pack->name] = pack;
      }
    }
  }
  for (const std::string& name : refusedNames) {
    // `at` finds an entry because `Refuse` turns down a pack only when one of its name has
    // shipped, and `shipped` keeps its names until shutdown.
    if (!store.packs.contains(name)) store.packs[name] = store.shipped.at(name);
  }
  // An alias that two packs declare leads first to that of the later catalog, as a pack of a
  // later catalog stands for an earlier one of the same name.
  std::map<size_t, std::vector<std::pair<std::string, AssetLocation>>, std::greater<>> aliases;
  for (const auto& [packName, pack] : store.packs) {
    for (const auto& [kind, names] : pack->entries) {
      for (const std::string& name : names) {
        AssetLocation location{pack, kind, name};
        store.byLastSegment.emplace(LastSegment(name), location);
        for (const auto& [alias, target] : pack->aliases) {
          if (target == name) aliases[lateness[packName]].push_back({alias, location});
        }
      }
    }
  }
  // Equal keys in a multimap keep the order of insertion, so `Matches` meets the alias of the
  // latest catalog first.
  for (auto& [late, declared] : aliases) {
    for (auto& alias : declared) store.byAlias.emplace(std::move(alias));
  }
}

// An empty result means unknown, and more than one means ambiguous. The pointers lead into the
// index and are good until the next `RebuildIndex`. Aliases are tried before entries, those of the
// preferred pack first.
std::vector<const AssetLocation*> Matches(std::string_view kind, std::string_view name,
                                          std::string_view fromPack) {
  std::vector<const AssetLocation*> matches;
  auto isKind = [kind](const AssetLocation& each) { return kind.empty() || each.kind == kind; };
  const AssetLocation* aliased = nullptr;
  for (auto [at, end] = store.byAlias.equal_range(name); at != end; ++at) {
    if (!isKind(at->second)) continue;
    if (at->second.pack->name == store.aliasesPreferred) return {&at->second};
    if (!aliased) aliased = &at->second;
  }
  if (aliased) return {aliased};
  // The slash makes whole segments match: "art/cloud" finds "menu/art/cloud" but not
  // "menu/smart/cloud". Every such key shares its last segment with the name, so looking that up
  // is enough.
  std::string tail = fmt::format("/{}", name);
  for (auto [at, end] = store.byLastSegment.equal_range(LastSegment(name)); at != end; ++at) {
    const AssetLocation& each = at->second;
    if (!isKind(each)) continue;
    std::string key = each.Key();
    if (key == name || (each.pack->name == fromPack && each.name == name)) return {&each};
    if (key.ends_with(tail)) matches.push_back(&each);
  }
  // Narrows to the asking pack if it has a match, and otherwise to the common pack if that has
  // one. With matches in "menu", "shop" and "common", a request from "menu" keeps its own, and one
  // from "game" gets the common one. Two matches within the same pack stay ambiguous.
  for (std::string_view preferred : {fromPack, SharedPack}) {
    auto elsewhere = [=](const AssetLocation* each) { return each->pack->name != preferred; };
    if (!std::ranges::all_of(matches, elsewhere)) std::erase_if(matches, elsewhere);
  }
  return matches;
}

std::shared_ptr<const Pack> Open(const PackInfo& pack) {
  // `openFiles` is weak, so a pack closes when its last holder lets go; this lookup may leave an
  // empty entry behind, which `Open` or `ReleaseUnusedAssets` later deals with.
  auto file = store.openFiles[pack.file].lock();
  if (!file) {
    auto path = Assets::FileOf(pack);
    if (!path) throw AssetError(fmt::format("The pack '{}' has not been downloaded", pack.name));
    store.openFiles[pack.file] = file = std::make_shared<Pack>(*path);
    if (store.heldFiles.contains(pack.file)) store.keptOpen[pack.file] = file;
  }
  return file;
}

// The pack that was read last stays open, since assets come in runs from one pack.
std::shared_ptr<const Pack> lastOpened;

// A downloaded pack that proves damaged is removed, so that it counts as missing and is fetched
// again. Packs that came with the app are left alone: nothing could replace them.
void ForgetDamaged(const PackInfo& pack) {
  // The store's handles go first, so that a newly fetched file is opened afresh and not served
  // from the damaged one. Without a cache folder the path below would be relative to the working
  // directory, hence the early return.
  lastOpened = nullptr;
  store.openFiles.erase(pack.file);
  store.keptOpen.erase(pack.file);
  if (store.heldFiles.contains(pack.file) || store.cacheFolder.empty()) return;
  // When a shipped version can stand in, `Refuse` has already removed the file and rebuilt the
  // index.
  if (Assets::Refuse(pack)) return;
  std::error_code ignored;
  if (std::filesystem::remove(store.cacheFolder / pack.file, ignored)) {
    Log::Warning("The pack '{}' is damaged, and will be fetched again", pack.name);
  }
}

const AssetLoader fileLoader(FileAsset::Kind, [](const AssetSource& source) {
  auto file = std::make_shared<FileAsset>();
  file->bytes = source.Read();
  return std::shared_ptr<Asset>(file);
});

const FrameStep closeFiles(Phase::Audio, [] { lastOpened = nullptr; });
// `TheKinds` is left as it is, since its registrations are made before `main` and would not be
// repeated.
const FrameStep forget(Phase::Shutdown, [] {
  lastOpened = nullptr;
  store = {};
});

}  // namespace

// `emplace` keeps the first loader registered for a kind and ignores later ones. A kind without a
// check has its bytes read, and no more, in `ReadBack`.
AssetLoader::AssetLoader(std::string_view kind, std::shared_ptr<Asset> (*load)(const AssetSource&),
                         Check check) {
  TheKinds().loaders.emplace(kind, load);
  if (check) TheKinds().checks.emplace(kind, check);
}

BuiltInAsset::BuiltInAsset(std::string_view kind, std::string_view name,
                           std::function<std::shared_ptr<Asset>()> make) {
  TheKinds().builtIns.emplace(KindAndName(kind, name), std::move(make));
}

std::shared_ptr<Asset> Assets::Load(std::string_view kind, std::string_view name,
                                    std::string_view fromPack) {
  // Built-in assets come before any pack, by exact kind and name. They are made at first use and
  // then held strongly, and `requested` is not raised for them.
  if (auto builtIn = TheKinds().builtIns.find(KindAndName(kind, name));
      builtIn != TheKinds().builtIns.end()) {
    std::shared_ptr<Asset>& asset = store.madeBuiltIns[builtIn->first];
    if (!asset) {
      asset = builtIn->second();
      asset->_name = asset->_key = name;
    }
    return asset;
  }

  AssetLocation location = Locate(kind, name, fromPack);
  // Raised before the lookup of loaded assets, so listeners also hear of requests that load
  // nothing.
  store.requested(location);
  // The file name is part of the identity, not the pack's name: after a pack is replaced by
  // another file, its assets load anew, while holders of the old ones keep theirs.
  KindAndName identity(location.kind, location.pack->file + "/" + location.name);
  if (auto asset = store.loaded[identity].lock()) return asset;

  auto loader = TheKinds().loaders.find(location.kind);
  if (loader == TheKinds().loaders.end()) {
    throw AssetError(fmt::format("Nothing here can load the {} '{}'", location.kind, name));
  }
  if (!store.loading.insert(identity).second) {
    throw AssetError(fmt::format("The {} '{}' needs itself in order to load", location.kind, name));
  }
  // A null `shared_ptr` with a deleter still runs it at the end of the scope. The mark therefore
  // goes away when the loader throws too, and a later attempt is not mistaken for a cycle.
  std::shared_ptr<void> unmark(nullptr, [&](void*) { store.loading.erase(identity); });

  std::shared_ptr<Asset> asset;
  try {
    asset = loader->second({location, lastOpened = Open(*location.pack)});
  } catch (const DamagedPack&) {
    ForgetDamaged(*location.pack);
    throw;
  }
  asset->_name = LastSegment(location.name);
  asset->_key = location.Key();
  store.loaded[identity] = asset;
  return asset;
}

bool Assets::Exists(std::string_view kind, std::string_view name, std::string_view fromPack) {
  return TheKinds().builtIns.contains(KindAndName(kind, name)) || Find(kind, name, fromPack);
}

// Gives nothing both for an unknown name and for an ambiguous one; `Locate` tells the two apart in
// its error.
std::optional<AssetLocation> Assets::Find(std::string_view kind, std::string_view name,
                                          std::string_view fromPack) {
  auto matches = Matches(kind, name, fromPack);
  return matches.size() == 1 ? std::optional(*matches.front()) : std::nullopt;
}

AssetLocation Assets::Locate(std::string_view kind, std::string_view name,
                             std::string_view fromPack) {
  auto matches = Matches(kind, name, fromPack);
  if (matches.size() == 1) return *matches.front();

  std::vector<std::string> names;
  for (const AssetLocation* match : matches) names.push_back(match->Key());
  if (!names.empty()) throw AssetError(fmt::format("'{}' could be {}", name, Join(names, " or ")));
  // Suggestions cover each form in which a name may be written: last segment, name within the
  // pack, and full key.
  for (const auto& [segment, location] : store.byLastSegment) {
    if (kind.empty() || location.kind == kind) {
      names.insert(names.end(), {segment, location.name, location.Key()});
    }
  }
  for (const auto& [builtIn, make] : TheKinds().builtIns) {
    if (builtIn.first == kind) names.push_back(builtIn.second);
  }
  throw AssetError(
      fmt::format("unknown {} '{}'{}", kind.empty() ? "key" : kind, name, DidYouMean(name, names)));
}

void Assets::AddCatalog(const std::string& id, const Catalog& catalog, const Path& folder,
                        Holds holds) {
  ListedCatalog listed{id};
  for (const PackInfo& pack : catalog.packs) {
    listed.packs.push_back(std::make_shared<PackInfo>(pack));
    // With an empty `folder` no pack is recorded as held or shipped, so its files are looked for
    // in the cache folder.
    if (!folder.empty() && (pack.shipped || holds == Holds::AllPacks)) {
      store.heldFiles[pack.file] = folder / pack.file;
    }
    if (!folder.empty() && pack.shipped) store.shipped[pack.name] = listed.packs.back();
  }
  // A catalog with a known id is replaced, and the new one goes to the end, where it takes
  // precedence over the others.
  std::erase_if(store.catalogs, [&](const ListedCatalog& each) { return each.id == id; });
  store.catalogs.push_back(std::move(listed));
  RebuildIndex();
}

void Assets::RemoveCatalog(const std::string& id) {
  std::erase_if(store.catalogs, [&](const ListedCatalog& each) { return each.id == id; });
  RebuildIndex();
}

// The folder's path serves as the id, so adding the same folder again replaces its earlier
// listing.
void Assets::AddFolder(const Path& folder, std::string_view version, Holds holds) {
  AddCatalog(folder, Catalog::Parse(ReadTextFile(folder / Catalog::FileName(version))), folder,
             holds);
}

void Assets::SetCacheFolder(const Path& folder) { store.cacheFolder = folder; }
const Path& Assets::CacheFolder() { return store.cacheFolder; }

// Returns false when nothing could stand in: no pack of that name has shipped, or this is the
// shipped file itself. Otherwise the cached file is removed and the refusal lasts until shutdown.
// Repeated calls give true again but warn once.
bool Assets::Refuse(const PackInfo& pack) {
  auto shipped = store.shipped.find(pack.name);
  if (shipped == store.shipped.end() || shipped->second->file == pack.file) return false;
  lastOpened = nullptr;
  store.openFiles.erase(pack.file);
  std::error_code ignored;
  if (!store.cacheFolder.empty()) std::filesystem::remove(store.cacheFolder / pack.file, ignored);
  if (store.refused.insert(pack.file).second) {
    Log::Warning("The pack '{}' does not load; the one that came with the app stands in",
                 pack.name);
  }
  RebuildIndex();
  return true;
}

bool Assets::IsRefused(const PackInfo& pack) { return store.refused.contains(pack.file); }

// Tries every entry of a pack file without registering anything in `store`, and stops at the first
// failure. `DamagedPack` passes unchanged, so that callers can tell a broken file from content
// that a check rejects, which arrives as a `DecodeError` with kind and name.
void Assets::ReadBack(const Pack& file, const std::shared_ptr<const PackInfo>& pack) {
  // The file is the caller's, and is not closed by this borrowed handle.
  std::shared_ptr<const Pack> borrowed(&file, [](const Pack*) {});
  for (const auto& [kind, names] : pack->entries) {
    auto check = TheKinds().checks.find(kind);
    for (const std::string& name : names) {
      AssetSource source{{pack, kind, name}, borrowed};
      if (check == TheKinds().checks.end()) {
        source.Read();
        continue;
      }
      try {
        check->second(source);
      } catch (const DamagedPack&) {
        throw;
      } catch (const std::exception& error) {
        throw DecodeError(fmt::format("The {} '{}' does not load: {}", kind, name, error.what()));
      }
    }
  }
}

std::vector<std::shared_ptr<const PackInfo>> Assets::Packs() {
  std::vector<std::shared_ptr<const PackInfo>> packs;
  for (const auto& [name, pack] : store.packs) packs.push_back(pack);
  return packs;
}

// Needs no rebuild, since `Matches` consults the name at each lookup. Assets already loaded are
// not affected.
void Assets::PreferAliasesOf(std::string_view pack) { store.aliasesPreferred = pack; }

std::optional<Path> Assets::FileOf(const PackInfo& pack) {
  // A held file is returned without a look at the disk, whereas a cached one has to exist.
  if (auto held = store.heldFiles.find(pack.file); held != store.heldFiles.end())
    return held->second;
  std::error_code ignored;
  Path cached = store.cacheFolder / pack.file;
  bool present = !store.cacheFolder.empty() && std::filesystem::is_regular_file(cached, ignored);
  return present ? std::optional(cached) : std::nullopt;
}

Event<const AssetLocation&>& Assets::Requested() { return store.requested; }

void Assets::ThrowWrongType(std::string_view name, const std::type_info& wanted) {
  throw AssetError(fmt::format("'{}' is not a {}", name, ShortName(wanted)));
}

// Releases nothing that is still held: it clears entries whose asset or pack is already gone,
// which would otherwise pile up over the run. Built-in assets and packs in `keptOpen` stay.
Task<> ReleaseUnusedAssets() {
  co_await EndOfFrame();
  std::erase_if(store.loaded, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(store.openFiles, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace engine
