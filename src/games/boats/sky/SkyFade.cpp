/*
 * Fades the sky material between four-colour palettes and places a night decoration ahead of the
 * viewer. One routine at a time paints the sky, starting from the colours read back off the
 * material, so the material itself holds the state a new fade carries on from. The default palette
 * is first read from the scene's material and replaced when a change asks for it.
 */
#include "games/boats/sky/SkyFade.h"

#include "games/boats/voyage/BoatsManager.h"

namespace Boats {
namespace {

constexpr std::string_view Top = "_ColorTop", MidTop = "_ColorMidTop", MidBot = "_ColorMidBot",
                           Bot = "_ColorBot";

}  // namespace

// Null without a sprite or a material; CurrentColors then returns the palette's built-in colours
// and Paint does nothing.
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
    // CurrentColors reads only the four sky colours, so the island tint already held is carried
    // over.
    read.farIsland = _defaultColors.farIsland;
    _defaultColors = read;
  }
}

void SkyFade::Change(float duration, const SkyColorGradientPalete& colors, bool asDefault) {
  // The old fade must stop first, or both would paint the same material.
  _activeChangingFade.Stop();
  _activeChangingFade = StartRoutine(Fade(duration, colors));
  if (asDefault) _defaultColors = colors;
}

void SkyFade::Change(float duration) {
  _activeChangingFade.Stop();
  _activeChangingFade = StartRoutine(Fade(duration, _defaultColors));
}

// The palette is taken by value because the routine outlives the call that started it.
Task<> SkyFade::Fade(float duration, SkyColorGradientPalete target) {
  _currentColors = CurrentColors();
  const SkyColorGradientPalete from = _currentColors;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::Delta();
    // With a duration of 2, 0.5 seconds gives 0.25; an overshoot to 2.1 is clamped to 1, so the
    // last paint lands on the target.
    const float t = std::clamp(elapsed / duration, 0.f, 1.f);
    Paint({from.toColorTop + (target.toColorTop - from.toColorTop) * t,
           from.toColorMidTop + (target.toColorMidTop - from.toColorMidTop) * t,
           from.toColorMidBot + (target.toColorMidBot - from.toColorMidBot) * t,
           from.tocolorBot + (target.tocolorBot - from.tocolorBot) * t, target.farIsland});
    co_await NextFrame();
  }
}

void AheadOfCamera::Make(const Ref<SceneObject>& original) {
  if (original) _instance = Instantiate(original, Ref<SceneObject>(&Object()));
}

Vec2 AheadOfCamera::GetPosition() const {
  Ref<SceneObject> viewer = BoatsManager::viewer();
  // A viewer at x 30 with an interval of 10 gives 40; without a viewer the holder's own x stands
  // in.
  const float x = viewer ? viewer->Position().x : Object().Position().x;
  return {x + _interval, Object().Position().y};
}

bool AheadOfCamera::PlaceAhead() {
  if (!_instance) return false;
  const Vec2 place = GetPosition();
  _instance->SetPosition({place.x, place.y, _instance->Position().z});
  return true;
}

void PoolingMoon::ActivateMoon() {
  if (!PlaceAhead()) return;
  if (Ref<MoonController> moon = _instance->GetComponent<MoonController>()) moon->ActivateMoon();
}

void PoolingMoon::DeactivateMoon() {
  if (!_instance) return;
  if (Ref<MoonController> moon = _instance->GetComponent<MoonController>()) moon->DeactivateMoon();
}

}  // namespace Boats
