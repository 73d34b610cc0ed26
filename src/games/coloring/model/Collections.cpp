/*
 * Turns choices kept in the preferences into positions: a stored collection number picks the task
 * collection, and a stored picture number the place where its queue starts.
 */
#include "games/coloring/model/Collections.h"

#include "core/storage/AutoPrefs.h"

namespace Coloring {

void PrefsKeySelector::Check() const {
  // A selector without key data passes unchecked.
  if (prefsKeyData && !std::ranges::count(prefsKeyData->PrefsKeys(), selectedPrefsKey)) {
    throw std::invalid_argument(fmt::format("'{}' is none of the keys", selectedPrefsKey));
  }
}

int StoredIndex(const PrefsKeySelector& key, size_t count) {
  int stored = AutoPrefsProxy::Instance->GetPrefData<int>(key.SelectedKey());
  // With a count of 0 no stored value fits, and the 0 returned below is then no valid index
  // either.
  if (stored >= 0 && std::cmp_less(stored, count)) return stored;
  Log::Warning("[Coloring] '{}' holds {}, outside the {} there are; taking the first",
               key.SelectedKey(), stored, count);
  return 0;
}

tasks::TaskList ColoringCollectionHolder::GetTasks() {
  auto& collection =
      *_taskDataCollections.at(StoredIndex(_collectionIDKey, _taskDataCollections.size()));
  tasks::TaskList tasks = collection.GetTasks();
  int picture = StoredIndex(_paintIDKey, tasks.size());
  // Pictures before the choice are dropped, not moved to the end: choice 2 of 5 leaves pictures 2,
  // 3 and 4.
  tasks.erase(tasks.begin(), tasks.begin() + picture);
  return tasks;
}

}  // namespace Coloring
