/*
 * Moves the stars with endless tweens and turns the plane's touch into a flash or a count. The
 * base class draws a random pace, then starts the wobble through the virtual RotateAnimation, so
 * stars that bob must note their resting height before calling the base InitStar. The pulse takes
 * the scale it finds as its base, so the scale must be at rest whenever ScaleAnimation starts. A
 * caught trick star advances its TrickController, while a shape star reports to the
 * RandomEnableChildren above it.
 */
#include "games/planes/props/Stars.h"

#include "engine/physics/colliders/Collider.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"

namespace Planes {

namespace {

bool IsPlane(const Collider& other) { return other.Object().Tag() == ConstantsPlanes::player.name; }

}  // namespace

void RotatingStar::InitStar() {
  _time = Random::Range(0.7f, 1.0f);
  _scaleDuration = Random::Range(0.35f, 0.45f);
  _rotateDelta = Random::Range(-0.1f, 0.1f) > 0 ? 10.0f : -10.0f;
  RotateAnimation();
}

void RotatingStar::RotateAnimation() {
  if (!star) return;
  star->SetLocalAngles({0, 0, _rotateDelta});
  _rotateTween.Kill();
  _rotateTween = Tweens::LocalRotate(star, {0, 0, -_rotateDelta}, _time)
                     .Ease(Ease::InOutSine)
                     .Loops(Forever, LoopType::BackAndForth);
}

void RotatingStar::ScaleAnimation() {
  if (!star) return;
  // From 1 the pulse runs to 1.15 and back in x and y; started again at 1.1 it would run to 1.25
  // and stay bigger.
  float v = star->LocalScale().x;
  _scaleValue = v;
  star->SetLocalScale(Vec3(v));
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(star, Vec3(v + 0.15f, v + 0.15f, v), _scaleDuration)
                    .Ease(Ease::InOutSine)
                    .Loops(Forever, LoopType::BackAndForth);
}

// The height is set back to `baseY` first, so a restart does not climb from a half-finished bob.
// The tween is not stored: KillTweens stops it through its target.
void RotatingStar::Bob(float baseY) {
  Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({at.x, baseY, at.z});
  Tweens::LocalMoveY(&Object(), baseY + 1, _time * 3)
      .Ease(Ease::InOutSine)
      .Loops(Forever, LoopType::BackAndForth);
}

void RotatingStar::KillTweens() {
  _scaleTween.Kill();
  _rotateTween.Kill();
  if (star) Tweens::Kill(star);
  Tweens::Kill(&Object());
}

// The endless tweens must end first, or the pulse would pull against the growth, which takes a
// scale of 1 to 1.7. Without art `then` runs at once, so the caller's follow-up still happens.
void RotatingStar::Flash(Callback<> then) {
  KillTweens();
  if (particle) {
    particle->Object().SetActive(true);
    particle->Play();
  }
  if (!star) {
    then();
    return;
  }
  float s = star->LocalScale().x;
  _scaleTween =
      Tweens::Scale(star, Vec3(s + 0.7f, s + 0.7f, s), 0.2f).Ease(Ease::InSine).OnComplete(then);
}

void FinishStars::OnCreate() {
  if (!star) star = &Object();
  star->SetLocalScale(Vec3(0));
}

void FinishStars::OnDestroy() {
  _animate.Kill();
  KillTweens();
}

void FinishStars::ShowStar(float delay) {
  _animate.Kill();
  Object().SetActive(true);
  _animate = Tweens::Sequence().AppendInterval(delay).AppendCall(this, &FinishStars::Animate);
}

void FinishStars::Animate() {
  InitStar();
  _scaleTween.Kill();
  // The pulse waits for full size: begun at 0 it would swing between 0 and 0.15.
  _scaleTween = Tweens::Scale(star, 1, _scaleTime).OnComplete(this, &FinishStars::ScaleAnimation);
  if (particle) {
    particle->Object().SetActive(true);
    particle->Play();
  }
}

// Cancels a pop-in still waiting. The wobble goes on through the shrinking and stops at its end.
void FinishStars::HideStar() {
  _animate.Kill();
  _scaleTween.Kill();
  // Never shown: nothing to hide.
  if (!star) return;
  _scaleTween = Tweens::Scale(star, 0, _scaleTime).OnComplete({this, [this] {
                                                                 _rotateTween.Kill();
                                                                 Object().SetActive(false);
                                                               }});
}

void FinishStars::DisableStar() {
  _animate.Kill();
  KillTweens();
  if (particle) particle->Stop();
  if (star) star->SetLocalScale(Vec3(0));
}

// The first time, `_isAnimate` is true and `_isInitStar` false, so the star is set up. OnDisable
// clears `_isAnimate`, which sends later calls to the restart branch: a star of base scale 1 cut
// off at 1.1 starts again from 1.
void StarOnRoad::OnEnable() {
  if (_isCatched) {
    // Its island comes round again: the star is back for the next pass.
    _isCatched = false;
    if (star) star->SetActive(true);
  }
  if (!_isAnimate) {
    // Back from being switched off: the same pace, from the first base scale.
    if (star && _baseScale) star->SetLocalScale(Vec3(*_baseScale));
    RotateAnimation();
    ScaleAnimation();
  } else if (!_isInitStar) {
    _isInitStar = true;
    InitStar();
  }
}

void StarOnRoad::OnDisable() {
  KillTweens();
  _isAnimate = false;
}

// OnEnable calls this once, so the height and scale kept here date from before any tween. The
// height must be read before the base InitStar, which reaches the RotateAnimation override and so
// starts the bob.
void StarOnRoad::InitStar() {
  _isCatched = false;
  _soundPlayer = GetComponent<Vehicles::Sound>();
  _defaultYPosition = Object().LocalPosition().y;
  if (star) _baseScale = star->LocalScale().x;
  RotatingStar::InitStar();
  ScaleAnimation();
}

void StarOnRoad::RotateAnimation() {
  if (canMove) Bob(_defaultYPosition);
  _isAnimate = true;
  RotatingStar::RotateAnimation();
}

void StarOnRoad::OnTriggerEnter(Collider& other) {
  if (IsPlane(other)) InteractionAnimation();
}

void StarOnRoad::InteractionAnimation() {
  if (_isCatched) return;
  _isCatched = true;
  if (_soundPlayer) _soundPlayer->PlaySound();
  Flash({this, [this] {
           if (star) star->SetActive(false);
         }});
}

}  // namespace Planes

