#include "games/boats/sky/SkyFade.h"

#include "games/boats/voyage/BoatsManager.h"

namespace Boats {
namespace {

constexpr std::string_view Top = "_ColorTop", MidTop = "_ColorMidTop", MidBot = "_ColorMidBot",
                           Bot = "_ColorBot";

}  // namespace

Material* SkyFade::SkyMaterial() const {
  return _skySprite && _skySprite->SharedMaterial() ? _skySprite->SharedMaterial().get() : nullptr;
}

SkyColorGradientPalete SkyFade::CurrentColors() const {
  SkyColorGradientPalete colors;
  if (Material* material = SkyMaterial()) {
    colors.toColorTop = material->GetColor(Top);
    colors.toColorMidTop = material->GetColor(MidTop);
    colors.toColorMidBot = material->GetColor(MidBot);
    colors.tocolorBot = material->GetColor(Bot);
  }
  return colors;
}

void SkyFade::Paint(const SkyColorGradientPalete& colors) {
  Material* material = SkyMaterial();
  if (!material) return;
  material->SetColor(Top, colors.toColorTop);
  material->SetColor(MidTop, colors.toColorMidTop);
  material->SetColor(MidBot, colors.toColorMidBot);
  material->SetColor(Bot, colors.tocolorBot);
}

void SkyFade::OnFirstFrame() {
  if (SkyMaterial()) {
    SkyColorGradientPalete read = CurrentColors();
    read.farIsland = _defaultColors.farIsland;
    _defaultColors = read;
  }
}

void SkyFade::Change(float duration, const SkyColorGradientPalete& colors, bool asDefault) {
  _activeChangingFade.Stop();
  _activeChangingFade = StartRoutine(Fade(duration, colors));
  if (asDefault) _defaultColors = colors;
}

void SkyFade::Change(float duration) {
  _activeChangingFade.Stop();
  _activeChangingFade = StartRoutine(Fade(duration, _defaultColors));
}

Task<> SkyFade::Fade(float duration, SkyColorGradientPalete target) {
  _currentColors = CurrentColors();
  const SkyColorGradientPalete from = _currentColors;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::Delta();
    const float t = std::clamp(elapsed / duration, 0.f, 1.f);
    Paint({from.toColorTop + (target.toColorTop - from.toColorTop) * t,
           from.toColorMidTop + (target.toColorMidTop - from.toColorMidTop) * t,
           from.toColorMidBot + (target.toColorMidBot - from.toColorMidBot) * t,
           from.tocolorBot + (target.tocolorBot - from.tocolorBot) * t, target.farIsland});
    co_await NextFrame();
  }
}

void PoolingMoon::OnCreate() {
  if (_moonTemplate) _moon = Instantiate(_moonTemplate, Ref<SceneObject>(&Object()));
}

Vec2 PoolingMoon::GetPosition() const {
  Ref<SceneObject> viewer = BoatsManager::viewer();
  const float x = viewer ? viewer->Position().x : Object().Position().x;
  return {x + _interval, Object().Position().y};
}

void PoolingMoon::ActivateMoon() {
  if (!_moon) return;
  const Vec2 place = GetPosition();
  _moon->SetPosition({place.x, place.y, _moon->Position().z});
  if (Ref<MoonController> moon = _moon->GetComponent<MoonController>()) moon->ActivateMoon();
}

void PoolingMoon::DeactivateMoon() {
  if (!_moon) return;
  if (Ref<MoonController> moon = _moon->GetComponent<MoonController>()) moon->DeactivateMoon();
}

}  // namespace Boats
