#include "ui/widgets/scene/SwipeBend.h"

namespace {

// A bend that ends within this of upright needs no swing back.
constexpr float NearlyStraight = 0.1f;

}  // namespace

void SwipeBend::OnFirstFrame() {
  _animator = GetComponent<Animator>();
  if (!_animator) {
    Log::Info("Animator not founded: {}", Object().Name());
    return SetEnabled(false);
  }
  Straighten();
  _lastObjectPosition = Object().Position().x;
}

void SwipeBend::OnFrame() {
  float x = Object().Position().x;
  float offset = (_lastObjectPosition - x) * _movementThreshold;
  if (x == _lastObjectPosition || std::abs(offset) < _bendThreshold) return;
  _lastObjectPosition = x;
  StopBendTween();
  _bendAnimation = StartRoutine(Bend(Clamp(offset, -1.f, 1.f)));
}

void SwipeBend::StopBendTween() {
  _bendAnimation.Stop();
  _isMoved = false;
}

Task<> SwipeBend::Bend(float target) {
  _isMoved = true;
  for (auto [end, seconds] : {std::pair(target, _forwardDuration), {0.f, _backwardDuration}}) {
    float start = _currnetBend;
    for (double began = Time::Now(); Time::Now() - began < seconds;) {
      _currnetBend = Lerp(start, end, static_cast<float>(Time::Now() - began) / seconds);
      WriteAnimator();
      co_await NextFrame();
    }
    _currnetBend = end;
    if (std::abs(_currnetBend) <= NearlyStraight) break;
  }
  Straighten();
}

void SwipeBend::Straighten() {
  _isMoved = false;
  _currnetBend = 0;
  WriteAnimator();
}

void SwipeBend::WriteAnimator() {
  _animator->SetBool(_animatorIsMoved, _isMoved);
  _animator->SetFloat(_animatorBend, _currnetBend / 2 + 0.5f);
}