namespace Planes::Minigames::Tricks {

void ConstelationFadeController::Init() {
  _currentColor = _startColor;
  _currentAlpha = _startColor.a;
  UpdateColors();
}

void ConstelationFadeController::Fade(float to) {
  _colorTween.Kill();
  _colorTween = Tweens::Value<float>(this, _currentAlpha, to, _tweenDuration, [this](float alpha) {
    _currentAlpha = alpha;
    UpdateColors();
  });
}

void ConstelationFadeController::UpdateColors() {
  _currentColor = _currentColor.WithAlpha(_currentAlpha);
  for (const Ref<LineRenderer>& line : _lineRenderers) {
    if (line) line->SetColors(_currentColor, _currentColor);
  }
  for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) {
    if (sprite) sprite->SetColor(_currentColor);
  }
}

// The flash leaves the art enlarged, so its resting scale is kept for EnableStar and DisableStar
// to restore.
void StarController::OnCreate() {
  if (star) _startDefaultScale = star->LocalScale();
}

void StarController::InitStar() {
  _isCaught = false;
  _soundPlayer = GetComponent<Vehicles::Sound>();
  _defaultYPosition = Object().LocalPosition().y;
  RotatingStar::InitStar();
  ScaleAnimation();
}

void StarController::RotateAnimation() {
  if (canMove) Bob(_defaultYPosition);
  RotatingStar::RotateAnimation();
}

void StarController::EnableStar() {
  if (star) {
    star->SetActive(true);
    star->SetLocalScale(_startDefaultScale);
  }
  _starCollider = GetComponent<Collider>();
  if (_starCollider) _starCollider->SetEnabled(true);
  InitStar();
}

void StarController::DisableStar() {
  KillTweens();
  if (star) {
    star->SetLocalScale(_startDefaultScale);
    star->SetActive(false);
  }
  if (_starCollider) _starCollider->SetEnabled(false);
}

void StarController::InteractionAnimation() {
  if (_isCaught) return;
  _isCaught = true;
  if (_soundPlayer) _soundPlayer->PlaySound();
  Flash({this, &StarController::DisableStar});
}

