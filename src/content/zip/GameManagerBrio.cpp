/*
 * Turns store data into the catalogue of zip books and announces it. Fresh data arrives with the
 * store-state signal; a failed refresh, or a connection check that finds the device offline, goes
 * through LoadData, which reads the store's present value instead. These paths meet in
 * OnComponentsInitialized, which parses the data, sets IsLoadData and then raises the event for
 * listeners. Once IsLoadData is set, LoadData does nothing, while a store-state signal can still
 * bring newer data.
 */
#include "content/zip/GameManagerBrio.h"

#include "backend/scope/RavoWrapper.h"
#include "backend/scope/ServerSignals.h"
#include "content/zip/BooksDownloadManager.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/device/KeyValueStore.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenSignals.h"

namespace Vezododod::ZoltGame {

using VelmoCore::Server::OnGetStoreStateSignal;
using VelmoCore::Server::OnStoreStateRefreshFailedSignal;
using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

void GameManagerBrio::OnCreate() {
  Instance = this;
  Object().KeepAcrossScenes();
  KeyValueStore::SetInt("can_scroll_to_new_content", 1);
}

void GameManagerBrio::OnEnable() {
  Signals::Get<OnGetStoreStateSignal>().AddListener(this, &GameManagerBrio::OnStoreState);
  Signals::Get<OnStoreStateRefreshFailedSignal>().AddListener(this, &GameManagerBrio::LoadData);
}

void GameManagerBrio::OnDisable() {
  Signals::Get<OnGetStoreStateSignal>().RemoveListenersOf(this);
  Signals::Get<OnStoreStateRefreshFailedSignal>().RemoveListenersOf(this);
}

void GameManagerBrio::Initialize() {
  if (IsLoadData) return;
  // Online, nothing is loaded here, and the catalogue is left to the store signals. The flag is
  // tested again in the answer, since a signal may have brought the catalogue in the meantime.
  InternetChecker::Instance()->CheckConnection({this, [this](bool online) {
                                                  if (!online && !IsLoadData) LoadData();
                                                }});
}

void GameManagerBrio::LoadData() {
  if (IsLoadData) return;
  std::optional<VezodOdod::PlayerService::StoreData> cached;
  if (auto store = StoreSource()) cached = store->StoreData().Value();
  OnComponentsInitialized(cached, false);
}

Ref<VezodOdod::PlayerService::IStoreData> GameManagerBrio::StoreSource() {
  if (_storeSource) return _storeSource;
  auto wrapper = VelmoCore::Server::RavoWrapper::Instance;
  return wrapper ? wrapper->StoreDataService() : nullptr;
}

void GameManagerBrio::OnComponentsInitialized(
    const std::optional<VezodOdod::PlayerService::StoreData>& storeData, bool isUpdate) {
  if (!storeData) {
    Log::Error("Fail loading game data!");
    if (UIController::Instance) {
      Signals::Get<ShowScreenSignal>().Dispatch(UIController::Instance->connectionPopupID.ID());
    }
    return;
  }
  SetData(Data::Parse(storeData, isUpdate));
  IsLoadData = true;
  OnLoadDataBrioInitialized();
}

void GameManagerBrio::SetData(std::shared_ptr<Data> data) {
  auto* queue = BooksDownloadManager::instance.Get();
  // The first catalogue is taken whatever the queue holds; a later one that meets a queued book is
  // dropped, not kept for afterwards.
  if (!_data || !queue || queue->BooksCountInQueue() < 1) _data = std::move(data);
}

}  // namespace Vezododod::ZoltGame
