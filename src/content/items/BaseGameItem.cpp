/*
 * Keeps a tile's buttons in step with its pack and decides what a tap does. The state is asked for
 * when the tile is enabled, on its first frame and after a deletion, and otherwise arrives by
 * signal; either way it passes through SetCurrentState to ShowState. A tap runs from OnClick to
 * AfterClick, which opens the game or asks for a download. Subclasses extend this through the
 * hooks that the final engine methods call after their own work.
 */
#include "content/items/BaseGameItem.h"

#include "content/packs/ContentPackDownloader.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/delivery/Downloads.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/screens/UIController.h"

namespace Common::ContentPackDownload {

void BaseGameItem::OnCreate() {
  // Buttons set in the fields take precedence. There may be none at all, so later uses check for
  // null.
  if (!buttons) buttons = GetComponent<GameItemButtons>();
  OnValidated();
  OnAwaken();
}

void BaseGameItem::OnEnable() {
  UpdateItemState();
  OnEnabled();
}

void BaseGameItem::OnFirstFrame() {
  Signals::Get<DeleteGameSignal>().AddListener(this, &BaseGameItem::UpdateItemState);
  Signals::Get<DownloadStateChangedSignal>().AddListener(this, &BaseGameItem::OnStateChanged);
  Signals::Get<UpdateDownloadSignal>().AddListener(this, &BaseGameItem::UpdateProgressBar);
  Signals::Get<CloseDiskSpaceAlert>().AddListener(this,
                                                  &BaseGameItem::HandleCloseDiscSpaceAlertScreen);
  // A change between OnEnable and the adding of the listeners would have gone unheard, so the
  // state is read again.
  UpdateItemState();
  OnStarted();
}

void BaseGameItem::UpdateItemState() {
  SetCurrentState(ContentPackDownloader::Instance()->GetItemState(game.Key()),
                  ContentPackDownloader::IsAssetDownloaded(game.Key()));
}

void BaseGameItem::OnStateChanged(const std::string& key, GameState state) {
  // The signal carries a key because every tile hears about every pack. A repeated state is
  // dropped, which saves redrawing the buttons.
  if (key != game.Key() || state == currentState) return;
  SetCurrentState(state, ContentPackDownloader::IsAssetDownloaded(key));
}

void BaseGameItem::SetCurrentState(GameState state, bool isDownloaded) {
  // Processing does not count as downloading here, although progress is still accepted in that
  // state.
  if (buttons) _isDownloading = state == GameState::IsLoading;
  ShowState(state, isDownloaded);
}

void BaseGameItem::ShowState(GameState state, bool isDownloaded) {
  currentState = state;
  if (!buttons) return;
  buttons->VisualizeGameState(state);
  buttons->IsDownloaded = isDownloaded;
  // Sent last, so that listeners find the buttons already up to date.
  Signals::Get<DownloadStateVisualizationUpdatedSignal>().Dispatch();
}

void BaseGameItem::HandleCloseDiscSpaceAlertScreen() {
  // Shows the last known state again, with the flag kept in the buttons, without asking the
  // downloader.
  if (buttons) SetCurrentState(currentState, buttons->IsDownloaded);
}

void BaseGameItem::UpdateProgressBar(const std::string& key, float fraction) {
  // Progress that arrives after the state has moved on, say to Complete, is ignored.
  bool isQueued = currentState == GameState::IsLoading || currentState == GameState::Processing;
  if (isQueued && buttons && key == game.Key()) buttons->UpdateProgressVisualizer(fraction);
}

void BaseGameItem::OnClick() {
  UIController::PlayClickSound();
  // Comes before the pack is looked up, so a subclass can react to the tap whichever way it then
  // goes.
  OnItemClicked();
  AfterClick();
}

void BaseGameItem::AfterClick() {
  if (ContentPackDownloader::IsAssetDownloaded(game.Key())) {
    // A game whose pack has gone from the device, or whose catalog names a newer one, is fetched
    // as its scene loads. Offline that cannot be: the downloader then shows the connection alert,
    // where the load would have fallen back to the menu without a word.
    if (Delivery::DownloadSize(game.Key()) == 0) return OnItemDownloaded();
    using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;
    auto checker = InternetChecker::Instance();
    // With no checker to ask, the game opens as if online.
    if (!checker) return OnItemDownloaded();
    return checker->CheckConnection({this, [this](bool online) {
                                       if (online) return OnItemDownloaded();
                                       Signals::Get<TryDownloadStartSignal>().Dispatch(game);
                                     }});
  }
  Signals::Get<TryDownloadStartSignal>().Dispatch(game);
  OnItemNotDownloaded();
}

void BaseGameItem::MarkDownloaded() const {
  // Every write saves the file.
  if (ContentPackDownloader::IsAssetDownloaded(game.Key())) return;
  UserPreferences::SetStatusOfContentPacks(game.Key(), true);
}

}  // namespace Common::ContentPackDownload
