/*
 * Finds the game's templates and sprites by folder-like keys, some of which depend on the player's
 * chosen garage. Lookups by name return null when nothing is found and folder lookups return an
 * empty list, both with an error in the log. Cars, stickers and upgrades get their key or type
 * written into the template's root component before they are handed out. The asynchronous lookups
 * wait for the end of a frame before each load, and unused assets are released whenever
 * `ScenesManager` reports that loading is done.
 */
#include "games/cars/scenes/ResourcesManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Release.h"
#include "engine/describe/Enum.h"
#include "games/cars/car/CarView.h"
#include "games/cars/garage/Stickers.h"
#include "games/cars/garage/Upgrades.h"
#include "games/cars/scenes/ScenesManager.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Cars {

namespace {

// Joins "Tracks", "Snow" and "Background" into "Tracks/Snow/Background", with no slash in front.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string folder;
  for (std::string_view part : parts) {
    if (!folder.empty()) folder += '/';
    folder += part;
  }
  return folder;
}

template <class T>
std::shared_ptr<T> LoadOne(std::string_view folder, std::string_view name) {
  // A missing asset is logged and comes back as null, so callers check before touching it.
  auto found = Assets::TryLoad<T>(fmt::format("{}/{}", folder, name));
  if (!found) Log::Error("Nothing named {} in the folder {}", name, folder);
  return found;
}

// Every template whose key starts with the folder, in the order of the keys.
ResourcesManager::Templates LoadFolder(std::string_view folder) {
  std::vector<std::string> names;
  // The closing slash keeps "Hero" from also matching keys under "HeroCar/"; keys in deeper
  // folders do match.
  std::string prefix = fmt::format("{}/", folder);
  for (const auto& pack : Assets::Packs()) {
    auto entries = pack->entries.find(std::string(Template::Kind));
    if (entries == pack->entries.end()) continue;
    for (const std::string& name : entries->second) {
      if (name.starts_with(prefix)) names.push_back(name);
    }
  }
  // The order is that of text, not of numbers: "Track10" comes before "Track2".
  std::ranges::sort(names);
  ResourcesManager::Templates found;
  for (const std::string& name : names) {
    // A template that fails to load is left out, so the list may be shorter than the names and its
    // positions are no track numbers.
    if (auto each = Assets::TryLoad<Template>(name)) found.push_back(std::move(each));
  }
  if (found.empty()) Log::Error("No templates in the folder {}", folder);
  return found;
}

// "Cars2/Forest/Red" gives "Red"; a key without a slash is returned whole.
std::string LastPart(std::string_view key) {
  size_t slash = key.rfind('/');
  return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

// Writes into the template itself, so it has to happen before copies are made from it; a root
// without a `CarView` is left alone.
void SetCarKey(Template& car, std::string_view key) {
  if (auto view = car.Root().GetComponent<CarView>()) view->carKey = key;
}

}  // namespace

std::string ResourcesManager::GarageFolder(std::string_view root) {
  auto preferences = UserPreferences::Instance();
  // Without preferences the folder is the one named after `IslandType::None`.
  IslandType garage = preferences ? preferences->GarageName() : IslandType::None;
  return Join({root, EnumName(garage)});
}

std::shared_ptr<Template> ResourcesManager::GetCarPrefab(std::string_view key) {
  auto car = LoadOne<Template>(GarageFolder("Cars2"), key);
  if (car) SetCarKey(*car, key);
  return car;
}

ResourcesManager::Templates ResourcesManager::GetCarPrefabs() {
  Templates cars = LoadFolder(GarageFolder("Cars2"));
  // No key is passed in here, so it is taken from the last part of each template's name.
  for (const auto& car : cars) SetCarKey(*car, LastPart(car->Name()));
  return cars;
}

std::shared_ptr<Template> ResourcesManager::GetHeroPrefab() {
  return LoadOne<Template>(GarageFolder("Hero"), "HeroCar");
}

