// The cars game's look-ups in its own pack: a folder is the start of the keys of what it holds
// ("Cars2/Standart/" + a car's key), and a folder look-up takes every template under it. After
// every load it frees what nothing holds any more.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Cars {

class ResourcesManager : public Component {
 public:
  using Templates = std::vector<std::shared_ptr<Template>>;
  static constexpr int TrackPiecesCount = 10;

  // Each sets the key of what it found; none, and an error naming key and folder, when nothing is.
  static std::shared_ptr<Template> GetCarPrefab(std::string_view key);
  static Templates GetCarPrefabs();
  static std::shared_ptr<Template> GetHeroPrefab();
  static std::shared_ptr<Template> GetStickerPrefab(std::string_view type, std::string_view key);
  static std::shared_ptr<Template> GetUpgradePrefab(std::string_view type, std::string_view key);
  static std::shared_ptr<Template> GetWheelPrefab(std::string_view sceneName,
                                                  std::string_view wheelKey);
  static Templates GetTrackPieces();
  static std::shared_ptr<Template> GetTrackBackground(std::string_view trackName);
  static std::shared_ptr<Template> GetTrackFinish(std::string_view trackName);
  static Task<> GetTrackPieceAsync(int index, Callback<std::shared_ptr<Template>> onComplete);
  static Task<> GetTrackPiecesAsync(
      Callback<std::array<std::shared_ptr<Template>, TrackPiecesCount>> onComplete);
  static std::shared_ptr<Sprite> LoadSpriteFromResources(std::string_view path,
                                                         std::string_view key);
  // At the end of the frame, once what the load destroyed is gone.
  void UnloadUnusedAssets();

  // The folder of the car's garage type.
  static std::string GarageFolder(std::string_view root);

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  ENGINE_COMPONENT(ResourcesManager, Component);
};

// Makes the game's managers, once: in a scene where none stand yet, the template tagged
// "Managers" takes this object's place; where they stand, it does nothing.
class ManagersController : public Component {
 public:
  static constexpr std::string_view ManagersTag = "Managers";

 private:
  void OnCreate() override;

  std::shared_ptr<Template> globalManagersPrefab;

  ENGINE_COMPONENT(ManagersController, Component, Fields(globalManagersPrefab));
};

}  // namespace Cars
