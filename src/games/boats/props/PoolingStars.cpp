#include "games/boats/props/PoolingStars.h"

#include "games/boats/voyage/BoatsManager.h"

namespace Boats {

Ref<SceneObject> PoolingStars::Viewer() const { return BoatsManager::viewer(); }

void PoolingStars::OnCreate() {
  if (!_sound) _sound = GetComponent<Vehicles::Sound>();
  Ref<SceneObject> viewer = Viewer();
  const float x0 = viewer ? viewer->Position().x : Object().Position().x;
  const float y = Object().Position().y;
  _pieces.clear();
  if (!templates.empty()) {
    for (int i = 0; i < count; ++i) {
      const auto& pick = templates[Random::Range(0, static_cast<int>(templates.size()))];
      if (!pick) continue;
      Ref<SceneObject> piece = Instantiate(pick, Ref<SceneObject>(&Object()));
      piece->SetPosition({x0 - interval * (count * 0.5f - 0.5f) + i * interval, y, 0});
      _pieces.push_back(piece);
    }
  }
  _tInitPosX = Object().Position().x;
  _cInitPosX = x0;
}

void PoolingStars::OnFrame() {
  Ref<SceneObject> viewer = Viewer();
  if (!viewer || _pieces.empty()) return;
  const float offset = (viewer->Position().x - _cInitPosX) - (Object().Position().x - _tInitPosX);
  if (std::abs(offset - _lastPositionX) <= interval) return;
  _direction = offset > _lastPositionX ? 1 : -1;
  _lastPositionX = offset;
  Ref<SceneObject> rightmost = _pieces.front(), leftmost = _pieces.front();
  for (const auto& piece : _pieces) {
    if (piece->Position().x > rightmost->Position().x) rightmost = piece;
    if (piece->Position().x < leftmost->Position().x) leftmost = piece;
  }
  if (_direction > 0) {
    leftmost->SetPosition({rightmost->Position().x + interval, leftmost->Position().y, 0});
  } else {
    rightmost->SetPosition({leftmost->Position().x - interval, rightmost->Position().y, 0});
  }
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
  const Color from = _changeMaterial->MainColor();
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    const float t = _transition > 0 ? std::clamp(elapsed / _transition, 0.f, 1.f) : 1;
    _changeMaterial->SetMainColor(from + (to - from) * t);
    if (elapsed >= _transition) break;
    co_await NextFrame();
  }
  SetPiecesActive(active);
}

void PoolingStars::OnQuit() {
  // The material is shared by every scene that shows stars.
  if (_changeMaterial) _changeMaterial->SetMainColor(_initColor);
}

}  // namespace Boats
