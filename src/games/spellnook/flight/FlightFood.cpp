/*
 * Takes each food through its round: it starts from the pose saved at creation, sways while the
 * camera is near, and shrinks away once its group is hit. The group's trigger drives the
 * collecting: it tells its foods to vanish, asks for a burst at each, then reports the catch
 * through the hub. When a track piece is replaced, the group switches its foods on again and they
 * set themselves up anew. Bursts come from a shared pool that grows on demand.
 */
#include "games/spellnook/flight/FlightFood.h"

#include "engine/scene/Template.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/flight/FlightTrack.h"

namespace Spellnook::Gameplay::FlightOnBroom {

void CollectibleFood::SaveObjectProperties() {
  _initialLocalPosition = Object().LocalPosition();
  _initialLocalScale = Object().LocalScale();
  if (_objectGlowRenderer)
    _initialGlowObjectLocalScale = _objectGlowRenderer->Object().LocalScale();
}

// The reset has to come before the new tilt, because it turns the food upright. The tilt is one of
// two ends, -10 or 10 degrees by default, with nothing between; the duration is drawn at random,
// so neighbours sway out of step.
void CollectibleFood::InitObject() {
  Object().SetActive(true);
  ResetObjectProperties();
  _rotationAngle = Random::Value() < 0.5f ? _minMaxRotation.x : _minMaxRotation.y;
  _duration = Random::Range(_minMaxDuration.x, _minMaxDuration.y);
  Object().SetLocalAngles({0, 0, _rotationAngle});
  ChangeItemSprite();
}

void CollectibleFood::OnFirstFrame() {
  Events().SelectItem.Add(this, &CollectibleFood::ChangeItemSprite);
  Events().ResetGame.Add(this, &CollectibleFood::InitObject);
}

void CollectibleFood::OnDestroy() {
  KillObjectTween();
  _disableAnimationSequence.Kill();
  if (HasEvents()) Events().Forget(this);
}

void CollectibleFood::ChangeItemSprite() {
  if (!HasEvents() || !_objectMainRenderer) return;
  const Food& food = Events().currentFood;
  // Without a picture the old sprite and tilt stay.
  if (std::shared_ptr<Sprite> picture = food.Picture()) {
    _objectMainRenderer->SetSprite(picture);
    _objectMainRenderer->Object().SetLocalAngles(food.rotation);
  }
}

void CollectibleFood::ResetObjectProperties() {
  _isAnimated = false;
  KillObjectTween();
  Object().SetLocalPosition(_initialLocalPosition);
  Object().SetLocalScale(_initialLocalScale);
  Object().SetLocalRotation(Quat(1, 0, 0, 0));
  for (const Ref<SpriteRenderer>& renderer : {_objectMainRenderer, _objectGlowRenderer}) {
    if (!renderer) continue;
    renderer->SetEnabled(true);
    renderer->SetColor(renderer->GetColor().WithAlpha(1));
  }
  if (_objectGlowRenderer)
    _objectGlowRenderer->Object().SetLocalScale(_initialGlowObjectLocalScale);
}

bool CollectibleFood::CheckToInit() {
  Ref<SceneObject> camera =
      SpellnookMainCamera::Instance ? &SpellnookMainCamera::Instance->Object() : nullptr;
  // Only the horizontal distance counts; without a camera the food is treated as out of range.
  return camera && std::abs(camera->Position().x - Object().Position().x) < _minDistanceToInit;
}

void CollectibleFood::OnFrame() {
  if (CheckToInit())
    AnimateObject();
  else
    KillObjectTween();
}

void CollectibleFood::AnimateObject() {
  // OnFrame calls this on every frame in range; the flag keeps the loops from starting over each
  // time.
  if (_isAnimated) return;
  KillObjectTween();
  Ref<SceneObject> self = &Object();
  // For a duration of 1, one way takes 3 seconds for the bob, 2 for the scale and 1 for the swing,
  // which goes from, say, 10 degrees to -10 and back.
  _positionTweener = Tweens::LocalMoveY(self, _initialLocalPosition.y + 0.25f, 3 * _duration)
                         .Ease(Ease::InOutSine)
                         .Loops(Forever, LoopType::BackAndForth);
  _scaleTweener = Tweens::Scale(self, Vec3(_maxScaleMultiplier), 2 * _duration)
                      .Ease(Ease::InOutSine)
                      .Loops(Forever, LoopType::BackAndForth);
  _rotationTweener = Tweens::LocalRotate(self, {0, 0, -_rotationAngle}, _duration)
                         .Ease(Ease::InOutSine)
                         .Loops(Forever, LoopType::BackAndForth);
  _isAnimated = true;
}

void CollectibleFood::KillObjectTween() {
  _positionTweener.Kill();
  _rotationTweener.Kill();
  _scaleTweener.Kill();
}

void CollectibleFood::DisableObject() {
  _disableAnimationSequence.Kill();
  Ref<SceneObject> self = &Object();
  Sequence sequence = Tweens::Sequence().Append(Tweens::Scale(self, 0, 0.25f).Ease(Ease::InSine));
  if (_objectGlowRenderer)
    sequence.Join(Tweens::Fade(_objectGlowRenderer, 0, 0.25f).Ease(Ease::InSine));
  _disableAnimationSequence = sequence
                                  .AppendCall(this,
                                              [this] {
                                                if (_objectMainRenderer)
                                                  _objectMainRenderer->SetEnabled(false);
                                              })
                                  .Append(Tweens::DelayedCall(3, this, [this] {
                                    // The burst hangs under the food, so switching the food off
                                    // with the shrink would cut it short; the object stays active
                                    // for 3 more seconds.
                                    Object().SetActive(false);
                                    KillObjectTween();
                                  }));
}

void CollectibleFoodGroup::OnCreate() {
  if (!_collider) _collider = GetComponent<Collider>();
}

void CollectibleFoodGroup::OnFirstFrame() {
  Events().ResetGame.Add(this, &CollectibleFoodGroup::EnableCollider);
  Events().ReplaceTrackPiece.Add(this, &CollectibleFoodGroup::EnableGroup);
}

void CollectibleFoodGroup::OnDestroy() {
  if (HasEvents()) Events().Forget(this);
}

void CollectibleFoodGroup::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other) || !HasEvents() || Events().IsGameCompleted()) return;
  for (const Ref<CollectibleFood>& food : _collectibleFoods) {
    food->DisableObject();
    Events().OnPlayParticlesOnCollect(&food->Object());
  }
  // Off before the catch is reported, so one group counts once until EnableCollider switches it
  // on.
  DisableCollider();
  Events().OnCollectItem();
  Events().OnShowNumber(Size());
}

