/*
 * Runs the end of the voyage from a single trigger contact. OnTriggerEnter tells the listeners,
 * SetBoatOnFinish takes control from the child and starts the mooring, and a delayed call leads to
 * HeroJumpOut. The photo then comes by one of two ways, through the chest's callback or by a
 * timer, and PhotoRoutine finally loads the garage. Boat, hero and camera are looked up afresh at
 * the later steps, because seconds pass between them.
 */
#include "games/boats/voyage/Finish.h"

#include "analytics/AppTrackZolt.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/props/BoastFinishFireworks.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/boats/toys/ObjectDrag.h"
#include "games/boats/voyage/StickerChest.h"
#include "games/vehicles/photo/Photograph.h"
#include "games/vehicles/track/LinkPosition.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Boats {

using Game::ScenesScript::GlobalSceneManager;

namespace {
// The player's boat is known by it.
const DeclaredTag BoatTag(ConstantsBoat::boatTag);
constexpr float FirstMoveTime = 2;
constexpr float SecondMoveTime = 3;
constexpr float OneMoveTime = 5.5f;
constexpr float ChestOpensAfter = 4;
constexpr float HeroJumpPower = 3;
constexpr float HeroJumpTime = 1;
constexpr float HeroSeatedAfter = 0.5f;
constexpr float HeroPoseAfter = 1;
constexpr float CameraPanTime = 2;
}  // namespace

// SetBoatOnFinish sets the flag and OnTriggerEnter tests it, so a new finish has to start with it
// cleared.
void Finish::OnCreate() { isFinish = false; }

void Finish::OnDestroy() {
  // The camera pan may still be running when the port goes.
  for (Tween& each : _tweens) each.Kill();
}

bool Finish::IsBoat(const Collider& other) const {
  return other.Object().Tag() == ConstantsBoat::boatTag;
}

void Finish::OnTriggerEnter(Collider& other) {
  // A toy that drifts or is carried in here is no boat, and is done with for this voyage.
  if (Ref<ObjectDrag> toy = other.Object().GetComponentInParent<ObjectDrag>()) {
    if (toy->Joint()) toy->Joint()->SetEnabled(false);
    toy->SetActive(false);
    return;
  }
  if (!IsBoat(other)) return;
  Ref<BoatDragShared> boat = other.Object().GetComponentInParent<BoatDragShared>(Search::All);
  // Once the finish has begun, further contacts from the boat are ignored, so the sequence cannot
  // start twice.
  if (!boat || isFinish) return;
  UserPreferences::Instance()->onMove = true;
  _onFinish();
  // Rubber toys listen to this event and stop taking touches.
  onFinish();
  SetBoatOnFinish(*boat);
  CallAfter(HeroJumpDelay, [this] {
    if (Ref<BoatDragShared> current = BoatDragShared::instance) current->DestroyGull();
    HeroJumpOut();
  });
  // The chest gets GetPhoto as its callback; with an enabled chest, HeroJumpOut sets no photo
  // timer of its own.
  if (_chest) _chest->EnabeChest({this, &Finish::GetPhoto});
}

void Finish::SetBoatOnFinish(BoatDragShared& boat) {
  isFinish = true;
  AppTrackZolt::Current().SendEventOneParam("vehicles_ingame_end_road");
  boat.Finish();
  if (Ref<BoatData> data = BoatData::instance) data->FromMiniGame = false;
  if (Ref<DropToBoat> hold = DropToBoat::Instance) hold->BoatMassReset();
  MoveToFinishPoint(boat);
  if (Ref<Vehicles::Reusable::LinkPos::LinkPositionCamera> camera =
          Vehicles::Reusable::LinkPos::LinkPositionCamera::Instance) {
    camera->boatOffsetEnabled = false;
    // Lifts the limit that the garage set when the boat ran out.
    camera->xLimitation = false;
  }
  if (Ref<HeroShared> hero = HeroShared::instance) hero->SetCanChangeActivityState(false);
  boat.ResetAnimationState();
}

