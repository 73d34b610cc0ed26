#include "backend/store/StoreDataService.h"

namespace VezodOdod::PlayerService {
namespace {

constexpr std::string_view CacheKey = "last_store_data";

}  // namespace

void StoreDataService::Init() {
  std::optional<Models::StoreData> cached = Cached();
  _storeData.Set(cached ? std::move(cached) : _defaultStoreData->Data());
}

Task<> StoreDataService::UpdateData() {
  Models::StoreData data = (co_await _playerService->GetStoreDataAsync()).Payload();
  _storeData.Set(data);
  _storage.Save(CacheKey, data);
}

// A damaged copy must not fail the start, or the refresh that replaces it would never come.
std::optional<StoreData> StoreDataService::Cached() const try {
  if (!_storage.IsExists(CacheKey)) return std::nullopt;
  return _storage.Load<std::optional<Models::StoreData>>(CacheKey);
} catch (const DecodeError& error) {
  Log::Warning("[StoreDataService] {}", error.what());
  return std::nullopt;
}

}  // namespace VezodOdod::PlayerService
