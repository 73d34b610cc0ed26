/*
 * Supplies the link to the app's store page from local storage that is refreshed from the server.
 * With a connection, AppUrl fetches the custom data named "AppLink", saves the link and reads it
 * back; without one it goes straight to the saved value. Both ways end in the same read, so the
 * answer is what the storage holds.
 */
#pragma once

#include <string>

#include "backend/player/PlayerService.h"
#include "core/connectivity/InternetChecker.h"
#include "core/storage/KeyValueStorage.h"

namespace VezodOdod::PlayerService {

struct StoreAppLinkData {
  std::string AppleLink, GoogleLink;

  ENGINE_RECORD(StoreAppLinkData, Fields(AppleLink, GoogleLink));
};

class IStoreAppLink {
 public:
  virtual ~IStoreAppLink() = default;

  // The address of the app's own store page. Offline it is the last one known, or empty.
  virtual Task<std::string> AppUrl() = 0;
};

class StoreAppLinkService final : public Owner, public IStoreAppLink {
 public:
  explicit StoreAppLinkService(PlayerService& playerService) : _playerService(&playerService) {}

  Task<std::string> AppUrl() override {
    if (co_await _checker.CheckConnectionAsync()) {
      auto reply = co_await _playerService->GetCustomDataAsync<StoreAppLinkData>("AppLink");
      std::optional<StoreAppLinkData> links = reply.Payload().Json;
      // Leaves before anything is saved, so a reply without the data keeps the earlier link for
      // the next call.
      if (!links) throw DecodeError("The server has no store link");
      SetAppLink(links->GoogleLink);
    }
    co_return AppLink();
  }

  std::string AppLink() const { return _storage.Load<std::string>(Key); }
  void SetAppLink(const std::string& link) { _storage.Save(Key, link); }

 private:
  static constexpr std::string_view Key = "IsAppUrlSaved";

  Ref<PlayerService> _playerService;
  VelmoCore::Utils::InternetConnection::InternetChecker _checker;
  KeyValueStorage _storage{"linkService"};
};

}  // namespace VezodOdod::PlayerService
