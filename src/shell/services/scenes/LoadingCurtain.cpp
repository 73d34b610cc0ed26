#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"

namespace Game::ScenesScript {

// Stands on the object that the scene manager switches. Its curtain comes at once but fades away,
// since most loads take only a few frames and would otherwise be a flash.
class LoadingCurtain : public Component {
  void OnEnable() override {
    _fade.Kill();
    _curtain->SetAlpha(1);
    _curtain->SetBlocksRaycasts(true);
    _curtain->Object().SetActive(true);
  }

  void OnDisable() override {
    _curtain->SetBlocksRaycasts(false);
    _fade = Tweens::Fade(_curtain, 0, _fadeSeconds).Ease(Ease::InQuad).RealTime();
    _fade.OnKill(_curtain.Get(), [curtain = _curtain] { curtain->Object().SetActive(false); });
  }

  Ref<CanvasGroup> _curtain;
  float _fadeSeconds = 0.3f;
  Tween _fade;

  ENGINE_COMPONENT(LoadingCurtain, Component, Fields(_curtain, (_fadeSeconds, AtLeast(0))));
};

}  // namespace Game::ScenesScript
