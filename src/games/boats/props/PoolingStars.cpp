/*
 * Fades the stars through the one material colour that the pieces show. Both directions share a
 * single routine, so a new fade first stops the one under way.
 */
#include "games/boats/props/PoolingStars.h"

namespace Boats {

void PoolingStars::OnCreate() {
  if (!_sound) _sound = GetComponent<Vehicles::Sound>();
  MakePieces();
}

void PoolingStars::SetPiecesActive(bool active) {
  for (const auto& piece : _pieces) {
    if (piece) piece->SetActive(active);
  }
}

void PoolingStars::ActivateStars() {
  if (_pieces.empty()) return;
  if (_changeMaterial) {
    _chmRoutine.Stop();
    _chmRoutine = StartRoutine(Fade({1, 1, 1, 1}, true));
  }
  if (_sound) _sound->PlaySound();
  SetPiecesActive(true);
}

void PoolingStars::DeactivateStars() {
  if (_pieces.empty() || !_changeMaterial) return;
  _chmRoutine.Stop();
  _chmRoutine = StartRoutine(Fade(_toColor, false));
}

Task<> PoolingStars::Fade(Color to, bool active) {
  // Starting from the present colour lets a fade that interrupts another go on without a jump.
  const Color from = _changeMaterial->MainColor();
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    // A zero transition gives 1 at once and avoids the division; with 3 seconds, 1.5 elapsed gives
    // 0.5, halfway between the colours.
    const float t = _transition > 0 ? std::clamp(elapsed / _transition, 0.f, 1.f) : 1;
    _changeMaterial->SetMainColor(from + (to - from) * t);
    if (elapsed >= _transition) break;
    co_await NextFrame();
  }
  // Reached only when the fade has run its full time, so on the way out the pieces stay active
  // until the last colour is set.
  SetPiecesActive(active);
}

void PoolingStars::OnQuit() {
  // The material is shared by every scene that shows stars.
  if (_changeMaterial) _changeMaterial->SetMainColor(_initColor);
}

}  // namespace Boats
