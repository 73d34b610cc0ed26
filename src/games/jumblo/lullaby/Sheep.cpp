/*
 * Sends sheep along one shared path, each starting some seconds after the one before, and lets a
 * tap make one vanish until its next lap. SheepsPool hands the path and a growing delay to
 * MoveSheep, whose growth tween starts StartPath. The end of the path calls ShowSheep, which goes
 * back to the first point and calls StartPath again, so the laps repeat. A press leaves the path
 * tween running, so the sheep travels on unseen.
 */
#include "games/jumblo/lullaby/Sheep.h"

#include "games/jumblo/lullaby/Lullaby.h"
#include "games/jumblo/scene/PoolObject.h"

namespace Jumblo {

void SheepController::OnFirstFrame() {
  _audioTap = GetComponent<AudioSource>();
  _animator = Object().GetComponentInChildren<Animator>();
  _spriteRenderers = Object().GetComponentsInChildren<Renderer>(Search::All);
  _collider2D = GetComponent<Collider>();
  SetAlpha(_transperent);
}

void SheepController::SetAlpha(float alpha) {
  _alpha = alpha;
  for (const Ref<Renderer>& renderer : _spriteRenderers) {
    if (auto sprite = renderer.As<SpriteRenderer>()) sprite->SetAlpha(alpha);
  }
}

void SheepController::SwitchSheep(float alpha, float duration) {
  // The new fade starts from the current _alpha, so one that cuts into another goes on without a
  // jump.
  _fade.Kill();
  _fade = Tweens::Value<float>(this, _alpha, alpha, duration, [this](float a) { SetAlpha(a); });
}

void SheepController::MoveSheep(const std::vector<Vec3>& paths, float delay, float timeTween) {
  _paths = paths;
  _timeMove = timeTween;
  if (_animator) {
    _animator->SetEnabled(true);
    // A random start in the animation keeps the sheep from moving in step.
    _animator->PlayFrom(_animator->CurrentState().name, Random::Range(0.f, 1.f));
  }
  _grow.Kill();
  _grow = Tweens::Scale(Object(), 1, GrowSeconds)
              .Delay(delay)
              .Ease(Ease::OutSine)
              .OnStart(this, &SheepController::StartPath);
}

void SheepController::StartPath() {
  _moveSheep.Kill();
  _moveSheep = Tweens::LocalPath(Object(), _paths, _timeMove)
                   .Ease(Ease::Linear)
                   .OnComplete(this, &SheepController::ShowSheep);
  if (_collider2D) _collider2D->SetEnabled(true);
  SwitchSheep(_visible, FadeSeconds);
  _resetTween.Kill();
  // The fade ends with the lap: at 8 seconds it starts at 7.5, so the sheep is invisible when
  // ShowSheep moves it back.
  _resetTween = Tweens::DelayedCall(_timeMove - FadeSeconds, this,
                                    [this] { SwitchSheep(_transperent, FadeSeconds); });
}

void SheepController::ShowSheep() {
  _isPressed = false;
  Object().SetLocalPosition(_paths.empty() ? Object().LocalPosition() : _paths.front());
  Object().SetLocalScale(_smallerState);
  SwitchSheep(_visible, FadeSeconds);
  _grow.Kill();
  _grow = Tweens::Scale(Object(), 1, GrowSeconds).OnComplete(this, [this] {
    if (_collider2D) _collider2D->SetEnabled(true);
  });
  StartPath();
}

void SheepController::PressSheep() {
  // The puff comes once a lap, as _isPressed stays set until ShowSheep or ResetSheep clears it.
  if (!_isPressed) OnPressParticles();
  if (_audioTap) _audioTap->Play();
  // The lap's growth would fight the press over the scale and, on finishing, turn the collider
  // back on.
  _grow.Kill();
  _press.Kill();
  _press =
      Tweens::Sequence()
          .Append(Tweens::Scale(Object(), _smallerState, PressShrinkSeconds).Ease(Ease::OutSine))
          .Append(Tweens::Scale(Object(), 1, PressGrowSeconds));
  SwitchSheep(_transperent, FadeSeconds);
  if (auto tutorial = LullabyTutorial::instance; tutorial && !isMenu) {
    tutorial->isPassSheep = true;
    tutorial->TutorialPass();
  }
  _isPressed = true;
}

void SheepController::OnPressParticles() {
  if (auto pools = PoolObject::instance; pools && !isMenu) {
    pools->SpawnObject("cloud", Object().Position());
    pools->SpawnObject("light", Object().Position());
  }
  if (_collider2D) _collider2D->SetEnabled(false);
}

void SheepController::ResetSheep() {
  if (isMenu) {
    Tweens::Kill(Object());
    _moveSheep.Kill();
    _grow.Kill();
    _resetTween.Kill();
  }
  _isPressed = false;
  if (_animator) _animator->SetEnabled(false);
  // A running fade would overwrite the zero set next.
  _fade.Kill();
  SetAlpha(0);
}

void SheepsPool::OnFirstFrame() {
  if (isMenu && !paths.empty()) _defaultPosition = paths.front();
  if (!instance) instance = this;
}

void SheepsPool::ShowSheeps() {
  float delay = isMenu ? 0 : 1;
  const float step = isMenu ? 2 : 3;
  for (const Ref<SheepController>& sheep : sheepController) {
    // The delays run 0, 2, 4 in the menu and 1, 4, 7 elsewhere.
    sheep->MoveSheep(paths, delay, timeTween);
    delay += step;
  }
  if (startShowSound) startShowSound->Play();
}

void SheepsPool::ResetSheeps() {
  for (const Ref<SheepController>& sheep : sheepController) {
    sheep->ResetSheep();
    // The menu's resting place is the first path point, in the pool's space; elsewhere it is a
    // world position.
    isMenu ? sheep->Object().SetLocalPosition(_defaultPosition)
           : sheep->Object().SetPosition(_defaultPosition);
  }
}

void SheepsPool::OnPointerClick(PointerEvent& event) {
  if (!event.pressHit.object) return;
  if (auto sheep = event.pressHit.object->GetComponentInParent<SheepController>()) {
    sheep->PressSheep();
  }
}

}  // namespace Jumblo
