/*
 * Waits for the store's catalogue after an app update signal, then merges the built-in projects
 * into it if the device is offline. Only the project list is replaced; the rest of the current
 * data goes back as it was.
 */
#include "shell/books/shelves/MergeStoreData.h"

#include "content/zip/GameManagerBrio.h"
#include "core/connectivity/InternetChecker.h"
#include "core/signals/AppSignals.h"

namespace Common {

using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

void MergeStoreData::OnCreate() {
  Signals::Get<AppUpdateSignal>().AddListener(this, &MergeStoreData::OnAppUpdate);
}

void MergeStoreData::OnDestroy() { Signals::Get<AppUpdateSignal>().RemoveListenersOf(this); }

void MergeStoreData::OnAppUpdate() { StartRoutine(ConvertWhenStarted()); }

Task<> MergeStoreData::ConvertWhenStarted() {
  co_await Until([] {
    auto store = Vezododod::ZoltGame::GameManagerBrio::StoreSource();
    return store && store->StoreData().Value().has_value();
  });
  Convert();
}

void MergeStoreData::Convert() {
  // Checked after the wait, so the connection counts as it is when the catalogue is ready, not
  // when the signal came.
  if (InternetChecker::Instance()->IsInternetAvailable()) return;
  Log::Info("Merge Data");
  auto store = Vezododod::ZoltGame::GameManagerBrio::StoreSource();
  if (!store || !_defaultStoreData) return;
  std::optional<VezodOdod::PlayerService::StoreData> builtIn = _defaultStoreData->Data();
  std::optional<VezodOdod::PlayerService::StoreData> current = store->StoreData().Value();
  if (!builtIn || !current) return;
  // Current projects 1, 2 and built-in 2, 3 give 1, 2, 3, with the current record for 2. Repeated
  // ids leave the store untouched.
  if (auto projects = Merge(current->Projects, builtIn->Projects)) {
    current->Projects = std::move(*projects);
    store->StoreData().Set(std::move(current));
  }
}

}  // namespace Common
