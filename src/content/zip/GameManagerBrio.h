// Owns the catalogue of the books that come as zip packs. It is built from the server's fresh
// catalogue, or, offline or when the server could not be asked, from the one the device has.
#pragma once

#include "backend/store/StoreDataService.h"
#include "content/zip/BookData.h"
#include "engine/Engine.h"

namespace Vezododod::ZoltGame {

class GameManagerBrio : public Component {
 public:
  static inline Ref<GameManagerBrio> Instance;

  // Once, from the start scene.
  void Initialize();
  void LoadData();
  void OnComponentsInitialized(const std::optional<VezodOdod::PlayerService::StoreData>& storeData,
                               bool isUpdate);

  // The store whose catalogue the device has: the backend's, unless another is set.
  static Ref<VezodOdod::PlayerService::IStoreData> StoreSource();
  static void SetStoreSource(Ref<VezodOdod::PlayerService::IStoreData> store) {
    _storeSource = store;
  }

  const std::shared_ptr<Data>& GetData() const { return _data; }
  // Kept while a book is in the download queue, since its records are in use.
  void SetData(std::shared_ptr<Data> data);
  bool IsLoadData = false;
  Event<> OnLoadDataBrioInitialized;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStoreState(const std::optional<VezodOdod::PlayerService::StoreData>& data) {
    OnComponentsInitialized(data, true);
  }

  std::shared_ptr<Data> _data;
  static inline Ref<VezodOdod::PlayerService::IStoreData> _storeSource;

  ENGINE_COMPONENT(GameManagerBrio, Component, Operations(Initialize));
};

}  // namespace Vezododod::ZoltGame
