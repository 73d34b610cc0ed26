// Freeing space: the trash switches the parents' list of downloads into a delete mode that shows
// only what is downloaded, each row with a toggle; a warning screen confirms the deletions that the
// toggles have scheduled, and any other way out deletes nothing.
#pragma once

#include "analytics/GamesType.h"
#include "content/items/GameItemButtons.h"
#include "engine/animation/Animation.h"
#include "ui/screens/ScreenConfiguration.h"
#include "ui/widgets/ShellSignals.h"

namespace Common::DeleteButtonComponents {

using namespace Messaging;

// A delete toggle of a row.
class BaseSettingDeleteButton : public Component {
 public:
  // Alternates between `Selected` and `UnSelected`, and is the one place that turns the flag to
  // true.
  void OnClickButton();
  // This and `UnSelected` move the mark and call the hook, but leave `IsSelected` as it was.
  void Selected();
  void UnSelected();
  bool IsSelected() const { return _isSelected; }

 protected:
  // A subclass that schedules work in `OnSelected` has to withdraw it in `OnUnSelected`, or the
  // deletion would still run for a row that is no longer marked.
  virtual void OnSelected() {}
  virtual void OnUnSelected() {}

 private:
  void OnEnable() override;
  // Hides the marks only; the flag goes back to false at the next enable.
  void OnDisable() override { ShowMark(false); }
  void ShowMark(bool shown);

  Ref<SceneObject> SelectedMark, _selectedPanel;
  bool _isSelected = false;

  ENGINE_COMPONENT(BaseSettingDeleteButton, Component, Fields(SelectedMark, _selectedPanel),
                   Operations(OnClickButton, Selected, UnSelected));
};

// Deletes a pack: its files go, and every tile of it offers the download again.
class ContentCacheClearer : public BaseSettingDeleteButton {
 public:
  // Static, so that a scheduled closure can call it with copied values and without the row.
  static void ClearCacheByKey(const std::string& key, GamesType gamesType);

 protected:
  void OnSelected() override;
  void OnUnSelected() override;

 private:
  void ClearCache() { ClearCacheByKey(_labelReference, _gamesType); }

  // Serves as the pack's key: its value is what `ClearCacheByKey` receives.
  ContentPackDownload::ContentLabel _labelReference;
  GamesType _gamesType{};

  ENGINE_COMPONENT(ContentCacheClearer, BaseSettingDeleteButton,
                   Fields(_labelReference, _gamesType));
};

// Raises the cancel signal for a scene control. The trash button and the controller each react to
// it on their own, so the control needs no reference to either.
class DeleteCancelSignalProxy : public Component {
 public:
  void OnCallDeleteCancelSignal() { Signals::Get<DeleteCancelSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(DeleteCancelSignalProxy, Component, Operations(OnCallDeleteCancelSignal));
};

// The warning screen's confirm control.
class DeleteConfirmSignalProxy : public Component {
 public:
  void OnCallDeleteConfirmSignal() { Signals::Get<DeleteConfirmSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(DeleteConfirmSignalProxy, Component, Operations(OnCallDeleteConfirmSignal));
};

// Tells whether a row has something to delete, and hands out the two panels that
// `DownloadedContentHolder` switches between. It changes nothing itself.
class SettingsDownloadedContentChecker : public Component {
 public:
  bool IsDownloadedContent() const;
  Ref<SceneObject> GetDownloadViewPanel() const { return DownloadViewPanel; }
  Ref<SceneObject> GetDeleteViewPanel() const { return DeleteViewPanel; }

 private:
  // False keeps the row out of delete mode whatever its button reports.
  bool _isDownloadableContent = true;
  Ref<ContentPackDownload::GameItemButtons> settingsGameViewButton;
  Ref<SceneObject> DownloadViewPanel, DeleteViewPanel;

  ENGINE_COMPONENT(SettingsDownloadedContentChecker, Component,
                   Fields(_isDownloadableContent, settingsGameViewButton, DownloadViewPanel,
                          DeleteViewPanel));
};

// Switches the list between all rows and the deletable ones. While the deletable ones are shown it
// follows download updates, so a row whose pack is gone disappears without another call; going
// back to all rows ends that.
class DownloadedContentHolder : public Component {
 public:
  void SwitchOnDownloadedContents();
  void SwitchOnAllContents();

 private:
  void OnDestroy() override;
  static void SetActiveToViewPanels(const SettingsDownloadedContentChecker& row, bool deletable);

  // Null entries are skipped, so a gap in the list does no harm to the other rows.
  std::vector<Ref<SettingsDownloadedContentChecker>> _settingsGameDownloadContents;
  Ref<SceneObject> _emptyTextObejct;

  ENGINE_COMPONENT(DownloadedContentHolder, Component,
                   Fields(_settingsGameDownloadContents, _emptyTextObejct),
                   Operations(SwitchOnDownloadedContents, SwitchOnAllContents));
};

// Leads through the two steps of deleting: the first operation enters delete mode, the second
// opens the warning screen if something is scheduled. The cancel and back buttons swap places, one
// shown in delete mode and the other outside it.
class TrashButton : public Component {
 public:
  void OnCallActivateButton();
  void OnCallDeleteScreen();
  void OnCallDisableButton();

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Names of animations that `_buttonAnimator` plays on entering and on leaving delete mode.
  std::string _activeAnimationName = "Active", _disableAnimationName = "Disabled";
  Ref<Animation> _buttonAnimator;
  Ref<SceneObject> _deleteCancelButton, _backButton;
  VelmoCore::UI::ScreenInternalID _deleteScreenInternalID;

  ENGINE_COMPONENT(TrashButton, Component,
                   Fields(_activeAnimationName, _disableAnimationName, _buttonAnimator,
                          _deleteCancelButton, _backButton, _deleteScreenInternalID),
                   Operations(OnCallActivateButton, OnCallDeleteScreen, OnCallDisableButton));
};

// Owns the schedule of deletions and decides its fate: run on confirm, dropped on cancel. It
// answers signals only while enabled, and the trash button is shown for just that time.
class TrashButtonViewController : public Component {
 public:
  using Deletion = std::pair<Ref<BaseSettingDeleteButton>, std::function<void()>>;

  // The deletions of the selected toggles, in the order they were selected.
  static void Schedule(Ref<BaseSettingDeleteButton> toggle, std::function<void()> deletion);
  // Withdraws at most one entry, and does nothing for a toggle that has none.
  static void Unschedule(const BaseSettingDeleteButton& toggle);
  static bool IsEmptySchedule() { return DeleteContentsHandle.empty(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnConfirmedDeleteContents();
  void OnDeleteCanceled();
  void OnActiveTrashButton();

  // Static, so toggles reach it without a reference to a controller; this also makes it one list
  // for all controllers. The first of each pair serves to find an entry again, the second does the
  // deleting.
  static inline std::vector<Deletion> DeleteContentsHandle;

  Ref<TrashButton> _trashButton;
  Ref<DownloadedContentHolder> _downloadedContentHolder;

  ENGINE_COMPONENT(TrashButtonViewController, Component,
                   Fields(_trashButton, _downloadedContentHolder));
};

}  // namespace Common::DeleteButtonComponents
