/*
 * Forwards calls to the display's optional parts and fades its layers. A layer's object is active
 * while it is visible or fading, and is switched off once it has faded out.
 */
#include "bookplayer/hud/HUD.h"

#include "bookplayer/Player.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

void HUD::Initialize() {
  if (popupButtons) popupButtons->Initialize();
}

void HUD::Unload() {
  if (popupButtons) popupButtons->Unload();
}

void HUD::SetLoadingProgress(float progress) {
  if (loadingProgress) loadingProgress->SetValue(progress);
}

void HUD::FadeGroup(const Ref<CanvasGroup>& group, bool show) {
  if (!group) return;
  // The tag holds the group's own id, so a new fade replaces the running one of the same group.
  std::string tag = fmt::format("fade{}", group->InstanceId());
  TweenUI::Stop(group, tag);
  SceneObject& object = group->Object();
  if (show) {
    if (object.IsActiveSelf() && group->Alpha() == 1) return;
    if (!object.IsActiveSelf()) {
      group->SetAlpha(0);
      object.SetActive(true);
    }
  } else if (!object.IsActiveSelf()) {
    return;
  }
  float from = group->Alpha(), to = show ? 1.f : 0.f;
  auto fade = TweenUI::Value(FadeSeconds)
                  ->Ease(TweenUI::EaseType::linear)
                  ->OnUpdate(group.Get(),
                             [group, from, to](float t) {
                               // Starting from the present alpha avoids a jump: showing from 0.4
                               // gives 0.7 halfway.
                               if (group) group->SetAlpha(Lerp(from, to, t));
                             })
                  ->Tags({tag});
  if (!show) {
    fade->OnComplete(group.Get(), [group] {
      if (group) group->Object().SetActive(false);
    });
  }
  fade->Start(group);
}

}  // namespace BookPlayer
