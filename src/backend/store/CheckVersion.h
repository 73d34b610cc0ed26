#pragma once

#include <stdexcept>

#include "backend/player/PlayerService.h"
#include "backend/store/ContentCatalogServiceConfig.h"
#include "core/storage/KeyValueStorage.h"

namespace VezodOdod::PlayerService {

class NeedUpdateException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Finds out whether the server still supports this build's content version.
class CheckVersion : public Owner {
 public:
  CheckVersion(PlayerService& playerService, ContentCatalogServiceConfig& config,
               KeyValueStorage storage)
      : _playerService(&playerService), _config(&config), _storage(std::move(storage)) {}

  // Asks the server, stores its answer, and then does `CheckVersionStatus`.
  Task<> InitAsync(CancellationToken = {}) {
    auto reply = co_await _playerService->CheckGameVersionAsync(_config->Version);
    SetIsDeprecated(reply.Payload().NeedUpdate);
    CheckVersionStatus();
  }

  // Throws `NeedUpdateException` if the last answer, of this run or an earlier one, says so.
  void CheckVersionStatus() const {
    if (!IsDeprecated()) return;
    throw NeedUpdateException(
        fmt::format("App version {} is deprecated, need update application", _config->Version));
  }

  bool IsDeprecated() const { return _storage.IsExists(Key) && _storage.Load<bool>(Key); }
  void SetIsDeprecated(bool deprecated) { _storage.Save(Key, deprecated); }

 private:
  static constexpr std::string_view Key = "isDeprecated";

  Ref<PlayerService> _playerService;
  Ref<ContentCatalogServiceConfig> _config;
  KeyValueStorage _storage;
};

}  // namespace VezodOdod::PlayerService
