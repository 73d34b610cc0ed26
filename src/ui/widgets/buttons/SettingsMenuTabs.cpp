/*
 * Switches tabs by telling each one which type was chosen and letting it work out whether it has
 * to change. A tab that opens shows its body and slides it in from the right, while one that
 * closes is just hidden.
 */
#include "ui/widgets/buttons/SettingsMenuTabs.h"

#include "core/extensions/Extensions.h"

namespace {

constexpr float SlideDistance = 100, SlideSeconds = 0.3f;

}  // namespace

void SettingsMenuTabs::OnFirstFrame() {
  for (Tabs& tab : _tabs) tab.defaultPositionY = tab.scrollContent->Object().LocalPosition().y;
}

void SettingsMenuTabs::SelectTab(int index) {
  for (int place = 0; Tabs & tab : _tabs) {
    tab.SetActiveTab(static_cast<TabType>(index));
    tab.colorButton->SetState(index == place++);
  }
}

void SettingsMenuTabs::ResetTabPositions() {
  for (const Tabs& tab : _tabs) {
    if (!tab.defaultPositionY || !tab.scrollContent) continue;
    VelmoCore::Utils::Extensions::SetLocalPositionY(tab.scrollContent->Object(),
                                                    *tab.defaultPositionY);
  }
}

void SettingsMenuTabs::Tabs::SetActiveTab(TabType type) {
  // Goes on only if the state changes, so choosing the open tab again neither signals nor slides.
  if (_isActive == (type == _type)) return;
  if (type != TabType::Downloads) Signals::Get<DeleteCancelSignal>().Dispatch();
  _isActive = !_isActive;
  _content->Object().SetActive(_isActive);
  if (!_isActive) return;

  // Killing an unfinished slide puts the body back home. Were the position read first, home could
  // shift by up to 100.
  _showTween.Kill();
  // Anchored, since a menu that is just opening may not have its size yet.
  Vec2 home = _content->AnchoredPosition();
  _content->SetAnchoredPosition(home + Vec2(SlideDistance, 0));
  _showTween =
      Tweens::AnchoredMove(_content, home, SlideSeconds)
          .OnKill(&*_content, [body = _content, home] { body->SetAnchoredPosition(home); });
}
