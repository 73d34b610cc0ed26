/*
 * Runs the hero who rides the boat, turning touches, water depth, boat speed and painting events
 * into animator parameters and states. Each frame OnFrame checks for idleness, then water, then
 * the boat's movement, and the later steps use what the earlier ones found. While enabled, the
 * hero fills the vehicle hero seam and listens to the sticker signals; disabling undoes both.
 * SetUpColoring and ExitFromColoring form a pair that adds and removes what the garage needs. The
 * animation helpers do nothing without an animator, so callers need not check for one.
 */
#include "games/boats/hero/Hero.h"

#include "core/signals/Signals.h"
#include "engine/input/Input.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/hero/HeroEat.h"
#include "games/boats/hero/HeroStalkingEyes.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/hero/HeroHeadAnimation.h"
#include "games/vehicles/hero/HeroSound.h"

namespace Boats {

namespace {

// Sets a flag on the shared mouth, apart from SetEatingEnabled, which switches the mouth's
// collider.
void SetEating(bool active) {
  if (HeroEat::instance) HeroEat::instance->isActive = active;
}

}  // namespace

// The shared instance is held by its base type, so the cast gives null when the present hero is of
// another class.
Hero* Hero::Current() { return instance ? dynamic_cast<Hero*>(&instance->AsComponent()) : nullptr; }

void Hero::OnCreate() {
  instance = Ref<HeroShared>(this);
  // The hero starts in the hidden order and stays there until SetOnBoatOrder(true) brings it
  // forward.
  if (auto group = GetComponent<SortingGroup>()) group->SetOrder(_hideOrder);
  if (!heroAnimation) heroAnimation = GetComponent<engine::Animator>();
  if (heroAnimation) heroAnimation->SetKeepsStateWhenInactive(true);
  SetBoolAnimation("isFinish", false);
  stalkingEyes = Object().GetComponentInChildren<HeroStalkingEyes>(Search::All);
}

void Hero::OnEnable() {
  using namespace Vehicles::Messaging;
  Vehicles::Seam<Vehicles::IVehicleHero>::Fill(*this, *this);
  Signals::Get<StickerDragBeginSignal>().AddListener(this, &Hero::EnableStalking);
  Signals::Get<StickerDragEndSignal>().AddListener(this, &Hero::DisableStalking);
  Signals::Get<StickerPasteSignal>().AddListener(this, &Hero::PlayAnimOnPaste);
  RebindHeroAnimator();
  ResetActivity();
}

void Hero::OnDisable() {
  using namespace Vehicles::Messaging;
  Vehicles::Seam<Vehicles::IVehicleHero>::Empty(*this);
  Signals::Get<StickerDragBeginSignal>().RemoveListener(this, &Hero::EnableStalking);
  Signals::Get<StickerDragEndSignal>().RemoveListener(this, &Hero::DisableStalking);
  Signals::Get<StickerPasteSignal>().RemoveListener(this, &Hero::PlayAnimOnPaste);
  ResetActivity();
}

void Hero::OnFrame() {
  UpdateActivity();
  // Water comes before the boat's reactions, as those read isUnderWater and should see this
  // frame's value.
  UpdateWater();
  UpdateBoatReactions();
}

void Hero::UpdateActivity() {
  if (!canChangeActivityState) return;
  const double now = Time::Now();
  // Passes once per touch, because it clears _canBeActive. Clearing _canBeInactive as well keeps
  // the hero from getting bored under a finger that is held still.
  if (Input::TouchCount() > 0 && _canBeActive) {
    _touchBegan = true;
    onActivityAction();
    _canBeActive = _canBeInactive = false;
    // Waits until no finger is left on the screen, then starts the idle clock from that moment.
    SetBoolAnimation("isBored", false);
  } else if (Input::TouchCount() == 0 && _touchBegan) {
    _touchBegan = false;
    _canBeActive = _canBeInactive = true;
    // The clock is restarted below while _canBeInactive stays true, so an untouched hero gets a
    // fresh random bored pick after each further IdleSeconds.
    _timeEndTapOrDrag = now;
  } else if (_canBeInactive && now > _timeEndTapOrDrag + IdleSeconds) {
    onInactivityAction();
    _canBeActive = true;
    SetIntAnimation("random", Random::Range(0, 3));
    SetBoolAnimation("isBored", true);
    _timeEndTapOrDrag = now;
  }
}

void Hero::UpdateWater() {
  if (Object().Position().y <= _waterLevel) {
    // The dive clip is started on the way in, before the flag is set; playing it on every frame
    // would keep starting it over.
    if (!isUnderWater) PlayAnimation(underWaterStart);
    isUnderWater = true;
    SetBoolAnimation("isUnderWater", true);
    // The branch runs once, on surfacing, since it clears the flag that let it in. Eating, which
    // the water switched off, comes back here.
    SetEating(false);
  } else if (isUnderWater) {
    isUnderWater = false;
    SetBoolAnimation("isUnderWater", false);
    SetBoolAnimation("isSpattering", true);
    SetEating(true);
  }
}

// Each mood has one limit that starts it and another that ends it. A speed that meets neither test
// leaves the mood as it was.
void Hero::UpdateBoatReactions() {
  BoatDrag* boat = BoatDrag::Current();
  if (!boat || !boat->Rigid()) return;
  const Vec2 v = boat->Rigid()->Velocity();
  // Under water the hero stops looking back and calms down, but takes on no new mood.
  if (v.x > BackOff) SetBoolAnimation("isMovedBack", false);
  if (!isUnderWater) {
    if (v.x < BackOn) SetBoolAnimation("isMovedBack", true);
    if (v.x >= FastestOn) SetBoolAnimation("isFastest", true);
    if (v.x < FastestOff) SetBoolAnimation("isFastest", false);
    const float fright = velocityForFrighteningAnimation;
    if (v.y >= fright || v.y <= -fright) {
      // A cake in the face outweighs a jolt.
      if (InState("Cake")) return;
      SetBoolAnimation("isFearing", true);
      // A jolt upwards plays the severe fright at once, while one downwards leaves the clip to the
      // random number. With a limit of 5, a speed of 6 gives the first and -6 the second.
      if (v.y >= fright) {
        PlayAnimation(severeFright);
      } else {
        SetIntAnimation("random", Random::Range(0, 2));
      }
    }
  }
  // Fear ends when the vertical speed is above -Steady and at most Steady, but not while the
  // severe fright is still playing. The early return for the cake skips this check too, so fear
  // then stays as it was.
  if (v.y > -Steady && v.y <= Steady && !InState(severeFright)) {
    SetBoolAnimation("isFearing", false);
  }
}

void Hero::ResetActivity() {
  _canBeActive = _canBeInactive = true;
  SetBoolAnimation("isBored", false);
  _timeEndTapOrDrag = Time::Now();
}

// Restarts the idle clock like ResetActivity, but leaves a bored animation running.
void Hero::CanBeInactive() {
  _canBeActive = _canBeInactive = true;
  _timeEndTapOrDrag = Time::Now();
}

void Hero::Greet() {
  BoatDrag* boat = BoatDrag::Current();
  bool rides = boat && boat->HeroPosition() && Object().Parent() == boat->HeroPosition();
  // The hop lands on the local position read as it starts. Beginning one during another jump or
  // hop would take a point in the air as the landing place, so both tweens must be over. The hero
  // must also sit directly on the boat's seat.
  if (!rides || isUnderWater || _jumpTween.IsActive() || _hopTween.IsActive()) return;
  if (auto voice = Object().GetComponentInChildren<Vehicles::HeroSound>(Search::All)) {
    voice->PlayRandomHi();
  }
  Ref<SceneObject> self(&Object());
  _hopTween = Tweens::LocalJump(self, Object().LocalPosition(), HopHeight, 1, HopSeconds);
}

void Hero::Jump(Vec3 toPos, float power, float duration, Ref<SceneObject> parent, bool local) {
  // Keeping the world place stops the hero from shifting as it changes parent; the tween does the
  // travelling.
  Object().SetParent(parent, Keep::World);
  PlayAnimation(jumpToBoat);
  if (heroTail) heroTail->SetActive(true);
  if (heroAnimation) heroAnimation->SetSpeed(JumpAnimatorSpeed);
  // The clip gets JumpDelay to itself before the hero moves. The position is copied into the call,
  // so it may outlive the caller's values.
  CallAfter(JumpDelay, [this, toPos, power, duration, local] {
    Ref<SceneObject> self(&Object());
    _jumpTween = local ? Tweens::LocalJump(self, toPos, power, 1, duration)
                       : Tweens::Jump(self, toPos, power, 1, duration);
    // The turn lasts as long as the flight, so its end serves as the landing: the animator returns
    // to normal speed and the idle clock starts again.
    _turnTween = Tweens::Rotate(self, {0, 0, 0}, duration).OnComplete(this, [this] {
      if (heroAnimation) heroAnimation->SetSpeed(1);
      ResetActivity();
    });
  });
}

void Hero::SetOnBoatOrder(bool onBoat) {
  if (auto group = GetComponent<SortingGroup>())
    group->SetOrder(onBoat ? _onBoatOrder : _hideOrder);
}

void Hero::SetUpColoring() {
  RebindHeroAnimator();
  SetBoolAnimation("IsInColoring", true);
  if (stalkingEyes) stalkingEyes->SetEnabled(true);
  ResetActivity();
  // The head parts are added just when missing, so a second call without an exit between does not
  // stack them.
  if (!headAnimation) headAnimation = Object().AddComponent<Vehicles::HeroHeadAnimation>();
  if (!_headCollider) {
    _headCollider = Object().AddComponent<CircleCollider>();
    _headCollider->SetRadius(_headRadius);
    _headCollider->SetOffset(_headOffset);
  }
}

void Hero::ExitFromColoring() {
  RebindHeroAnimator();
  if (stalkingEyes) {
    stalkingEyes->ResetEyes();
    stalkingEyes->SetEnabled(false);
  }
  ResetActivity();
  // Both parts belong to painting alone and are removed at once; SetUpColoring adds new ones when
  // it finds none.
  if (headAnimation) headAnimation->DestroyComponentNow();
  if (_headCollider) _headCollider->DestroyComponentNow();
}

void Hero::EnableStalking(Ref<SceneObject> target) {
  if (stalkingEyes) {
    // The target is given before the eyes start to follow. DisableStalking goes the other way and
    // stops them before the target is emptied.
    stalkingEyes->SetTarget(target);
    stalkingEyes->EnableStalking();
  }
  SetBoolAnimation("IsFollowingColoring", true);
}

void Hero::DisableStalking() {
  if (stalkingEyes) {
    stalkingEyes->DisableStalking();
    stalkingEyes->SetTarget({});
    stalkingEyes->ResetEyesPosition(EyesRestSeconds);
  }
  SetBoolAnimation("IsFollowingColoring", false);
}

void Hero::PlayAnimOnPaste() {
  // A pasted sticker gets an answer just while the hero is watching the sticker being moved, so
  // other animations are not cut short.
  if (!InState(_followingInside) && !InState(_followingEnter)) return;
  const char* trigger = "DontLikeColoring";
  // The draw goes from 1 up to DislikeOneIn, and that top number alone shows dislike. With 4, the
  // numbers 1 to 3 are likes and 4 is a dislike.
  if (Random::Range(1, DislikeOneIn + 1) < DislikeOneIn) {
    SetIntAnimation("random", Random::Range(0, 4));
    trigger = "LikeColoring";
  }
  ResetTriggerParameter(trigger);
  SetAnimationTrigger(trigger);
}

void Hero::PlayOnPaintAnim() {
  // A cough or sneeze is left to finish; continued painting would otherwise restart it again and
  // again.
  if (InState(_cough) || InState(_sneeze)) return;
  PlayAnimation(Random::Range(0, 2) == 0 ? _cough : _sneeze);
}

void Hero::StartStalking() { StalkingEyes::StartStalking(); }

// Switching eating back on also resets it, so nothing half eaten carries over. Switching off
// touches just the mouth's collider.
void Hero::SetEatingEnabled(bool enabled) {
  if (!HeroEat::instance) return;
  if (const auto& mouth = HeroEat::instance->EatCollider()) mouth->SetEnabled(enabled);
  if (enabled) HeroEat::instance->ResetEating();
}

void Hero::Cake() {
  if (!isUnderWater) SetAnimationTrigger("cakeTrigger");
}

void Hero::SetIntAnimation(const std::string& name, int value) {
  if (heroAnimation) heroAnimation->SetInt(name, value);
}

void Hero::SetBoolAnimation(const std::string& name, bool value) {
  if (heroAnimation) heroAnimation->SetBool(name, value);
}

void Hero::SetAnimationTrigger(const std::string& name) {
  if (heroAnimation) heroAnimation->SetTrigger(name);
}

void Hero::ResetTriggerParameter(const std::string& name) {
  if (heroAnimation) heroAnimation->ResetTrigger(name);
}

void Hero::ResetColoringTriggerParameters() {
  ResetTriggerParameter("LikeColoring");
  ResetTriggerParameter("DontLikeColoring");
}

void Hero::PlayAnimation(const std::string& stateName) {
  // An empty state name is skipped, so a hero may leave a clip unset.
  if (heroAnimation && !stateName.empty()) heroAnimation->PlayOnLayer(stateName, _layer);
}

void Hero::PlayAnimationFromBeginning(const std::string& stateName) {
  if (heroAnimation && !stateName.empty()) heroAnimation->PlayFrom(stateName, 0);
}

void Hero::RebindHeroAnimator() {
  if (heroAnimation) heroAnimation->Rebind();
}

bool Hero::CheckCurrentAnimatorStateName(int layer, std::string_view stateName) const {
  // A missing animator or a layer past the last one answers false, and the count is tested before
  // the state is read.
  return heroAnimation && layer < heroAnimation->LayerCount() &&
         heroAnimation->CurrentState(layer).IsName(stateName);
}

std::string Hero::GetCurrentClipName() const {
  // The name comes from the current state on _layer and is empty without an animator.
  return heroAnimation ? std::string(heroAnimation->CurrentState(_layer).name) : "";
}

}  // namespace Boats