std::shared_ptr<Template> ResourcesManager::GetStickerPrefab(std::string_view type,
                                                             std::string_view key) {
  auto sticker = LoadOne<Template>(Join({"Stickers", type}), key);
  if (!sticker) return nullptr;
  // A sticker without this component is still returned, just without its type.
  if (auto dragable = sticker->Root().GetComponent<DragableSticker>()) dragable->type = type;
  return sticker;
}

std::shared_ptr<Template> ResourcesManager::GetUpgradePrefab(std::string_view type,
                                                             std::string_view key) {
  auto upgrade = LoadOne<Template>(Join({"Upgrades", type}), key);
  if (!upgrade) return nullptr;
  if (auto dragable = upgrade->Root().GetComponent<DragableUpgrade>()) {
    dragable->key = key;
    dragable->type = type;
  }
  return upgrade;
}

std::shared_ptr<Template> ResourcesManager::GetWheelPrefab(std::string_view sceneName,
                                                           std::string_view wheelKey) {
  return LoadOne<Template>(Join({"Wheels", sceneName}), wheelKey);
}

ResourcesManager::Templates ResourcesManager::GetTrackPieces() {
  return LoadFolder("Tracks/TrackPieces");
}

std::shared_ptr<Template> ResourcesManager::GetTrackBackground(std::string_view trackName) {
  Templates found = LoadFolder(Join({"Tracks", trackName, "Background"}));
  // Only the first template in key order is used, and an empty folder gives null.
  return found.empty() ? nullptr : found.front();
}

std::shared_ptr<Template> ResourcesManager::GetTrackFinish(std::string_view trackName) {
  Templates found = LoadFolder(Join({"Tracks", trackName, "TrackFinish"}));
  return found.empty() ? nullptr : found.front();
}

// Calls back even when the piece is missing, then with null, and logs nothing; the receiver has to
// check.
Task<> ResourcesManager::GetTrackPieceAsync(int index,
                                            Callback<std::shared_ptr<Template>> onComplete) {
  co_await EndOfFrame();
  auto piece = Assets::TryLoad<Template>(fmt::format("Tracks/TrackPieces/Track{}", index));
  if (onComplete) onComplete(piece);
}

// Loads one piece per frame to spread the cost, and calls back once after the last. Pieces are
// asked for by number, so "Track1" lands in slot 0 and "Track10" would land in slot 9; a missing
// piece leaves null in its slot and the others keep theirs.
Task<> ResourcesManager::GetTrackPiecesAsync(
    Callback<std::array<std::shared_ptr<Template>, TrackPiecesCount>> onComplete) {
  std::array<std::shared_ptr<Template>, TrackPiecesCount> pieces;
  for (int index = 1; index <= TrackPiecesCount; ++index) {
    co_await EndOfFrame();
    pieces[index - 1] = Assets::TryLoad<Template>(fmt::format("Tracks/TrackPieces/Track{}", index));
  }
  if (onComplete) onComplete(pieces);
}

std::shared_ptr<Sprite> ResourcesManager::LoadSpriteFromResources(std::string_view path,
                                                                  std::string_view key) {
  return LoadOne<Sprite>(path, key);
}

void ResourcesManager::UnloadUnusedAssets() { StartRoutine(engine::ReleaseUnusedAssets()); }

void ResourcesManager::OnFirstFrame() {
  ScenesManager::OnLoadingDone.Add(this, &ResourcesManager::UnloadUnusedAssets);
}

void ResourcesManager::OnDisable() {
  ScenesManager::OnLoadingDone.Remove(this, &ResourcesManager::UnloadUnusedAssets);
}

void ResourcesManager::OnDestroy() {
  ScenesManager::OnLoadingDone.Remove(this, &ResourcesManager::UnloadUnusedAssets);
}

void ManagersController::OnCreate() {
  // An object with the managers' tag means they are already there, so a further scene does not
  // bring a second set.
  if (FindObjectWithTag(ManagersTag)) return;
  if (globalManagersPrefab) Instantiate(globalManagersPrefab);
  // This object only serves to bring the managers in, and goes once that is done.
  Object().Destroy();
}

}  // namespace Cars
