/*
 * Turns a folder and a name into an asset name such as "Stickers/sticker_3" and asks Assets for
 * it. A miss comes back as an empty pointer, or is left out of a list, so callers must test what
 * they get. Sprites and textures go through one helper that logs an error, while the template
 * loaders report through NDebug. No state is kept here between calls.
 */
#include "shell/stickers/ResourcesManager.h"

#include "core/extensions/NDebug.h"
#include "engine/assets/Assets.h"

namespace BrioGame {

namespace {

std::string PathOf(std::string_view path, std::string_view key) {
  return fmt::format("{}/{}", path, key);
}

template <class T>
std::shared_ptr<T> LoadOrComplain(std::string_view path, std::string_view key) {
  auto asset = Assets::TryLoad<T>(PathOf(path, key));
  if (!asset) Log::Error("Can't find sprite with key={} in Resources/{} folder", key, path);
  return asset;
}

}  // namespace

std::shared_ptr<Sprite> ResourcesManager::GetStickerByIndex(int index) {
  return LoadSpriteFromResources(StickersFolder, fmt::format("sticker_{}", index));
}

std::shared_ptr<Sprite> ResourcesManager::GetStickerByKey(std::string_view key) {
  return LoadSpriteFromResources(StickersFolder, key);
}

std::shared_ptr<Sprite> ResourcesManager::LoadSpriteFromResources(std::string_view path,
                                                                  std::string_view key) {
  return LoadOrComplain<Sprite>(path, key);
}

std::shared_ptr<Texture> ResourcesManager::LoadTexture2DFromResources(std::string_view path,
                                                                      std::string_view key) {
  return LoadOrComplain<Texture>(path, key);
}

std::shared_ptr<Template> ResourcesManager::LoadTemplateFromResources(std::string_view path,
                                                                      std::string_view key) {
  auto found = Assets::TryLoad<Template>(PathOf(path, key));
  if (!found) NDebug::Log(fmt::format("No template {} in {}", key, path));
  return found;
}

std::vector<std::shared_ptr<Template>> ResourcesManager::LoadTemplatesFromResources(
    std::string_view path) {
  std::vector<std::shared_ptr<Template>> found;
  // The slash belongs to the prefix, so that folder "a/b" does not pick up names from "a/bc".
  // Names in folders deeper below "a/b" do match.
  std::string prefix = fmt::format("{}/", path);
  for (const auto& pack : Assets::Packs()) {
    auto entries = pack->entries.find(std::string(Template::Kind));
    if (entries == pack->entries.end()) continue;
    for (const std::string& name : entries->second) {
      if (!name.starts_with(prefix)) continue;
      // An entry that is listed but does not load is skipped, so the result holds no empty
      // pointers.
      if (auto each = Assets::TryLoad<Template>(name)) found.push_back(std::move(each));
    }
  }
  if (found.empty()) NDebug::Log(fmt::format("No templates in {}", path));
  return found;
}

Task<> ResourcesManager::GetStickerAsyncByIndex(int index,
                                                Callback<std::shared_ptr<Texture>> onComplete) {
  co_await EndOfFrame();
  // Loads directly instead of through LoadOrComplain, so a miss is not logged and shows only as an
  // empty texture in the callback.
  auto texture = Assets::TryLoad<Texture>(fmt::format("{}/sticker_{}", StickersFolder, index));
  if (onComplete) onComplete(texture);
}

}  // namespace BrioGame
