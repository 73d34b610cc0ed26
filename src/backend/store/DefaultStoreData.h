#pragma once

#include <optional>
#include <string>

#include "backend/store/StoreData.h"

namespace VezodOdod::PlayerServiceData {

// The store's catalogue as it was when the app was built.
class DefaultStoreData : public ConfigAsset {
 public:
  explicit DefaultStoreData(std::string json = {}) : _storeData(std::move(json)) {}

  // Parsed anew on each call; none for an empty text. Throws `DecodeError`.
  std::optional<PlayerService::StoreData> Data() const {
    if (Trim(_storeData).empty()) return std::nullopt;
    return FromJson<std::optional<PlayerService::StoreData>>(Json::Parse(_storeData));
  }

 private:
  std::string _storeData;

  ENGINE_TYPE(DefaultStoreData, ConfigAsset, Fields(_storeData));
};

}  // namespace VezodOdod::PlayerServiceData
