// The picture collections, and the names under which the game keeps the child's choices.
#pragma once

#include "kit/tasks/TaskData.h"

namespace Coloring {

// The key names that scene data may choose from.
class PrefsKeyData : public ConfigAsset {
 public:
  const std::vector<std::string>& PrefsKeys() const { return _prefsKeys; }

 private:
  std::vector<std::string> _prefsKeys;

  ENGINE_TYPE(PrefsKeyData, ConfigAsset, Fields((_prefsKeys, "PrefsKeys")));
};

// One of them; the key is always the name itself.
struct PrefsKeySelector {
  kit::Config<PrefsKeyData> prefsKeyData;
  std::string selectedPrefsKey;

  const std::string& SelectedKey() const { return selectedPrefsKey; }
  // Each must be among its data's keys, or preferences written by one side go unread by the other.
  void Check() const;

  ENGINE_RECORD(PrefsKeySelector, Fields(prefsKeyData, selectedPrefsKey));
};

// The stored integer; 0 for one outside [0, count), which is logged.
int StoredIndex(const PrefsKeySelector& key, size_t count);

// Starts the queue at the picture that the child chose, in the collection it chose.
class ColoringCollectionHolder : public tasks::TaskDataCollection {
 public:
  tasks::TaskList GetTasks() override;
  const std::vector<kit::Config<tasks::TaskDataCollection>>& TaskDataCollections() const {
    return _taskDataCollections;
  }
  const PrefsKeySelector& CollectionIdKey() const { return _collectionIDKey; }
  const PrefsKeySelector& PaintIdKey() const { return _paintIDKey; }

 private:
  void OnLoaded() override {
    _collectionIDKey.Check();
    _paintIDKey.Check();
  }

  PrefsKeySelector _collectionIDKey, _paintIDKey;
  std::vector<kit::Config<tasks::TaskDataCollection>> _taskDataCollections;

  ENGINE_TYPE(ColoringCollectionHolder, tasks::TaskDataCollection,
              Fields(_collectionIDKey, _paintIDKey, _taskDataCollections));
};

}  // namespace Coloring
