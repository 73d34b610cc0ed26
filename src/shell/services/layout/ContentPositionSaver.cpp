/*
 * Remembers where a list stood when an item was tapped, and brings it back when the scene opens
 * again. Saving puts the x of the item and of the content into UserPreferences, with the entries'
 * positions if the content has a scroller; the first frame reads them back unless the child came
 * from the menu. Apart from that, OnScrollChange keeps the content within the limits for the
 * current screen type.
 */
#include "shell/services/layout/ContentPositionSaver.h"

#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Common {

using Cars2::_Utils::CurrentScreenType;

void ContentPositionSaver::SaveTransformContentsPosition(Ref<SceneObject> itemTransform) {
  UserPreferences::LastItemPositionInGame = itemTransform->Position().x;
  UserPreferences::LastScrollPositionInGame = _contentTransform->Object().Position().x;
  SaveContentScrollerPosition();
}

void ContentPositionSaver::SaveContentScrollerPosition() {
  auto scroller = _contentTransform->GetComponent<IContentScroller>();
  if (!scroller) return;
  // A fresh vector replaces the earlier one, so each index in it is an entry's id in this
  // scroller.
  std::vector<float>& saved = UserPreferences::Instance()->LastOffsetContentsPosition.emplace();
  for (int i = 0; i < scroller->ContentLength(); ++i)
    saved.push_back(scroller->GetPositionXById(i));
}

void ContentPositionSaver::OnScrollChange() {
  if (aspectRationClampers.empty()) return;
  const AspectRationClamper& limits = aspectRationClampers[_clamperId];
  // The chosen index stays as it was when no entry fits the screen, so the type is checked again
  // before the limits are used.
  if (limits.screenType != CurrentScreenType()) return;
  Vec2 position = _contentTransform->AnchoredPosition();
  // The right limit is the smaller number: with 0 on the left and -500 on the right, an x of -700
  // becomes -500 and 30 becomes 0.
  position.x = std::max(std::min(position.x, limits.clampLeftValue), limits.clampRightValue);
  _contentTransform->SetAnchoredPosition(position);
}

void ContentPositionSaver::OnFirstFrame() {
  UpdateCurrentAspectRationValues();
  // Read before the switch below sets it to 0, since the saved value is what gets restored.
  if (_scrollRect) _elastic = _scrollRect->Elasticity();

  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  bool followsMenu = scenes && scenes->PreviousSceneName == GlobalSceneManager::MenuSceneName;
  // The exchange stands first so that the flag is cleared even when followsMenu alone would
  // decide; it counts for one opening only.
  if (std::exchange(UserPreferences::Instance()->IsFromMainMenu, false) || followsMenu) return;

  SwitchEnabledScrollRect(false);
  SetPositionByX();
  SwitchEnabledScrollRect(true);
}

void ContentPositionSaver::UpdateCurrentAspectRationValues() {
  for (size_t i = 0; i < aspectRationClampers.size(); ++i) {
    // If several entries fit, the last one wins.
    if (aspectRationClampers[i].screenType == CurrentScreenType()) _clamperId = i;
  }
}

void ContentPositionSaver::SwitchEnabledScrollRect(bool enable) {
  if (!_scrollRect) return;
  _scrollRect->SetElasticity(enable ? _elastic : 0);
  _scrollRect->SetEnabled(enable);
}

// Brings the tapped item to x = 0, as far as the list's start allows.
void ContentPositionSaver::SetPositionByX() {
  Vec3 position = _contentTransform->Object().Position();
  // With the content saved at -300 and the item at 200, the content goes to -500, which moves the
  // item by -200 to 0.
  position.x = UserPreferences::LastScrollPositionInGame - UserPreferences::LastItemPositionInGame;
  _contentTransform->Object().SetPosition(position);

  Vec2 anchored = _contentTransform->AnchoredPosition();
  bool isPastStart = anchored.x > 0;
  if (isPastStart) _contentTransform->SetAnchoredPosition({0, anchored.y});
  // A list held at its start was not shifted by the item's x, so the scroller is told of a
  // distance of 0.
  SetContentScrollerPosition(isPastStart ? 0 : UserPreferences::LastItemPositionInGame);
}

void ContentPositionSaver::SetContentScrollerPosition(float changedDistance) {
  auto scroller = _contentTransform->GetComponent<IContentScroller>();
  const auto& saved = UserPreferences::Instance()->LastOffsetContentsPosition;
  if (!scroller || !saved) return;
  // What is saved may be another list's.
  int count = std::min<int>(saved->size(), scroller->ContentLength());
  for (int i = 0; i < count; ++i) scroller->SetContentPosition(i, (*saved)[i], changedDistance);
}

}  // namespace Common
