#pragma once

#include <optional>

#include "backend/player/PlayerService.h"
#include "backend/store/DefaultStoreData.h"
#include "core/storage/KeyValueStorage.h"

namespace VezodOdod::PlayerService {

// The store's catalogue, as the rest of the app sees it.
class IStoreData {
 public:
  virtual ~IStoreData() = default;

  // Read it and listen to it; only the service sets it. None until the service has started.
  virtual Observable<std::optional<Models::StoreData>>& StoreData() = 0;
  // Asks the server. A failure leaves the value and its cached copy as they were.
  virtual Task<> UpdateData() = 0;
};

class StoreDataService final : public Owner, public IStoreData {
 public:
  StoreDataService(PlayerService& playerService, KeyValueStorage storage,
                   PlayerServiceData::DefaultStoreData& defaultStoreData)
      : _playerService(&playerService),
        _storage(std::move(storage)),
        _defaultStoreData(&defaultStoreData) {}

  // Publishes the cached catalogue, or else the built-in one.
  void Init();

  Observable<std::optional<Models::StoreData>>& StoreData() override { return _storeData; }
  Task<> UpdateData() override;

 private:
  std::optional<Models::StoreData> Cached() const;

  Ref<PlayerService> _playerService;
  KeyValueStorage _storage;
  Ref<PlayerServiceData::DefaultStoreData> _defaultStoreData;
  Observable<std::optional<Models::StoreData>> _storeData;
};

}  // namespace VezodOdod::PlayerService
