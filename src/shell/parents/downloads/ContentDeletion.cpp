/*
 * Runs the delete mode of the downloads list, from the tap on the trash to the clearing of files.
 * `TrashButton` announces the mode by signal, and `TrashButtonViewController` answers by emptying
 * the shared schedule and having `DownloadedContentHolder` show just the deletable rows. Toggles
 * then add or withdraw closures in that schedule. The confirm signal runs them and the cancel
 * signal drops them; either one brings the full list and the normal buttons back.
 */
#include "shell/parents/downloads/ContentDeletion.h"

#include "content/packs/ContentPackDownloader.h"
#include "engine/delivery/Downloads.h"
#include "shell/services/preferences/UserPreferences.h"
#include "ui/screens/ScreenSignals.h"

namespace Common::DeleteButtonComponents {

using ContentPackDownload::DeleteGameSignal;
using ContentPackDownload::DownloadStateVisualizationUpdatedSignal;

void BaseSettingDeleteButton::OnEnable() {
  // Resets the toggle without calling `OnUnSelected`, so the schedule is not touched here; the
  // controller empties it when delete mode starts or ends.
  _isSelected = false;
  ShowMark(false);
}

void BaseSettingDeleteButton::ShowMark(bool shown) {
  if (SelectedMark) SelectedMark->SetActive(shown);
  if (_selectedPanel) _selectedPanel->SetActive(shown);
}

void BaseSettingDeleteButton::OnClickButton() {
  // The hooks run before the flag flips, so inside `OnSelected` the method `IsSelected` still
  // returns false on a first tap.
  _isSelected ? UnSelected() : Selected();
  _isSelected = !_isSelected;
}

void BaseSettingDeleteButton::Selected() {
  ShowMark(true);
  OnSelected();
}

void BaseSettingDeleteButton::UnSelected() {
  ShowMark(false);
  OnUnSelected();
}

void ContentCacheClearer::OnSelected() {
  // Key and game are copied into the closure, so the deletion does not need this component when it
  // finally runs.
  TrashButtonViewController::Schedule(
      Ref(this), [key = _labelReference, game = _gamesType] { ClearCacheByKey(key, game); });
}

void ContentCacheClearer::OnUnSelected() { TrashButtonViewController::Unschedule(*this); }

// Files go first, then the records that call the pack downloaded, and the signal comes last so
// that its listeners find the new state already in place.
void ContentCacheClearer::ClearCacheByKey(const std::string& key, GamesType gamesType) {
  Delivery::ClearCache(key, ContentPackDownload::ContentPackDownloader::KeysKeptBesides(key));
  UserPreferences::SetStatusOfContentPacks(key, false);
  ContentPackDownload::ContentPackDownloader::ForgetSharedPacks(key);
  UserPreferences::Instance()->SetIsDownloadCurrentGame(std::string(EnumName(gamesType)), false);
  Signals::Get<DeleteGameSignal>().Dispatch();
  Log::Info("[ContentCacheClearer] Clear Cache {}", key);
}

bool SettingsDownloadedContentChecker::IsDownloadedContent() const {
  // A row without a button counts as not downloaded, and so is hidden in delete mode.
  return _isDownloadableContent && settingsGameViewButton && settingsGameViewButton->IsDownloaded;
}

void DownloadedContentHolder::SwitchOnDownloadedContents() {
  auto& updated = Signals::Get<DownloadStateVisualizationUpdatedSignal>();
  // This method is its own listener, so it runs again on each update. Removing before adding keeps
  // a single subscription however often it is called.
  updated.RemoveListener(this, &DownloadedContentHolder::SwitchOnDownloadedContents);
  updated.AddListener(this, &DownloadedContentHolder::SwitchOnDownloadedContents);
  bool any = false;
  for (const Ref<SettingsDownloadedContentChecker>& row : _settingsGameDownloadContents) {
    if (!row) continue;
    bool deletable = row->IsDownloadedContent();
    any = any || deletable;
    row->Object().SetActive(deletable);
    SetActiveToViewPanels(*row, deletable);
  }
  // The empty text appears when no row is deletable, which includes a list with no rows at all.
  if (_emptyTextObejct) _emptyTextObejct->SetActive(!any);
}

void DownloadedContentHolder::SwitchOnAllContents() {
  // Must stop listening here, or the next download update would hide rows again after delete mode
  // has ended.
  Signals::Get<DownloadStateVisualizationUpdatedSignal>().RemoveListener(
      this, &DownloadedContentHolder::SwitchOnDownloadedContents);
  for (const Ref<SettingsDownloadedContentChecker>& row : _settingsGameDownloadContents) {
    if (!row) continue;
    row->Object().SetActive(true);
    SetActiveToViewPanels(*row, false);
  }
  if (_emptyTextObejct) _emptyTextObejct->SetActive(false);
}

// The subscription is not tied to being enabled, so it has to be dropped here at the latest;
// otherwise the signal would keep a listener on a destroyed holder.
void DownloadedContentHolder::OnDestroy() {
  Signals::Get<DownloadStateVisualizationUpdatedSignal>().RemoveListener(
      this, &DownloadedContentHolder::SwitchOnDownloadedContents);
}

void DownloadedContentHolder::SetActiveToViewPanels(const SettingsDownloadedContentChecker& row,
                                                    bool deletable) {
  // The two panels are opposites: a row shows its delete panel or its download panel, not both.
  if (Ref<SceneObject> panel = row.GetDeleteViewPanel()) panel->SetActive(deletable);
  if (Ref<SceneObject> panel = row.GetDownloadViewPanel()) panel->SetActive(!deletable);
}

void TrashButton::OnEnable() {
  // Confirming and cancelling look the same to the button, so one handler serves both signals.
  Signals::Get<DeleteConfirmSignal>().AddListener(this, &TrashButton::OnCallDisableButton);
  Signals::Get<DeleteCancelSignal>().AddListener(this, &TrashButton::OnCallDisableButton);
}

void TrashButton::OnDisable() {
  Signals::Get<DeleteConfirmSignal>().RemoveListener(this, &TrashButton::OnCallDisableButton);
  Signals::Get<DeleteCancelSignal>().RemoveListener(this, &TrashButton::OnCallDisableButton);
}

void TrashButton::OnCallActivateButton() {
  if (_buttonAnimator) _buttonAnimator->Play(_activeAnimationName);
  if (_deleteCancelButton) _deleteCancelButton->SetActive(true);
  if (_backButton) _backButton->SetActive(false);
  Signals::Get<ActiveDeleteTrashButtonSignal>().Dispatch();
}

void TrashButton::OnCallDeleteScreen() {
  // With nothing selected there is nothing to confirm: the warning screen stays closed and delete
  // mode goes on.
  if (TrashButtonViewController::IsEmptySchedule()) return;
  Signals::Get<ShowScreenSignal>().Dispatch(_deleteScreenInternalID.ID());
}

// Restores just the buttons. The rows are restored by the controller, which listens to the same
// two signals.
void TrashButton::OnCallDisableButton() {
  if (_buttonAnimator) _buttonAnimator->Play(_disableAnimationName);
  if (_deleteCancelButton) _deleteCancelButton->SetActive(false);
  if (_backButton) _backButton->SetActive(true);
}

void TrashButtonViewController::Schedule(Ref<BaseSettingDeleteButton> toggle,
                                         std::function<void()> deletion) {
  DeleteContentsHandle.emplace_back(toggle, std::move(deletion));
}

void TrashButtonViewController::Unschedule(const BaseSettingDeleteButton& toggle) {
  // Searches from the end, so the latest entry of the toggle goes and an earlier one would stay.
  // `std::next(last).base()` turns the reverse iterator into a forward one on the same element:
  // with entries A, B, A, the match for A is at index 2 and the erased position is begin + 2.
  // Plain `last.base()` would point one past it.
  auto last = std::find_if(DeleteContentsHandle.rbegin(), DeleteContentsHandle.rend(),
                           [&](const Deletion& each) { return each.first.Get() == &toggle; });
  if (last != DeleteContentsHandle.rend()) DeleteContentsHandle.erase(std::next(last).base());
}

void TrashButtonViewController::OnEnable() {
  Signals::Get<DeleteConfirmSignal>().AddListener(
      this, &TrashButtonViewController::OnConfirmedDeleteContents);
  Signals::Get<DeleteCancelSignal>().AddListener(this,
                                                 &TrashButtonViewController::OnDeleteCanceled);
  Signals::Get<ActiveDeleteTrashButtonSignal>().AddListener(
      this, &TrashButtonViewController::OnActiveTrashButton);
  if (_trashButton) _trashButton->Object().SetActive(true);
  // The schedule is static and outlives the controller, so leftovers from an earlier visit must go
  // before a confirmation could run them.
  DeleteContentsHandle.clear();
}

void TrashButtonViewController::OnDisable() {
  Signals::Get<DeleteConfirmSignal>().RemoveListenersOf(this);
  Signals::Get<DeleteCancelSignal>().RemoveListenersOf(this);
  Signals::Get<ActiveDeleteTrashButtonSignal>().RemoveListenersOf(this);
  if (_trashButton) _trashButton->Object().SetActive(false);
}

void TrashButtonViewController::OnActiveTrashButton() {
  DeleteContentsHandle.clear();
  if (_downloadedContentHolder) _downloadedContentHolder->SwitchOnDownloadedContents();
}

void TrashButtonViewController::OnConfirmedDeleteContents() {
  // Takes the whole list out before running it. The deletions dispatch signals, and a listener
  // that changed the schedule would otherwise invalidate the loop's iterators.
  std::vector<Deletion> deletions = std::exchange(DeleteContentsHandle, {});
  for (const Deletion& deletion : deletions) deletion.second();
  if (_downloadedContentHolder) _downloadedContentHolder->SwitchOnAllContents();
}

void TrashButtonViewController::OnDeleteCanceled() {
  DeleteContentsHandle.clear();
  if (_downloadedContentHolder) _downloadedContentHolder->SwitchOnAllContents();
}

}  // namespace Common::DeleteButtonComponents
