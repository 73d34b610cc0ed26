/*
 * Switches between settings pages: turning one tab on turns the others in the list off, and a
 * disabled page goes back to its first position.
 */
#include "shell/parents/SettingsTabs.h"

namespace UI::Settings {

void SettingsTabContent::SetState(bool active) {
  // Choosing the open tab again changes nothing, so its scroll position is kept.
  if (active == _isActive) return;
  _isActive = active;
  if (_content) _content->Object().SetActive(active);
  if (_titleButton) _titleButton->SetState(active);
  if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

void SettingsTabContent::OnFirstFrame() {
  if (_content) _initialPosition = _content->AnchoredPosition();
}

void SettingsTabContent::OnDisable() {
  if (_content && _initialPosition) _content->SetAnchoredPosition(*_initialPosition);
}

void SettingsTabController::ChangeTab(int index) {
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    if (_tabs[i]) _tabs[i]->SetState(i == index);
  }
}

}  // namespace UI::Settings
