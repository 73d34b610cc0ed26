#pragma once

#include <string>
#include <vector>

#include "backend/player/PlayerService.h"
#include "backend/store/ContentCatalogServiceConfig.h"
#include "backend/store/IServicesError.h"
#include "core/storage/KeyValueStorage.h"
#include "engine/delivery/Catalogs.h"

namespace VezodOdod::PlayerService {

// Points the app at the content that the server has for this version. Call `Init` at once, and the
// two tasks in their order when the user is authorised; before `Init` they do nothing. A failure
// leaves the address and the catalogs as they were.
class ContentCatalogService : public DisposableWithCts {
 public:
  ContentCatalogService(PlayerService& playerService, ContentCatalogServiceConfig& config,
                        KeyValueStorage storage, IServicesError& errorPopup)
      : _playerService(&playerService),
        _config(&config),
        _storage(std::move(storage)),
        _errorPopup(errorPopup) {}

  // From here on packs are fetched from the last address known, also that of an earlier run.
  void Init();
  // Asks the server for the address.
  Task<> ChangeLinkAsync();
  // Puts the catalog at that address in place of the shipped one.
  Task<> UpdateCatalogAsync(CancellationToken cancellationToken = {});

  std::string ReplaceInternalId(const Delivery::Location& location) const;

  // For the caller to set when both tasks have succeeded.
  bool Initialized = false;

 private:
  Task<> FailForWantOfCatalog();

  Ref<PlayerService> _playerService;
  Ref<ContentCatalogServiceConfig> _config;
  KeyValueStorage _storage;
  IServicesError& _errorPopup;
  std::vector<std::string> _removableIds{Delivery::MainCatalogId};
  std::string _targetAddress;
  bool _active = false;
};

}  // namespace VezodOdod::PlayerService
