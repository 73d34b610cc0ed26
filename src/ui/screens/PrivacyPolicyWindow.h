#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/screens/WebPages.h"

namespace VelmoCore::Utils::PrivacyPolicy {

// Asks for consent on its first frame, until it is given. It needs no screen controller.
class PrivacyPolicyWindow : public Component {
 public:
  static bool IsAcceptedPrivacyPolicy();
  // Does not save.
  static void SetIsAcceptedPrivacyPolicy(bool accepted);

  void ShowWindow();
  void HideWindow();
  void ApplyPrivacyPolicy();
  // In the browser or, without a connection, in the window's own views.
  void OpenTermOfUse() { Open(UI::WebPages::Terms, _termOfUseView); }
  void OpenPrivacyOfPolicy() { Open(UI::WebPages::Privacy, _privacyPolicyView); }

 private:
  void OnFirstFrame() override;
  void Toggle(bool shown);
  void Open(const std::string& page, Ref<SceneObject> offlineView);

  Ref<RectTransform> _content;
  Ref<CanvasGroup> _fade;
  Ref<SceneObject> _privacyPopup, _termOfUseView, _privacyPolicyView;
  float _durationTween = 0.25f;
  Tween _fadeTween, _scaleTween;

  ENGINE_COMPONENT(PrivacyPolicyWindow, Component,
                   Fields(_content, _fade, _privacyPopup, _termOfUseView, _privacyPolicyView,
                          (_durationTween, AtLeast(0))),
                   Operations(ShowWindow, HideWindow, ApplyPrivacyPolicy, OpenTermOfUse,
                              OpenPrivacyOfPolicy));
};

}  // namespace VelmoCore::Utils::PrivacyPolicy
