/*
 * Shows a consent popup and animates it with a fade and a scale that run side by side. Accepting
 * stores the flag, saves it and then hides the window, so the next first frame finds the flag set.
 */
#include "ui/screens/PrivacyPolicyWindow.h"

#include "core/storage/Prefs.h"

namespace VelmoCore::Utils::PrivacyPolicy {

constexpr std::string_view AcceptedKey = "is_accepted_privacy_policy";

bool PrivacyPolicyWindow::IsAcceptedPrivacyPolicy() { return Prefs::Get(AcceptedKey, false); }

void PrivacyPolicyWindow::SetIsAcceptedPrivacyPolicy(bool accepted) {
  Prefs::Set(AcceptedKey, accepted);
}

void PrivacyPolicyWindow::OnFirstFrame() {
  if (!IsAcceptedPrivacyPolicy()) ShowWindow();
}

void PrivacyPolicyWindow::ShowWindow() {
  _privacyPopup->SetActive(true);
  Toggle(true);
}

void PrivacyPolicyWindow::HideWindow() {
  Toggle(false);
  // Has to follow `Toggle`, which replaces `_scaleTween`. The popup stays active until the
  // shrinking ends, or the closing animation would not be seen.
  _scaleTween.OnComplete(this, [this] { _privacyPopup->SetActive(false); });
}

void PrivacyPolicyWindow::ApplyPrivacyPolicy() {
  SetIsAcceptedPrivacyPolicy(true);
  Prefs::Save();
  HideWindow();
}

void PrivacyPolicyWindow::Toggle(bool shown) {
  // Stops a running animation first, so that opening and closing do not pull the same values in
  // opposite directions.
  _fadeTween.Kill();
  _scaleTween.Kill();
  float end = shown ? 1 : 0;
  _fadeTween = Tweens::Fade(_fade, end, _durationTween);
  _scaleTween = Tweens::Scale(_content->Object(), end, _durationTween);
}

void PrivacyPolicyWindow::Open(const std::string& page, Ref<SceneObject> offlineView) {
  UI::WebPages::OpenOrElse(page, {this, [offlineView] { offlineView->SetActive(true); }});
}

}  // namespace VelmoCore::Utils::PrivacyPolicy
