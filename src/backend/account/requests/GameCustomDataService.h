#pragma once

#include <optional>
#include <string>

#include "backend/account/requests/RavoRequests.h"
#include "core/connectivity/InternetChecker.h"

namespace VezodOdod::Ravo {

using VelmoCore::Utils::InternetConnection::InternetChecker;

// Settings that the maker keeps on the server. Ask at any time: a read waits, however long it
// takes, for the backend's start-up and for a connection. Nothing is cached.
class GameCustomDataService : public Owner {
 public:
  GameCustomDataService(RavoRequests& requests, InternetChecker& checker)
      : _requests(&requests), _checker(&checker) {}

  // For the backend scope: lets the reads go ahead.
  void RavoInitialized() { _initialized = true; }

  // Never fails: an error is logged as a warning, and gives none.
  template <class T>
  Task<std::optional<T>> GetCustomDataAsync(std::string dataKey) {
    co_await UntilReady();
    try {
      co_return (co_await _requests->GetCustomDataAsync<T>(dataKey)).Payload().Json;
    } catch (const std::exception& error) {
      Log::Warning("[GameCustomDataService] {}", Trim(error.what()));
      co_return std::nullopt;
    }
  }

  // Fails when the request does.
  template <class T>
  Task<T> GetMoreAppsData(int projectID, std::string locale, std::string platform, int apiVersion) {
    co_await UntilReady();
    co_return (co_await _requests->GetMoreAppsData<T>(projectID, locale, platform, apiVersion))
        .Payload();
  }

 private:
  Task<> UntilReady() {
    co_await Until([this] { return _initialized; });
    co_await _checker->AwaitConnectionAsync();
  }

  Ref<RavoRequests> _requests;
  Ref<InternetChecker> _checker;
  bool _initialized = false;
};

}  // namespace VezodOdod::Ravo
