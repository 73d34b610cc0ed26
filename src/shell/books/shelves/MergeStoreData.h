// After an update started offline, adds to the store's catalogue the projects that the built-in
// catalogue has and the cached one lacks, so that new books show before the server is asked.
#pragma once

#include "backend/store/DefaultStoreData.h"
#include "engine/Engine.h"

namespace Common {

class MergeStoreData : public Component {
 public:
  // Current records win; new ones are appended in their order. None when ids repeat in either.
  template <class T>
  static std::optional<std::vector<T>> Merge(const std::vector<T>& currentData,
                                             const std::vector<T>& newData) {
    std::set<int64_t> current, fresh;
    for (const T& record : currentData) {
      if (!current.insert(record.ID).second) return std::nullopt;
    }
    for (const T& record : newData) {
      if (!fresh.insert(record.ID).second) return std::nullopt;
    }
    std::vector<T> merged = currentData;
    for (const T& record : newData) {
      if (!current.contains(record.ID)) merged.push_back(record);
    }
    return merged;
  }

  void Convert();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnAppUpdate();
  // The store's catalogue is there only once its service has started.
  Task<> ConvertWhenStarted();

  std::shared_ptr<VezodOdod::PlayerServiceData::DefaultStoreData> _defaultStoreData;

  ENGINE_COMPONENT(MergeStoreData, Component, Fields(_defaultStoreData), Operations(Convert));
};

}  // namespace Common
