/*
 * Turns flight state, signals and direct calls into parameters and triggers on one Animator. Each
 * frame OnFrame reads the loaded plane and FollowPlane writes the lasting flags, while reactions
 * pick a random variant first and then fire a trigger. Subscriptions live from enable to disable.
 * The painting garage is a mode of its own: SetUpColoring opens it, ExitFromColoring closes it,
 * and the eye methods with Coloring in their names belong to it. The finish stars and the sticker
 * show are also started and stopped from here.
 */
#include "games/planes/heroes/HeroPlanes.h"

#include "games/planes/heroes/FinishSticker.h"
#include "games/planes/heroes/HeroPieces.h"
#include "games/planes/places/PlaceSeams.h"
#include "games/planes/props/Stars.h"
#include "games/planes/scenecontrol/PlanesPlayerActivity.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneLandingController.h"

namespace Planes {

using Vehicles::HeroAnimationType;
using namespace Vehicles::Messaging;

namespace {

constexpr const char* Stunning = "Stunning";
constexpr const char* HappyTrigger = "Happy";
constexpr const char* HappyID = "HappyID";
constexpr const char* IsInColoringParameter = "IsInColoring";
constexpr const char* LikeParameter = "LikeColoring";
constexpr const char* DontLikeParameter = "DontLikeColoring";
constexpr const char* IsFollowingParameter = "IsFollowingColoring";
constexpr const char* HelloParameter = "HelloColoring";
constexpr const char* LaughTrigger = "Laugh";
constexpr const char* LaughID = "LaughID";
constexpr const char* IsFast = "IsFast";
constexpr const char* SpeedID = "SpeedID";
constexpr const char* IsFlyingDown = "IsFlyingDown";
constexpr const char* IsSad = "IsSad";
constexpr const char* ClashTrigger = "Clash";
constexpr const char* ClashStateName = "Clash";
constexpr const char* ClashAnimChoice = "ClashAnimChoice";
constexpr const char* TapTrigger = "Tap";
constexpr const char* TapStateName = "Tap";
constexpr const char* IsHolding = "IsHolding";
constexpr const char* HoldStateName = "Hold";
constexpr const char* TurnTrigger = "Turn";
constexpr const char* PlaneTurnAnimChoice = "PlaneTurnAnimChoice";
constexpr const char* RandomParameter = "Random";
constexpr float EyesHomeSeconds = 0.5f;

}  // namespace

void HeroPlanes::OnCreate() {
  instance = this;
  heroAnimator = Object().GetComponent<Animator>();
  rigid = Object().GetComponent<Body>();
  _sortingGroup = Object().GetComponent<SortingGroup>();
  _finishStars = Object().GetComponentsInChildren<FinishStars>(Search::All);
  _finishSticker = Object().GetComponentInChildren<FinishSticker>(Search::All);
  stalkingEyes = Object().GetComponent<HeroPlanesStalkingEyes>();
  // A head animation that is already set is kept; the search only fills an empty one.
  if (!_headAnimation)
    _headAnimation = Object().GetComponentInChildren<Vehicles::HeroHeadAnimation>(Search::All);
  // Head animation and head collider work only in the garage, where SetUpColoring turns them on.
  if (_headAnimation) _headAnimation->SetEnabled(false);
  if (_headCollider) _headCollider->SetEnabled(false);
}

void HeroPlanes::OnEnable() {
  Listen(true);
  Vehicles::Seam<Vehicles::IVehicleHero>::Fill(*this, *this);
}

void HeroPlanes::OnDisable() {
  Listen(false);
  Vehicles::Seam<Vehicles::IVehicleHero>::Empty(*this);
}

void HeroPlanes::OnDestroy() {
  Listen(false);
  // Cleared only if it still points here, so a newer hero that has taken the place is kept.
  if (instance == this) instance = {};
}

void HeroPlanes::Listen(bool listen) {
  auto& animation = Signals::Get<Hero::HeroAnimationSignal>();
  auto& painting = Signals::Get<PlanesSignals::PlanesPaintingSceneLoadedSignal>();
  // Removing comes before adding, so calling this twice with true never leaves a double listener.
  // With false, the removal is all that happens.
  animation.RemoveListenersOf(this);
  painting.RemoveListenersOf(this);
  PlanesPlayerActivity::onLongInactivityAction.RemoveAllOf(this);
  PlaneLandingController::onLanding.RemoveAllOf(this);
  if (!listen) return;
  animation.AddListener(this, &HeroPlanes::PlayAnimation);
  painting.AddListener(this, &HeroPlanes::SetUpColoring);
  // A child who leaves the garage alone is greeted; a landing lets go of the hold.
  PlanesPlayerActivity::onLongInactivityAction.Add(this, &HeroPlanes::PlayHelloAnimation);
  PlaneLandingController::onLanding.Add(this, &HeroPlanes::ResetAnimatorParameters);
}

// --- Parameters ---

void HeroPlanes::SetHeroTrigger(const std::string& triggerName) {
  if (heroAnimator) heroAnimator->SetTrigger(triggerName);
}

void HeroPlanes::SetHeroInt(const std::string& name, int value) {
  if (heroAnimator) heroAnimator->SetInt(name, value);
}

void HeroPlanes::SetHeroBool(const std::string& name, bool value) {
  if (heroAnimator) heroAnimator->SetBool(name, value);
}

void HeroPlanes::SetHeroFloat(const std::string& name, float value) {
  if (heroAnimator) heroAnimator->SetFloat(name, value);
}

AnimatorStateInfo HeroPlanes::GetCurrentAnimationClip() {
  return heroAnimator ? heroAnimator->CurrentState(0) : AnimatorStateInfo{};
}

bool HeroPlanes::IsInState(std::string_view state) const {
  return heroAnimator && heroAnimator->CurrentState(0).IsName(state);
}

// --- The flight ---

void HeroPlanes::FollowPlane(const PlaneMood& plane) {
  if (!heroAnimator) return;
  // Sadness starts below one speed, on autopilot only, and ends above another in whatever mode.
  // Between the two it stays as it was, so small changes of speed do not make it flicker. The
  // latch limits each write to the moment of change.
  if (plane.speed < SadSpeed && plane.autopilot && !_isPlayedSad) {
    heroAnimator->SetBool(IsSad, true);
    _isPlayedSad = true;
  } else if (plane.speed > HappySpeed && _isPlayedSad) {
    heroAnimator->SetBool(IsSad, false);
    _isPlayedSad = false;
  }
  // Turbo and a manual descent both end the hold, as the hero cannot hold and show those poses
  // together. The variant, 0 or 1, is drawn again on each call while turbo lasts.
  if (plane.turbo) {
    heroAnimator->SetBool(IsHolding, false);
    heroAnimator->SetInt(SpeedID, Random::Range(0, 2));
    heroAnimator->SetBool(IsFast, true);
  } else {
    heroAnimator->SetBool(IsFast, false);
  }
  if (plane.manualDescending) {
    heroAnimator->SetBool(IsHolding, false);
    heroAnimator->SetBool(IsFlyingDown, true);
  } else {
    heroAnimator->SetBool(IsFlyingDown, false);
  }
}

void HeroPlanes::OnFrame() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  // With no plane loaded, the flags keep their last values.
  if (!plane) return;
  PlaneMode mode = plane->Mode();
  // Velocity may be negative, and only its size matters for the mood: -4 counts as 4.
  FollowPlane({.speed = std::abs(plane->Velocity()),
               .autopilot = mode == PlaneMode::Autopilot,
               .turbo = mode == PlaneMode::Turbo,
               .manualDescending = mode == PlaneMode::Manual && plane->Direction().y < 0});
}

