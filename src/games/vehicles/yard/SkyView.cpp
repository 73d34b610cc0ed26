/*
 * Reads and writes the two gradient colours directly on the sprite's shared material. The first
 * frame records the starting colours, a tween blends towards new ones, and destruction writes the
 * recorded ones back.
 */
#include "games/vehicles/yard/SkyView.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace Vehicles {

// Only a material whose shader has both colours is a sky.
Material* SkyView::SkyMaterial() const {
  Material* material = sprite ? sprite->SharedMaterial().get() : nullptr;
  if (!material || !material->HasProperty(TopColor) || !material->HasProperty(BottomColor)) {
    return nullptr;
  }
  return material;
}

void SkyView::OnFirstFrame() {
  Material* material = SkyMaterial();
  if (!material) return;
  // The first start colour is the bottom one and the second the top; OnDestroy relies on the same
  // pairing.
  startColor1 = material->GetColor(BottomColor);
  startColor2 = material->GetColor(TopColor);
  _remembered = true;
}

void SkyView::ColorTo(Color toTopColor, Color toBottomColor, float time) {
  _colorTween.Kill();
  Material* material = SkyMaterial();
  if (!material) return;
  // Read after the old tween is killed, so an interrupted glide goes on from the blend it had
  // reached.
  Color fromTop = material->GetColor(TopColor), fromBottom = material->GetColor(BottomColor);
  _colorTween = Tweens::Value<float>(this, 0, 1, 2 * time, [=, this](float value) {
    // Looked up again at each step, because the sprite or its material may change during the
    // glide.
    Material* sky = SkyMaterial();
    if (!sky) return;
    float t = std::clamp(value, 0.f, 1.f);
    sky->SetColor(TopColor, Lerp(fromTop, toTopColor, t));
    sky->SetColor(BottomColor, Lerp(fromBottom, toBottomColor, t));
  });
}

// The material may be shared beyond this scene: its colours go back.
void SkyView::OnDestroy() {
  _colorTween.Kill();
  Material* material = SkyMaterial();
  // Without a first frame there are no recorded colours, and the blank fields must not reach the
  // material.
  if (!material || !_remembered) return;
  material->SetColor(BottomColor, startColor1);
  material->SetColor(TopColor, startColor2);
}

}  // namespace Vehicles
