#include "games/vehicles/yard/SkyView.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace Vehicles {

Material* SkyView::SkyMaterial() const {
  return sprite && sprite->SharedMaterial() ? sprite->SharedMaterial().get() : nullptr;
}

void SkyView::OnFirstFrame() {
  Material* material = SkyMaterial();
  if (!material) return;
  startColor1 = material->GetColor(BottomColor);
  startColor2 = material->GetColor(TopColor);
  _remembered = true;
}

void SkyView::ColorTo(Color toTopColor, Color toBottomColor, float time) {
  _colorTween.Kill();
  Material* material = SkyMaterial();
  if (!material) return;
  Color fromTop = material->GetColor(TopColor), fromBottom = material->GetColor(BottomColor);
  Ref<SpriteRenderer> renderer = sprite;
  _colorTween = Tweens::Value<float>(this, 0, 1, 2 * time, [=](float value) {
    if (!renderer || !renderer->SharedMaterial()) return;
    float t = std::clamp(value, 0.f, 1.f);
    renderer->SharedMaterial()->SetColor(TopColor, Lerp(fromTop, toTopColor, t));
    renderer->SharedMaterial()->SetColor(BottomColor, Lerp(fromBottom, toBottomColor, t));
  });
}

// The material may be shared beyond this scene: its colours go back.
void SkyView::OnDestroy() {
  _colorTween.Kill();
  Material* material = SkyMaterial();
  if (!material || !_remembered) return;
  material->SetColor(BottomColor, startColor1);
  material->SetColor(TopColor, startColor2);
}

}  // namespace Vehicles