void HeroPlanes::StartHoldCycle() {
  // A hold does not begin while the tap animation is still the current state.
  if (!IsInState(TapStateName) && heroAnimator) heroAnimator->SetBool(IsHolding, true);
}

void HeroPlanes::ExitHoldCycle() {
  // Being in the state already proves there is an animator, so no further check is needed.
  if (IsInState(HoldStateName)) heroAnimator->SetBool(IsHolding, false);
}

void HeroPlanes::PlayTapAnimation() { SetHeroTrigger(TapTrigger); }

void HeroPlanes::ResetAnimatorParameters() { SetHeroBool(IsHolding, false); }

// --- Reactions ---

void HeroPlanes::PlayAnimation(HeroAnimationType type) {
  switch (type) {
    case HeroAnimationType::Laugh:
      PlayRandomLaughAnimation();
      break;
    case HeroAnimationType::Clash:
      PlayClashAnimation();
      break;
    case HeroAnimationType::Stun:
      PlayStunAnimation();
      break;
    // These two do nothing when they come by signal; their animations have methods of their own.
    case HeroAnimationType::Happy:
    case HeroAnimationType::Flip:
      break;
  }
}

void HeroPlanes::PlayAnimationByName(const std::string& animation) {
  if (heroAnimator) heroAnimator->Play(animation);
}