void CollectibleFoodGroup::EnableGroup() {
  EnableCollider();
  // Activating a collected food runs its OnEnable, and InitObject there brings back size, alpha
  // and picture.
  for (const Ref<CollectibleFood>& food : _collectibleFoods) food->Object().SetActive(true);
}

void CollectibleFoodParticles::OnFirstFrame() {
  Events().PlayParticlesOnCollect.Add(this, &CollectibleFoodParticles::OnPlayParticlesOnCollect);
}

void CollectibleFoodParticles::OnDestroy() {
  if (HasEvents()) Events().Forget(this);
}

void CollectibleFoodParticles::OnPlayParticlesOnCollect(Ref<SceneObject> parent) {
  if (!parent || !foodParticle) return;
  // Three foods caught at once with an empty pool make three copies; a later group reuses them
  // once they have died out. A burst destroyed along with its food leaves an empty reference,
  // which is passed over.
  for (const Ref<ParticleSystem>& burst : _currentFoodParticles)
    if (burst && !burst->HasLife()) return PlayParticle(*burst, *parent);
  Ref<SceneObject> copy = Instantiate(&foodParticle->Object(), {});
  Ref<ParticleSystem> burst = copy->GetComponent<ParticleSystem>();
  _currentFoodParticles.push_back(burst);
  PlayParticle(*burst, *parent);
}

void CollectibleFoodParticles::PlayParticle(ParticleSystem& particleSystem, SceneObject& parent) {
  particleSystem.Object().SetParent(&parent, Keep::Local);
  particleSystem.Object().SetLocalPosition({0, 0, 0});
  particleSystem.Object().SetActive(true);
  particleSystem.Play();
}

}  // namespace Spellnook::Gameplay::FlightOnBroom