// The check must precede InteractionAnimation, which sets `_isCaught`. The figure advances at the
// touch, not at the end of the flash.
void StarController::OnTriggerEnter(Collider& other) {
  // A star counts once, however often the plane passes it while it flashes.
  if (!IsPlane(other) || _isCaught) return;
  InteractionAnimation();
  if (_trickController) _trickController->NextStar();
}

void TrickController::OnEnable() {
  _currentStarIndex = 0;
  _currentStar = _stars.empty() ? nullptr : _stars.front();
  EnableStars();
  StopParticles();
  if (_constelationFadeController) _constelationFadeController->Init();
}

void TrickController::EnableStars() {
  for (const Ref<StarController>& star : _stars) {
    if (star) star->EnableStar();
  }
}

void TrickController::StopParticles() {
  for (const Ref<ParticleSystem>& particles : _finalParticles) {
    if (particles) particles->Stop();
  }
}

void TrickController::PlayParticles() {
  for (const Ref<ParticleSystem>& particles : _finalParticles) {
    if (!particles) continue;
    particles->Object().SetActive(true);
    particles->Play();
  }
}

// Of five stars the first caught gives 0 / 4 = 0, the second 0.25 and the fifth 1. A single star
// would divide by zero, so its target is 0.
void TrickController::Fade() {
  int n = static_cast<int>(_stars.size());
  float target = n - 1 == 0 ? 0 : Clamp01(static_cast<float>(_currentStarIndex) / (n - 1));
  if (_constelationFadeController) _constelationFadeController->Fade(target);
}

// Stars count in whatever order they are caught. Raising the index before Fade would reach full
// alpha one star early.
void TrickController::NextStar() {
  Fade();
  _currentStarIndex += 1;
  if (_currentStarIndex == static_cast<int>(_stars.size())) OnComplete();
}

void TrickController::OnComplete() {
  if (_shapeAnimator) _shapeAnimator->SetTrigger(CompleteTrigger);
  PlayParticles();
}

}  // namespace Planes::Minigames::Tricks

namespace Planes::Shapes {

// The first holder created takes the place; later ones leave it alone, and only its owner clears
// it.
void RandomEnableChildren::OnCreate() {
  if (!instance) instance = this;
}

void RandomEnableChildren::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// An empty list leaves `_randomNumber` null, which makes EnableNextShape return before Show could
// index into nothing.
void RandomEnableChildren::OnFirstFrame() {
  if (_childObjects.empty()) return;
  _randomNumber = std::make_unique<URandom>(0, static_cast<int>(_childObjects.size()) - 1);
  Show(_randomNumber->Next());
}

void RandomEnableChildren::Show(int index) {
  for (const Ref<SceneObject>& shape : _childObjects) {
    if (shape) shape->SetActive(false);
  }
  _shapeObject = _childObjects[index];
  if (_shapeObject) _shapeObject->SetActive(true);
}

void RandomEnableChildren::EnableNextShape() {
  if (!_randomNumber) return;
  if (_shapeObject) _shapeObject->SetActive(false);
  Show(_randomNumber->Next());
  if (_shapeObject) {
    // Collected stars switched themselves off, so a shape shown before needs its direct children
    // on again.
    for (SceneObject& child : _shapeObject->Children()) child.SetActive(true);
  }
  _lastCollctedStarIndex = 0;
}

void StarIdentify::OnTriggerEnter(Collider& other) {
  // Every island holds shapes of its own: a star counts for the holder above it, and the scene's
  // first holder only stands in for a star that has none.
  Ref<RandomEnableChildren> shapes = Object().GetComponentInParent<RandomEnableChildren>();
  if (!shapes) shapes = RandomEnableChildren::instance;
  if (other.Object().Tag() != "Player" || !shapes) return;
  // After star 3 only star 4 counts; another one stays visible and uncollected.
  if (shapes->LastCollectedStarIndex() + 1 != _starIndex) return;
  // Stored before EnableNextShape, which sets the count back to 0. Stored after it, the last
  // number would remain and star 1 of the next shape could not be caught.
  shapes->SetLastCollectedStarIndex(_starIndex);
  if (_starIndex == shapes->LastStarIndex()) {
    shapes->EnableNextShape();
    if (_particles) {
      _particles->Object().SetPosition(Object().Position());
      _particles->Object().SetActive(true);
      _particles->Play();
    }
  }
  Object().SetActive(false);
}

}  // namespace Planes::Shapes