void HeroPlanes::PlayRandomLaughAnimation() {
  if (!heroAnimator) return;
  // The hold is dropped before the laugh is triggered. The upper bound of Range is left out, so
  // the variant is 0, 1 or 2.
  heroAnimator->SetBool(IsHolding, false);
  heroAnimator->SetInt(LaughID, Random::Range(0, 3));
  heroAnimator->SetTrigger(LaughTrigger);
}

void HeroPlanes::PlayClashAnimation() {
  // A clash already playing is not restarted by further bumps.
  if (!heroAnimator || IsInState(ClashStateName)) return;
  // A count of 3 gives 0, 1 or 2; a count of 1 or less gives 0 without a draw.
  heroAnimator->SetInt(ClashAnimChoice,
                       _clashAnimationCount > 1 ? Random::Range(0, _clashAnimationCount) : 0);
  heroAnimator->SetTrigger(ClashTrigger);
}

void HeroPlanes::PlayStunAnimation() { SetHeroTrigger(Stunning); }

void HeroPlanes::PlayFlipAnimation() {
  if (!heroAnimator) return;
  heroAnimator->SetInt(PlaneTurnAnimChoice, Random::Range(0, 3));
  heroAnimator->SetTrigger(TurnTrigger);
}

void HeroPlanes::PlayHappyAnimation() {
  if (!heroAnimator) return;
  // The variant is set before the trigger, so the transition it starts finds the new value.
  heroAnimator->SetInt(HappyID, Random::Range(0, 2));
  heroAnimator->SetTrigger(HappyTrigger);
}

// --- Pose ---

void HeroPlanes::ResetTransform() {
  Object().SetLocalPosition(Vec3(0));
  // The identity rotation, with w first.
  Object().SetLocalRotation({1, 0, 0, 0});
  Object().SetLocalScale(Vec3(_heroScale, _heroScale, 1));
}

void HeroPlanes::ResetScale() {
  // Undoes mirroring but keeps the size: (-1.2, 1.2) becomes (1.2, 1.2), and z is set to 1.
  Vec3 scale = Object().LocalScale();
  Object().SetLocalScale(Vec3(std::abs(scale.x), std::abs(scale.y), 1));
}

void HeroPlanes::SetHeroSortingOrder() {
  if (_sortingGroup) _sortingGroup->SetOrder(_sortingOrder);
}

// --- Eyes ---

void HeroPlanes::EnableStalking(Ref<SceneObject> target) {
  // A null target changes nothing, so a target already followed stays.
  if (!stalkingEyes || !target) return;
  // The eyes component is off outside the garage, and its OnFrame needs it enabled as well as
  // allowed to stalk.
  stalkingEyes->SetEnabled(true);
  stalkingEyes->SetTarget(target);
  stalkingEyes->EnableStalking();
}

void HeroPlanes::DisableStalking() {
  if (!stalkingEyes) return;
  stalkingEyes->DisableStalking();
  stalkingEyes->SetTarget({});
  stalkingEyes->ResetEyesPosition(EyesHomeSeconds);
  // Cut short: the pupils are home at once.
  stalkingEyes->ResetEyes();
  stalkingEyes->SetEnabled(false);
}

// --- The finish ---

void HeroPlanes::ShowFinishStars() {
  for (size_t i = 0; i < _finishStars.size(); ++i) {
    // The stars come one after another: the first is given 0.1, the second 0.2, the third 0.3. An
    // empty entry still takes up its turn.
    if (_finishStars[i]) _finishStars[i]->ShowStar(0.1f * static_cast<float>(i + 1));
  }
}

void HeroPlanes::HideFinishStars() {
  for (const Ref<FinishStars>& star : _finishStars) {
    if (star) star->HideStar();
  }
}