// Picks one move or two by height. With the boat at (990, 5), the mooring at x 1000 and sailing
// height 0, the gap of 5 exceeds 3: it goes to (995, 0) in 2 s, then to (1000, 0) in 3 s. A gap of
// exactly 3 or less takes the single move of 5.5 s.
void Finish::MoveToFinishPoint(BoatDragShared& boat) {
  Vec3 at = boat.AsComponent().Object().Position();
  // Without a mooring marker the boat keeps its x and only its height is corrected.
  float mooringX = _boatPosition ? _boatPosition->Position().x : at.x;
  float sailing = boat.yPosition();
  if (std::abs(at.y - sailing) > FarFromWater) {
    Vec3 halfway(at.x + (mooringX - at.x) / 2, sailing, 0);
    boat.JointMove(halfway, FirstMoveTime, 0, true, true, Curve::Linear(0, 1));
    // The second leg runs after this method has returned, so it carries a reference it can test
    // and copies of the values.
    Ref<BoatDragShared> moving = &boat;
    Curve curve = _boatMoveCurve;
    CallAfter(FirstMoveTime, [moving, mooringX, sailing, curve] {
      if (moving)
        moving->JointMove(Vec3(mooringX, sailing, 0), SecondMoveTime, 0, false, false, curve);
    });
  } else {
    boat.JointMove(Vec3(mooringX, sailing, 0), OneMoveTime, 0, false, false, _boatMoveCurve);
  }
  // The chest may be opened from 4 s on, which is before the hero jumps at 5.5 s.
  CallAfter(ChestOpensAfter, [this] {
    if (_chest) _chest->canOpen = true;
  });
}

void Finish::HeroJumpOut() {
  Ref<HeroShared> hero = HeroShared::instance;
  Ref<BoatDragShared> boat = BoatDragShared::instance;
  if (hero && _heroPosition) {
    Ref<SceneObject> boatObject = boat ? Ref<SceneObject>(&boat->AsComponent().Object()) : nullptr;
    hero->Jump(_heroPosition->Position(), HeroJumpPower, HeroJumpTime, boatObject, false);
  }
  if (Ref<BoastFinishFireworks> fireworks = BoastFinishFireworks::instance)
    fireworks->StartFireWorks();
  _onHeroJump();
  // The jump lasts 1 s, so the hero is attached to the landing spot halfway through it, and the
  // pose below begins as it ends.
  CallAfter(HeroSeatedAfter, [this] {
    Ref<HeroShared> seated = HeroShared::instance;
    if (seated && _heroPosition) seated->AsComponent().Object().SetParent(_heroPosition);
  });
  CallAfter(HeroPoseAfter, [this] {
    if (Ref<HeroShared> posing = HeroShared::instance) posing->SetOnBoatOrder(false);
    PlayHeroRandomAnimation();
  });
  if (_cameraPosition) {
    // The target starts at the boat and is then tweened to the hero's spot, so the camera
    // following it pans from one to the other.
    if (boat) _cameraPosition->SetPosition(boat->AsComponent().Object().Position());
    if (Ref<Vehicles::Reusable::LinkPos::LinkPositionCamera> camera =
            Vehicles::Reusable::LinkPos::LinkPositionCamera::Instance) {
      camera->SetTarget(_cameraPosition, true);
    }
    if (_heroPosition) {
      _tweens.push_back(Tweens::Move(_cameraPosition, _heroPosition->Position(), CameraPanTime));
    }
  }
  // Without an enabled chest nothing else would ask for the photo. Three seconds after the jump at
  // 5.5 s gives 8.5 s.
  if (!_chest || !_chest->IsEnabled()) CallAfter(PhotoDelay, &Finish::GetPhoto);
}

void Finish::PlayHeroRandomAnimation() {
  Ref<HeroShared> hero = HeroShared::instance;
  if (!hero) return;
  hero->SetAnimatorInt("random", Random::Range(0, 2));
  hero->SetAnimatorBool("isFinish", true);
}

void Finish::GetPhoto() {
  StartRoutine(PhotoRoutine());
  PlayHeroRandomAnimation();
}

// The scene change waits for as long as the photo is held, and the wait runs even if there is no
// photograph to show.
Task<> Finish::PhotoRoutine() {
  if (Ref<BoatDragShared> boat = BoatDragShared::instance) boat->SetJointEnabled(true);
  if (Ref<Vehicles::Reusable::Photograph> photo = Vehicles::Reusable::Photograph::instance)
    photo->ShowPhoto(0, PhotoHold);
  co_await Seconds(PhotoHold);
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->LoadSceneWithSceneTransition(
        ConstantsBoat::GetScenePathByName(ConstantsBoat::GarageScene));
  }
}

}  // namespace Boats
