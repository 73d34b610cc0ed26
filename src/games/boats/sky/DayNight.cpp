/*
 * Switches the sky between night, day and morning. `ApplyDayCondition` is the way in: it records
 * the new condition, turns the stars, clouds, fireflies, constellations and moon on or off, and
 * then starts the colour change. The sky and the shared far island material fade over the same
 * transition time, so they change together. Constellations are built once in a row around the
 * camera, and each fades its own lines and animators. The dark cloud's fades are separate from
 * this switch.
 */
#include "games/boats/sky/DayNight.h"

#include "engine/render/renderers/RibbonTweens.h"
#include "engine/render/view/Camera.h"
#include "games/boats/props/PoolingStars.h"
#include "games/boats/sea/Backdrop.h"
#include "games/boats/voyage/BoatsManager.h"

namespace Boats {

void FireFliesController::OnCreate() {
  _particleSystem = GetComponent<ParticleSystem>();
  // The component is fetched before the object goes off, and the flies stay hidden until
  // `EnableFireFlies`.
  Object().SetActive(false);
}

void FireFliesController::EnableFireFlies() {
  Object().SetActive(true);
  if (_particleSystem) _particleSystem->Play();
}

void FireFliesController::DisableFireFlies() {
  Object().SetActive(false);
  if (_particleSystem) _particleSystem->Stop();
}

void PoolingFireFlies::ActivateFireFlies() {
  // `_instance` is used unchecked below, so nothing may go on unless the placing succeeded.
  if (!PlaceAhead()) return;
  if (auto flies = _instance->GetComponent<FireFliesController>()) flies->EnableFireFlies();
}

void PoolingFireFlies::DeactivateFireFlies() {
  if (!_instance) return;
  if (auto flies = _instance->GetComponent<FireFliesController>()) flies->DisableFireFlies();
}

void ConstellationFade::OnCreate() {
  _connections.clear();
  _animators.clear();
  for (SceneObject& child : Object().Children()) {
    if (auto line = child.GetComponent<LineRenderer>()) _connections.push_back(line);
    if (auto animator = child.GetComponent<Animator>()) _animators.push_back(animator);
  }
  // One tween slot for each line, at the same index; both fades rely on the two lists having equal
  // length.
  _tweeners.assign(_connections.size(), Tween());
}

void ConstellationFade::ConstellationFadeIn() {
  for (size_t i = 0; i < _connections.size(); ++i) {
    if (!_connections[i]) continue;
    // An earlier fade must stop first, or two tweens would write the same line's colours.
    _tweeners[i].Kill();
    _tweeners[i] = Tweens::Colors(_connections[i], startColor, endColor, fadeInTime);
  }
  for (const auto& animator : _animators)
    if (animator) animator->SetBool(ShouldDisappear, false);
}

void ConstellationFade::ConstellationFadeOut() {
  for (const auto& animator : _animators)
    if (animator) animator->SetBool(ShouldDisappear, true);
  for (size_t i = 0; i < _connections.size(); ++i) {
    if (!_connections[i]) continue;
    // Fading out starts from the colour the line has now, so a fade in that was cut short does not
    // jump to full colour first.
    const Color now = _connections[i]->Colors().Evaluate(0);
    _tweeners[i].Kill();
    _tweeners[i] =
        Tweens::Colors(_connections[i], Gradient::Between(now, now), startColor, fadeOutTime);
  }
}

void ConstellationControl::OnFirstFrame() {
  if (_constellations.empty()) return;
  URandom rand(0, static_cast<int>(_constellations.size()) - 1);
  Ref<Camera> camera = Camera::Main();
  const float cameraX = camera ? camera->Object().Position().x : Object().Position().x;
  // The row starts left of the camera by interval * coefficient * (amount - 2). With an interval
  // of 10, a coefficient of 0.5 and 6 pieces that is 20, so the pieces stand from -20 to 30 around
  // the camera.
  const float x0 =
      cameraX - _interval * (_distanceCoefficient * _totalAmount - 2 * _distanceCoefficient);
  _pieces.clear();
  for (int i = 0; i < _totalAmount; ++i) {
    const auto& pick = _constellations[rand.Next()];
    // An empty entry leaves a gap, as the places come from `i` and not from the number made.
    if (!pick) continue;
    Ref<SceneObject> piece = Instantiate(pick, Ref<SceneObject>(&Object()));
    piece->SetPosition({x0 + i * _interval, Object().Position().y, piece->Position().z});
    _pieces.push_back(piece);
  }
  _constellationFade = Object().GetComponentsInChildren<ConstellationFade>();
  // Until this is set, `TurnOn` and `TurnOff` do nothing.
  _made = true;
}

void ConstellationControl::TurnOn() {
  if (!_made) return;
  for (const auto& fade : _constellationFade)
    if (fade) fade->ConstellationFadeIn();
}

void ConstellationControl::TurnOff() {
  if (!_made) return;
  for (const auto& fade : _constellationFade)
    if (fade) fade->ConstellationFadeOut();
}

void FadeInOnEnable::EnableDarkCloud() {
  // The particles leave the cloud but keep their place in the world, so they no longer move with
  // it.
  for (const auto& particles : _particles)
    if (particles) particles->Object().SetParent({}, Keep::World);
  _tween.Kill();
  if (_sprite) _tween = Tweens::Fade(_sprite, DarkAlpha, InSeconds);
}

void FadeInOnEnable::DisableDarkCloud() {
  _tween.Kill();
  if (_sprite) _tween = Tweens::Fade(_sprite, 0.f, OutSeconds);
}

void DayNightController::OnCreate() {
  // The first controller keeps the place; a later one does not replace it.
  if (!instance) instance = this;
}

void DayNightController::RestoreMaterial() {
  // The far islands' material is shared, and would keep the last tint.
  if (_farIslandMaterial) _farIslandMaterial->SetMainColor(_morningSkyColors.farIsland);
}

void DayNightController::ApplyDayCondition(DayConditions c) {
  // Asking for the current condition again restarts no fade and places nothing anew.
  if (c == currentCondition) return;
  switch (c) {
    case DayConditions::Night:
      Log::Debug("**** DayNightController ChangeToNight ****");
      currentCondition = c;
      if (_stars) {
        _stars->Object().SetActive(true);
        _stars->ActivateStars();
      }
      if (_clouds) _clouds->Active(false, true);
      if (_fireFlies) {
        _fireFlies->Object().SetActive(true);
        _fireFlies->ActivateFireFlies();
      }
      if (_constellations) {
        // Its constellations fade in as they come on; by day it stays off.
        _constellations->Object().SetActive(true);
        _constellations->TurnOn();
      }
      if (_moon) {
        _moon->Object().SetActive(true);
        _moon->ActivateMoon();
      }
      ChangeSkyColor(_nightSkyColors);
      break;
    case DayConditions::Day:
      Log::Debug("**** DayNightController ChangeToDay ****");
      currentCondition = c;
      if (_stars) _stars->DeactivateStars();
      if (_clouds) {
        _clouds->Active(true, true);
        _clouds->Object().SetActive(true);
      }
      NightOff();
      ChangeSkyColor(_daySkyColors);
      break;
    case DayConditions::Morning:
      Log::Debug("**** DayNightController ChangeToMorning ****");
      currentCondition = c;
      if (_stars) _stars->DeactivateStars();
      if (_clouds) _clouds->Active(false, false);
      NightOff();
      ChangeSkyColor(_morningSkyColors);
      break;
  }
}

void DayNightController::NightOff() {
  if (_fireFlies) {
    _fireFlies->Object().SetActive(false);
    _fireFlies->DeactivateFireFlies();
  }
  // This only starts a fade, so the object is not switched off here and the lines have time to
  // fade.
  if (_constellations) _constellations->TurnOff();
  if (_moon) _moon->DeactivateMoon();
}

void DayNightController::ChangeSkyColor(const SkyColorGradientPalete& palette) {
  if (SkyFade::instance) SkyFade::instance->Change(_transitionTime, palette, true);
  ChangeFarIslandColor(palette.farIsland);
}

Color DayNightController::GetCurrentFarIslandColor() const {
  switch (currentCondition) {
    case DayConditions::Morning:
      return _morningSkyColors.farIsland;
    case DayConditions::Night:
      return _nightSkyColors.farIsland;
    // Day is answered here, together with any value not named above.
    default:
      return _daySkyColors.farIsland;
  }
}

void DayNightController::ChangeFarIslandColor(Color color) {
  if (!_farIslandMaterial) return;
  // Two running routines would both write the material in turn. The new one starts from the colour
  // reached so far, so a change in mid-fade shows no jump.
  _farIslandColorRoutine.Stop();
  _farIslandColorRoutine = StartRoutine(ChangeFarIslandMaterial(color));
}

Task<> DayNightController::ChangeFarIslandMaterial(Color color) {
  const Color from = _farIslandMaterial->MainColor();
  float elapsed = 0;
  while (elapsed < _transitionTime) {
    elapsed += Time::Delta();
    // The clamp makes the last step end on the target colour even when a long frame overshoots the
    // time. With a transition of 2 seconds, 0.5 elapsed gives a quarter of the way.
    _farIslandMaterial->SetMainColor(from + (color - from) *
                                                std::clamp(elapsed / _transitionTime, 0.f, 1.f));
    co_await NextFrame();
  }
}

}  // namespace Boats
