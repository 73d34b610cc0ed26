#include "games/planes/places/PlaceSeams.h"

#include "games/planes/heroes/HeroPlanes.h"

namespace Planes {

using namespace Vehicles::Messaging::Hero;

void PlayingHeroAnimation::InvokeHeroAnimationReaction(Vehicles::HeroAnimationType type) {
  Signals::Get<HeroAnimationSignal>().Dispatch(type);
}

void PresentContent::GivePresent() {
  _presentMoving = true;
  Signals::Get<HeroPresentGrabSignal>().Dispatch(Ref<Component>(this));
}

void PresentContent::OnGrabCompleted() {
  _presentMoving = false;
  _appeared = false;
  Object().SetLocalScale(Vec3(1));
  Object().SetLocalRotation({1, 0, 0, 0});
}

void PresentContent::DestroyPresent() {
  if (Ref<HeroPlanes> hero = HeroPlanes::instance) hero->DisableStalking();
}

void FinishStars::OnCreate() { _shownScale = Object().LocalScale(); }

void FinishStars::ShowStar(float delay) {
  _scaleTween.Kill();
  Object().SetActive(true);
  Object().SetLocalScale(Vec3(0));
  _scaleTween = Tweens::Scale(&Object(), _shownScale, _scaleTime).Ease(Ease::OutBack).Delay(delay);
}

void FinishStars::HideStar() {
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(&Object(), 0, _scaleTime).OnComplete(this, &FinishStars::Hide);
}

void FinishStars::Hide() { Object().SetActive(false); }

void BirdFlock::Init(Ref<SceneObject> camera, float awayDistance, Callback<Ref<BirdFlock>> onAway) {
  _camera = camera;
  _awayDistance = awayDistance;
  _onAway = std::move(onAway);
  _away = false;
}

void BirdFlock::OnFrame() {
  if (_away || !_camera) return;
  Vec2 eye = Vec2(_camera->Position());
  for (const Ref<SceneObject>& bird : _birds) {
    if (bird && glm::distance(Vec2(bird->Position()), eye) <= _awayDistance) return;
  }
  _away = true;
  _onAway(Ref<BirdFlock>(this));
}

}  // namespace Planes