void HeroPlanes::ShowSticker() {
  if (!_finishSticker) return;
  // An earlier show is stopped first, so two routines never run side by side and count two
  // stickers.
  _showStickerRoutine.Stop();
  _showStickerRoutine = StartRoutine(_finishSticker->ShowSticker());
}

void HeroPlanes::StopShowSticker() {
  // FinishSticker calls this on a tap, to cancel the collecting at the end of the wait.
  if (_showStickerRoutine.IsRunning()) _showStickerRoutine.Stop();
}

// --- The painting garage ---

void HeroPlanes::SetUpColoring() {
  if (_sortingGroup) {
    _sortingGroup->SetSortingLayer(SortingLayer::Default);
    _sortingGroup->SetOrder(_sortingOrder);
  }
  if (heroAnimator) {
    // Rebind comes before the flag is set, because it clears parameters; ExitFromColoring relies
    // on that to leave the mode.
    heroAnimator->Rebind();
    heroAnimator->SetBool(IsInColoringParameter, true);
  }
  if (stalkingEyes) stalkingEyes->SetEnabled(true);
  if (_headAnimation) _headAnimation->SetEnabled(true);
  if (_headCollider) _headCollider->SetEnabled(true);
}

void HeroPlanes::ExitFromColoring() {
  if (heroAnimator) heroAnimator->Rebind();
  if (stalkingEyes) {
    // The pupils are put home before the component goes off, and a glide still running is ended
    // with them.
    stalkingEyes->ResetEyes();
    stalkingEyes->SetEnabled(false);
  }
  if (_headAnimation) _headAnimation->SetEnabled(false);
  if (_headCollider) _headCollider->SetEnabled(false);
}

void HeroPlanes::EnableStalkingColoring(Ref<SceneObject> target) {
  // Unlike EnableStalking, this does not enable the component, which SetUpColoring has done. A
  // null target is accepted, and the eyes then stay still.
  if (stalkingEyes) {
    stalkingEyes->SetTarget(target);
    stalkingEyes->EnableStalking();
  }
  SetHeroBool(IsFollowingParameter, true);
}

void HeroPlanes::DisableStalkingColoring() {
  if (stalkingEyes) {
    stalkingEyes->DisableStalking();
    stalkingEyes->SetTarget({});
    // The glide home runs its full half second here, and the component stays enabled for the next
    // target.
    stalkingEyes->ResetEyesPosition(EyesHomeSeconds);
  }
  SetHeroBool(IsFollowingParameter, false);
}

// Nine pastes in ten please the hero.
void HeroPlanes::PlayAnimOnPaste() {
  // Pastes are answered only from the two following states, so other garage animations are not
  // interrupted.
  if (!heroAnimator || !(IsInState(_followingInside) || IsInState(_followingEnter))) return;
  // Range gives 1 to 10: 1 to 9 lead to the liking trigger with one of four variants, and 10 to
  // the other.
  if (Random::Range(1, 11) < 10) {
    heroAnimator->SetInt(RandomParameter, Random::Range(0, 4));
    heroAnimator->ResetTrigger(LikeParameter);
    heroAnimator->SetTrigger(LikeParameter);
  } else {
    heroAnimator->ResetTrigger(DontLikeParameter);
    heroAnimator->SetTrigger(DontLikeParameter);
  }
}

void HeroPlanes::PlayOnPaintAnim() {
  // Either animation runs to its end before a new one can start; the choice between them is even.
  if (!heroAnimator || IsInState(_cough) || IsInState(_sneeze)) return;
  heroAnimator->Play(Random::Range(0, 2) == 0 ? _cough : _sneeze);
}

void HeroPlanes::ResetColoringTriggerParameters() {
  if (!heroAnimator) return;
  // Drops reactions that were triggered but not yet used, so they cannot play later.
  heroAnimator->ResetTrigger(LikeParameter);
  heroAnimator->ResetTrigger(DontLikeParameter);
}

void HeroPlanes::PlayHelloAnimation() { SetHeroTrigger(HelloParameter); }

bool HeroPlanes::IsInColoring() {
  // The animator's own parameter is the only record of this mode, so the answer is false without
  // an animator and after a Rebind.
  return heroAnimator && heroAnimator->GetBool(IsInColoringParameter);
}

}  // namespace Planes
