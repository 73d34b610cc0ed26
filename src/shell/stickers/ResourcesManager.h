// Loaders of sticker pictures and templates from the app's own packs, by folder and name.
//
//   auto sticker = BrioGame::ResourcesManager::GetStickerByIndex(3);   // "Stickers/sticker_3"
#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace BrioGame {

class ResourcesManager {
 public:
  static constexpr std::string_view StickersFolder = "Stickers";

  // None, and an error in the log, where the pack has no such picture.
  static std::shared_ptr<Sprite> GetStickerByIndex(int index);
  static std::shared_ptr<Sprite> GetStickerByKey(std::string_view key);
  static std::shared_ptr<Sprite> LoadSpriteFromResources(std::string_view path,
                                                         std::string_view key);
  static std::shared_ptr<Texture> LoadTexture2DFromResources(std::string_view path,
                                                             std::string_view key);
  // None where there is none, quietly.
  static std::shared_ptr<Template> LoadTemplateFromResources(std::string_view path,
                                                             std::string_view key);
  static std::vector<std::shared_ptr<Template>> LoadTemplatesFromResources(std::string_view path);
  // Waits for the end of the frame, then hands `onComplete` the texture, or none.
  static Task<> GetStickerAsyncByIndex(int index, Callback<std::shared_ptr<Texture>> onComplete);
};

}  // namespace BrioGame
