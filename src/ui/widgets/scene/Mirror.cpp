#include "engine/render/Material.h"
#include "ui/tween/TweenUI.h"

// Fades a mirror's shader in and out. Either call cuts the other short.
class Mirror : public Component {
  static constexpr float ShowSeconds = 0.1f, HideSeconds = 0.2f;
  static constexpr float FullBlur = 0.004f, FullMirror = 0.01f;

  void Show() {
    TweenUI::Stop(this);
    Object().SetActive(true);
    auto step = [this](float strength) { SetStrength(value = strength); };
    TweenUI::Value(ShowSeconds)->OnUpdate(this, step)->Start(this);
  }

  void Hide() {
    TweenUI::Stop(this);
    if (!Object().IsActiveSelf()) return;
    TweenUI::Value(HideSeconds)
        ->From(value)
        ->To(0)
        ->OnUpdate(this, &Mirror::SetStrength)
        ->OnComplete(this, [this] { Object().SetActive(false); })
        ->Start(this);
  }

  void SetStrength(float strength) {
    material->SetFloat("_Blur", strength * FullBlur);
    material->SetFloat("_Mirror", strength * FullMirror);
  }

  std::shared_ptr<Material> material;
  // How far the last `Show` got, from 0 to 1.
  float value = 0;

  ENGINE_COMPONENT(Mirror, Component, Fields(material, value), Operations(Show, Hide));
};
