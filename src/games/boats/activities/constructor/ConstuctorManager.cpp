/*
 * Turns touches on shelf parts into a built boat and sends that boat to sea. DragShipSide decides
 * where a touched part goes; when the part lands it hangs itself under its mount and calls
 * MoveDepartment, which shifts the conveyor through Next or Previous. The manager's isAction and
 * departMoving act as locks shared by the parts: TouchBegan refuses while either is set, and the
 * ends of the tweens release them. IslandClose frees the boat from the island and gives it a
 * FoxBoatMove, which waits until the manager raises _goToRight. OnOpenReseter takes it all back to
 * the starting state.
 */
#include "games/boats/activities/constructor/ConstuctorManager.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/activities/constructor/SpeechBubble.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/hero/Hero.h"
#include "games/boats/hero/HeroDrag.h"
#include "games/boats/islands/Island.h"
#include "games/boats/sea/WaterBubbles.h"

namespace Boats {

namespace {

const DeclaredTag MiniBoatTag(ConstantsBoat::miniBoatTag), ShipSideTag(ConstantsBoat::shipSideTag);

constexpr float FlySeconds = 0.5f, ScaleSeconds = 0.2f, DropSeconds = 1, RiseSeconds = 0.8f;
// How far below its shelf place a dropped upgrade starts its rise: with a shelf y of 2 it
// reappears at -3.
constexpr float UpgradeRiseFrom = 5;

// A null mount counts as empty, so callers can ask before a body has supplied the mounts.
bool HoldsChild(const Ref<SceneObject>& mount) { return mount && mount->ChildCount() > 0; }

void SetAngleZ(SceneObject& object) {
  Vec3 angles = object.Angles();
  object.SetAngles({angles.x, angles.y, 0});
}

// Takes a null body, since parts can be reset before they have looked theirs up. The speeds are
// cleared along with the change to kinematic, so no leftover motion carries on.
void Halt(const Ref<Body>& body) {
  if (!body) return;
  body->SetAngularVelocity(0);
  body->SetVelocity({0, 0});
  body->SetType(BodyType::Kinematic);
}

}  // namespace

void ConstuctorManager::OnCreate() { instance = Ref<ConstuctorManager>(this); }

void ConstuctorManager::OnDestroy() {
  // A manager created later has already taken over instance, and must not be wiped by the end of
  // an older one.
  if (instance.Get() == this) instance = {};
  // The listener is bound to this manager, so it may not stay on an island that lives on.
  if (_closingIsland) _closingIsland->OnClose().Remove(_onIslandClosed);
}

void ConstuctorManager::OnFirstFrame() {
  _goToRight = false;
  dragShipSides = constuctor ? constuctor->GetComponentsInChildren<DragShipSide>(Search::All)
                             : std::vector<Ref<DragShipSide>>();
  cancelAllActions = false;
  if (hero) _heroAnimator = hero->GetComponentInChildren<Animator>(Search::All);
  if (_heroAnimator && _heroAnimator->HasParameter("Greet")) _heroAnimator->SetTrigger("Greet");
  resetHard = true;
}

void ConstuctorManager::OnPause(bool paused) {
  // Only departMoving is dropped here; isAction still blocks the parts until the conveyor's tween
  // or a reset clears it.
  if (paused) departMoving = false;
}

float ConstuctorManager::ConveyorX() const {
  return constuctor ? constuctor->LocalPosition().x : 0;
}

void ConstuctorManager::PlaySound() {
  if (sound) sound->PlayRandomSound();
}

Ref<Animator> ConstuctorManager::IslandAnimator() const {
  return Object().GetComponentInParent<Animator>(Search::All);
}

void ConstuctorManager::MoveConveyorTo(float x, Callback<> onArrival) {
  _conveyorTween.Kill();
  // With no conveyor the arrival is reported at once, since the callbacks release the locks that
  // would otherwise keep the parts untouchable.
  if (!constuctor) {
    if (onArrival) onArrival();
    return;
  }
  Tweens::Kill(constuctor);
  _conveyorTween = Tweens::LocalMoveX(constuctor, x, _moveDepartmentTime).OnComplete(onArrival);
}

void ConstuctorManager::ResetConveer() {
  _conveyorTween.Kill();
  if (constuctor) Tweens::Kill(constuctor);
  isAction = false;
  _offSet = _initOffSetOfConveer;
  // Once the fox has boarded, parts and hero belong to the sailing boat, so only the conveyor goes
  // back.
  if (!isOnBoat) OnOpenReseter();
  // Comes after OnOpenReseter, which switches multi-touch off.
  Input::SetMultiTouchEnabled(true);
  if (constuctor) {
    Vec3 at = constuctor->LocalPosition();
    at.x = _offSet;
    constuctor->SetLocalPosition(at);
  }
  isAction = false;
  // Needed even after OnOpenReseter, which may have returned early or not been called.
  canJumpToBoat = false;
}

void ConstuctorManager::OnOpenReseter() {
  // A cancelled game is left alone while resetHard is set and nobody is jumping. IslandClose
  // clears resetHard, so after a boarding the reset goes through even if cancelAllActions is set.
  if (cancelAllActions && resetHard && !jumping) return;
  Input::SetMultiTouchEnabled(false);
  _offSet = _initOffSetOfConveer;
  if (hero) {
    Tweens::Kill(hero);
    Tweens::Scale(hero, Vec3(_baseScale, _baseScale, 0), 0.1f);
  }
  Tweens::Kill(Ref<SceneObject>(&Object()));
  _myTween.Kill();
  // The component sits on the mounted body part itself. It has to go before that part returns to
  // its shelf, or its physics step could push the part off to the right again.
  if (_boatMove) _boatMove->DestroyComponentNow();
  _boatMove = {};
  isOnBoat = _goToRight = canJumpToBoat = cancelAllActions = false;
  canDragHero = resetHard = true;
  jumping = false;
  if (HeroDrag::instance) HeroDrag::instance->KillBoarding();
  if (hero) {
    SetAngleZ(*hero);
    // _initHero marks the hero's starting place. The parent is restored first because IslandClose
    // hangs the hero under the boat, and the local position only has meaning under the old parent.
    if (_initHero) {
      hero->SetParent(_initHero->Parent());
      hero->SetLocalPosition(_initHero->LocalPosition());
    }
    Halt(hero->GetComponent<Body>());
  }
  if (Ref<Animator> island = IslandAnimator(); island && island->HasParameter("Hit"))
    island->SetBool("Hit", false);
  if (_heroAnimator) _heroAnimator->Rebind();
  for (auto& part : dragShipSides)
    if (part) part->IslandReset();
}

// Gives the conveyor position that shows the part's own department, not the one after it. Next
// subtracts one department from it, while Previous uses it as it is.
void ConstuctorManager::CheckOffSet(PartType partType) {
  switch (partType) {
    case PartType::Body:
      _offSet = _bodyPosition;
      break;
    case PartType::Mast:
      _offSet = _mastPosition;
      break;
    case PartType::Upgrades:
      _offSet = _upgradesPosition;
      break;
    case PartType::Propellers:
      _offSet = _propellersPosition;
      break;
    case PartType::None:
      _offSet = _initOffSetOfConveer;
      break;
  }
}

// With next set, the conveyor goes one department past the given part's; otherwise it returns to
// that part's own. Both locks are taken here, and the chosen path must release them.
void ConstuctorManager::MoveDepartment(bool next, PartType part) {
  departMoving = isAction = true;
  if (!next) {
    PlaySound();
    Previous(part);
    // Parts that are not over the building place answer with ResetPart and return to their
    // shelves, including a part that has just dropped off the boat.
    onMove();
    return;
  }
  // Upgrades are the last department, so there is nowhere further to go and the locks open at
  // once.
  if (part == PartType::Upgrades) {
    departMoving = isAction = false;
    return;
  }
  // With a big propeller mounted, or a mast added where a propeller already sits, the offset is
  // changed to the propellers' -51. Next then goes to -51 - 25.28 = -76.28, close to the upgrades'
  // -76.14.
  CheckOffSet(part);
  // Departments already served are skipped.
  if (HoldsChild(propellerBigPosition) ||
      (HoldsChild(propellerPosition) && _offSet == _mastPosition) || _offSet == _upgradesPosition)
    _offSet = _propellersPosition;
  if (part == PartType::Body) canDragHero = canJumpToBoat = true;
  Next();
}

void ConstuctorManager::Next() {
  // The counter runs 0, 1, 2, so the hero's "Show" plays on every third call.
  if (_counter > 1) {
    if (_heroAnimator && _heroAnimator->HasParameter("Show")) _heroAnimator->SetTrigger("Show");
    _counter = 0;
  } else {
    ++_counter;
  }
  PlaySound();
  // One department further left: after a body, -0.04 - 25.28 = -25.32, close to the masts' -25.75.
  // From the reset offset, 25.31 - 25.28 = 0.03 brings the bodies into view. _offSet itself keeps
  // the value before the subtraction.
  MoveConveyorTo(_offSet - _offSetToChangeConveer,
                 Callback<>(this, [this] { isAction = departMoving = false; }));
}

void ConstuctorManager::Previous(PartType partType) {
  // While the offset is the masts' and no mast is mounted, only a body may send the conveyor back.
  // For other parts it stays put, and the locks are released here because no tween will do it.
  if (_offSet == _mastPosition && !HoldsChild(constructMastPosition) &&
      partType != PartType::Body) {
    isAction = departMoving = false;
    return;
  }
  CheckOffSet(partType);
  PlaySound();
  MoveConveyorTo(_offSet, Callback<>(this, [this, partType] {
                   if (partType == PartType::Body) {
                     canDragHero = true;
                     // Back at the bodies there is no finished hull to board.
                     canJumpToBoat = false;
                   }
                   isAction = departMoving = false;
                 }));
}

void ConstuctorManager::IslandClose() {
  isAction = false;
  isOnBoat = true;
  canJumpToBoat = resetHard = false;
  if (Ref<Animator> island = IslandAnimator(); island && island->HasParameter("Hit"))
    island->SetBool("Hit", true);
  // MoveToPosition hangs the mounted body under this object, so the first child is the whole boat
  // with its parts.
  Ref<SceneObject> boat = Object().ChildCount() > 0 ? Object().Child(0) : Ref<SceneObject>();
  if (boat) _boatMove = boat->GetOrAddComponent<FoxBoatMove>();
  // The boat leaves the island before it closes, so that it keeps its size and place however
  // soon the island shrinks back.
  if (boat) {
    boat->SetParent({});
    if (hero) hero->SetParent(boat);
  }
  if (Ref<Island> island = Object().GetComponentInParent<Island>(Search::All)) {
    // An earlier closing may not have been reported yet; dropping its listener keeps just one in
    // place.
    if (_closingIsland) _closingIsland->OnClose().Remove(_onIslandClosed);
    _closingIsland = island;
    // Added before Close, so that a close reported at once is heard as well.
    _onIslandClosed = island->OnClose().Add(this, [this] { PutBesideTheBoat(); });
    island->Close();
  }
  if (_heroAnimator && _heroAnimator->HasParameter("IsOnBoat"))
    _heroAnimator->SetBool("IsOnBoat", true);
  Input::SetMultiTouchEnabled(true);
  if (hero && heroPos) hero->SetPosition(heroPos->Position());
  PlayRandomHeroFunAnimation();
  _myTween.Kill();
  // FoxBoatMove is already on the boat but stands still until this flag rises, after 3 seconds by
  // default.
  _myTween = Tweens::DelayedCall(_waitForMove, this, [this] { _goToRight = true; });
}

void ConstuctorManager::PutBesideTheBoat() {
  // The listener serves one closing only; left in place, a later closing would move the boat
  // again.
  if (_closingIsland) _closingIsland->OnClose().Remove(_onIslandClosed);
  _closingIsland = {};
  BoatDrag* boat = BoatDrag::Current();
  // Without a built boat or a child's boat to measure from, nothing is moved.
  if (!_boatMove || !boat) return;
  SceneObject& sailing = _boatMove->Object();
  float y = sailing.Position().y;
  // The water's level gives the height; without water the boat keeps its own.
  if (BoatFloat::instance && BoatFloat::instance->water) y = BoatFloat::instance->water->Level();
  // The default 5 units lie within FoxBoatMove's limit of 17, so the boat starts out near enough
  // to have a dynamic body.
  sailing.SetPosition({boat->Object().Position().x + _besideDistance, y, 0});
}

void ConstuctorManager::PlayRandomHeroFunAnimation() {
  if (!HeroShared::instance) return;
  // The shared hero may be of another kind, and then no animation is played.
  if (auto* boatHero = dynamic_cast<Hero*>(&HeroShared::instance->AsComponent())) {
    boatHero->SetAnimationTrigger("funTrigger");
    boatHero->SetIntAnimation("random", Random::Range(0, 2));
  }
}

void DragShipSide::OnEnable() { TouchTargetDispatcher::Register(*this, 12); }

// Forgets the finger, since TouchBegan refuses new touches while _touchBegan is set.
void DragShipSide::OnDisable() {
  TouchTargetDispatcher::Unregister(*this);
  _touchBegan = false;
  _touchId = -1;
}

void DragShipSide::OnFirstFrame() {
  miniBoatRb = GetComponent<Body>();
  myMainCamera = Camera::Main();
  // Parent, local position and scale at this moment define the shelf place that every later return
  // uses, so the part must still be on its shelf here.
  _parentInit = Object().Parent();
  _initLocalPosition = Object().LocalPosition();
  _initScale = Object().LocalScale();
  _manager = ConstuctorManager::instance;
  if (_manager) _manager->onMove.Add(this, &DragShipSide::ResetPart);
  _started = true;
}

// Two separate facts are tracked: touching the small boat decides whether an upgrade fits, and
// touching the ship side means the part is over the building place.
void DragShipSide::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Object().Tag();
  if (tag == ConstantsBoat::miniBoatTag) isPosToUpgrade = true;
  if (tag == ConstantsBoat::shipSideTag) _isPosition = true;
}

void DragShipSide::OnTriggerExit(Collider& other) {
  const std::string& tag = other.Object().Tag();
  if (tag == ConstantsBoat::miniBoatTag) isPosToUpgrade = false;
  if (tag == ConstantsBoat::shipSideTag) _isPosition = false;
}

bool DragShipSide::TouchBegan(Vec2 position, int fingerId) {
  // One part at a time: a second finger, a running flight or a moving conveyor makes the part
  // decline the touch.
  if (!_manager || Input::TouchCount() > 1 || _touchBegan || _manager->isAction ||
      _manager->cancelAllActions || _manager->departMoving)
    return false;
  if (_manager->sound) _manager->sound->PlayRandomSound();
  _touchBegan = true;
  _touchId = fingerId;
  // Locks the other parts until this one has been mounted or returned.
  _manager->isAction = true;
  return true;
}

void DragShipSide::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId || !_manager || _manager->cancelAllActions) return;
  if (!myMainCamera) myMainCamera = Camera::Main();
  if (!myMainCamera) return;
  // The part is held 60 screen units above the finger, so that the finger does not cover it.
  const Vec3 target = myMainCamera->ScreenToWorld({position.x, position.y + RaiseAboveFinger, 0});
  const Vec3 at = Object().Position();
  // Each move event covers this share of the remaining way. At 0.15 a gap of 10 shrinks to 8.5,
  // then to 7.2; the clamp prevents overshooting.
  const float k = std::clamp(_smoothDragObject, 0.f, 1.f);
  Object().SetPosition({at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, 0});
}

void DragShipSide::TouchEnded(Vec2 position, int fingerId) {
  if (!_touchBegan && fingerId != _touchId) return;
  _touchBegan = false;
  _touchId = -1;
  BoatAdd();
}

void DragShipSide::TouchClick(Vec2 position, int fingerId) {
  // A tap counts only for a part hanging on its shelf; a mounted one has another parent.
  if (!_manager || Object().Parent() != _parentInit) return;
  _manager->isAction = true;
  // A part already over the building place or flying to its mount is not sent again, and the lock
  // just taken is given back.
  if (_isPosition || _manager->cancelAllActions || _manager->departMoving || _isOnPosition) {
    _manager->isAction = false;
    return;
  }
  if (_manager->sound) _manager->sound->PlayRandomSound();
  // The false matters only for upgrades: after landing, MoveDepartment goes through Previous,
  // which aims the conveyor at the upgrades' own position.
  FlyToMount(false);
}

// The mount of its kind: an upgrade onto the upgrades' place, a body onto the building place.
void DragShipSide::FlyToMount(bool upgradeNext) {
  // The mast, propeller and upgrade mounts are filled in when a body lands, so a part tapped
  // before that can find null here.
  Ref<SceneObject> mount;
  bool next = true;
  switch (partType) {
    case PartType::Upgrades:
      mount = _manager->upgrades;
      next = upgradeNext;
      break;
    case PartType::Mast:
      mount = _manager->constructMastPosition;
      break;
    case PartType::Propellers:
      mount = partName == PartName::AllPropellerMain ? _manager->propellerBigPosition
                                                     : _manager->propellerPosition;
      break;
    case PartType::Body:
    case PartType::None:
      mount = Ref<SceneObject>(&_manager->Object());
      break;
  }
  if (!mount) {
    // Nothing to mount it on yet: it waits on its shelf.
    BackToShelf();
    return;
  }
  // The mount's position is read once, so the flight does not follow a mount that moves meanwhile.
  MoveToPosition(mount->Position(), next);
}

// The balloon relies on the manager's flag, which UpgradeAdd sets when the boat enters its zone;
// other upgrades rely on their own contact with the boat.
bool DragShipSide::UpgradeFits() const {
  if (partName == PartName::Balloon) return _manager && _manager->isPosToUpgrade;
  return isPosToUpgrade;
}

// Moves the part without changing its parent, so it suits parts that still hang on the shelf. The
// lock opens on arrival.
void DragShipSide::BackToShelf() {
  Ref<SceneObject> self(&Object());
  Tweens::Kill(self);
  Tweens::LocalMove(self, _initLocalPosition, FlySeconds).OnComplete(this, [this] {
    if (_manager) _manager->isAction = false;
  });
}

// Decides what a released part does. Away from the building place a mounted part drops and a loose
// one returns to its shelf. Over it, a mounted part settles back on its mount, a loose body, mast
// or propeller flies to its mount, and an upgrade stays where it was let go if it fits.
void DragShipSide::BoatAdd() {
  if (!_manager) return;
  Ref<SceneObject> self(&Object());
  if (!_isPosition) {
    Tweens::Scale(self, _initScale, ScaleSeconds);
    if (_isOnPosition) {
      DropDown();
    } else {
      BackToShelf();
    }
    return;
  }
  if (_isOnPosition) {
    _manager->isAction = true;
    if (partType == PartType::Upgrades) {
      if (!UpgradeFits()) {
        DropDown();
      } else {
        // A mounted upgrade may be shifted about the boat, so it stays where the finger left it.
        _manager->isAction = false;
      }
      return;
    }
    Ref<SceneObject> mount = Object().Parent();
    Tweens::Move(self, mount ? mount->Position() : Object().Position(), FlySeconds)
        .OnComplete(this, [this] {
          if (_manager) _manager->isAction = false;
        });
    return;
  }
  if (partType != PartType::Upgrades) {
    FlyToMount(true);
    return;
  }
  if (UpgradeFits() && _manager->upgrades) {
    Object().SetParent(_manager->upgrades);
    _isOnPosition = true;
    // _isPosition is true by now, so for an upgrade this call only releases the locks.
    _manager->MoveDepartment(_isPosition, PartType::Upgrades);
    return;
  }
  BackToShelf();
}

// For a part that found its mount taken. Its callers turn here before changing the parent, so the
// stored local position still refers to the shelf.
void DragShipSide::GoHome() {
  Ref<SceneObject> self(&Object());
  Tweens::LocalMove(self, _initLocalPosition, FlySeconds).OnComplete(this, [this, self] {
    _isOnPosition = false;
    Tweens::Scale(self, _initScale, ScaleSeconds);
    Object().SetParent(_parentInit);
    if (_manager) _manager->isAction = false;
  });
}

void DragShipSide::MoveToPosition(Vec3 endPosition, bool next) {
  if (!_manager || _manager->cancelAllActions) return;
  Ref<SceneObject> self(&Object());
  Tweens::Kill(self);
  if (partName != PartName::Flag) Tweens::Scale(self, Vec3(1, 1, 0), ScaleSeconds);
  // Set before the flight, so a release or tap on the way treats the part as mounted; GoHome
  // undoes it if the mount proves taken.
  _isOnPosition = true;
  Tweens::Move(self, endPosition, FlySeconds).OnComplete(this, [this, self, next] {
    if (!_manager) return;
    ConstuctorManager& manager = *_manager;
    switch (partType) {
      case PartType::Body: {
        // Only one body fits. The test runs on landing and before SetParent, or the part would
        // count itself as the occupant.
        if (manager.Object().ChildCount() > 0) return GoHome();
        Object().SetParent(Ref<SceneObject>(&manager.Object()));
        // The body's four mounts, in this order: mast, propeller, big propeller, upgrades.
        auto mount = [this](int i) {
          return i < Object().ChildCount() ? Object().Child(i) : Ref<SceneObject>();
        };
        // The mounts are set before MoveDepartment, which looks at the propeller mounts to choose
        // the next stop. A body with fewer children leaves the remaining ones null.
        manager.constructMastPosition = mount(0);
        manager.propellerPosition = mount(1);
        manager.propellerBigPosition = mount(2);
        manager.upgrades = mount(3);
        manager.MoveDepartment(next, PartType::Body);
        break;
      }
      case PartType::Mast:
        if (HoldsChild(manager.constructMastPosition)) return GoHome();
        Object().SetParent(manager.constructMastPosition);
        manager.MoveDepartment(next, PartType::Mast);
        break;
      case PartType::Upgrades:
        Object().SetParent(manager.upgrades);
        manager.MoveDepartment(next, PartType::Upgrades);
        break;
      case PartType::Propellers: {
        // Either propeller bars the other, so a boat carries one at most.
        if (HoldsChild(manager.propellerBigPosition) || HoldsChild(manager.propellerPosition))
          return GoHome();
        Object().SetParent(partName == PartName::AllPropellerMain ? manager.propellerBigPosition
                                                                  : manager.propellerPosition);
        manager.MoveDepartment(next, PartType::Propellers);
        break;
      }
      case PartType::None:
        Tweens::LocalMove(self, _initLocalPosition, FlySeconds).OnComplete(this, [this] {
          _isOnPosition = false;
          if (_manager) _manager->isAction = false;
        });
        break;
    }
  });
}

void DragShipSide::DropDown() {
  if (!_manager) return;
  // Without a hull there is nothing to board, so this is withdrawn before the fall begins.
  if (partType == PartType::Body) _manager->canJumpToBoat = false;
  _isOnPosition = false;
  _manager->isAction = true;
  Ref<SceneObject> self(&Object());
  Tweens::Kill(self);
  Tweens::MoveY(self, _dropDownYDistance, DropSeconds).OnComplete(this, [this, self] {
    if (partType == PartType::Upgrades) {
      Object().SetParent(_parentInit);
      // An upgrade leaves the conveyor where it is: it is placed 5 below its shelf place and rises
      // to it, and ResetPart then restores scale and lock.
      Object().SetLocalPosition({_initLocalPosition.x, _initLocalPosition.y - UpgradeRiseFrom, 0});
      Tweens::LocalMove(self, _initLocalPosition, RiseSeconds)
          .OnComplete(this, &DragShipSide::ResetPart);
      return;
    }
    // Other parts take the conveyor back to their own department, and the onMove that follows puts
    // them on their shelves. Parts mounted on a dropped body fall with it and are returned by the
    // same event.
    if (_manager) _manager->MoveDepartment(false, partType);
  });
}

void DragShipSide::Still() {
  SetAngleZ(Object());
  Halt(miniBoatRb);
}

void DragShipSide::ResetPart() {
  // Parts over the building place ignore the event, so those on the boat stay there when the
  // conveyor moves back.
  if (_isPosition) return;
  Ref<SceneObject> self(&Object());
  SetAngleZ(Object());
  // The parent comes first, as the local position is measured from the shelf.
  Object().SetParent(_parentInit);
  Object().SetLocalPosition(_initLocalPosition);
  _isOnPosition = false;
  Tweens::Scale(self, _initScale, 0.05f);
  if (_manager) _manager->isAction = false;
  Still();
}

void DragShipSide::IslandReset() {
  // Before the first frame the shelf parent is still null and the stored position zero, so a reset
  // would tear the part off its shelf.
  if (!_started) return;
  _touchBegan = false;
  _touchId = -1;
  Ref<SceneObject> self(&Object());
  Tweens::Kill(self);
  Still();
  Object().SetParent(_parentInit);
  Object().SetLocalPosition(_initLocalPosition);
  if (_manager) _manager->isAction = false;
  // Unlike ResetPart this does not spare parts over the building place: the built boat is taken
  // apart, and the contact flag is cleared by hand.
  _isOnPosition = _isPosition = false;
  Tweens::Scale(self, _initScale, 0.1f);
}

// Raises the flag on the manager rather than on a part, because UpgradeFits reads it there for the
// balloon.
void UpgradeAdd::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == ConstantsBoat::miniBoatTag && ConstuctorManager::instance)
    ConstuctorManager::instance->isPosToUpgrade = true;
}

void UpgradeAdd::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() == ConstantsBoat::miniBoatTag && ConstuctorManager::instance)
    ConstuctorManager::instance->isPosToUpgrade = false;
}

// Runs once the component has been added to the finished boat, so the mass and drag replace those
// the part had on its shelf.
void FoxBoatMove::OnFirstFrame() {
  rigid = GetComponent<Body>();
  // Built on the island, the boat leaves a wake like any boat on the sea.
  for (const auto& bubbles : Object().GetComponentsInChildren<PoolingWaterBubbles>(Search::All))
    bubbles->InitializeBubbles();
  if (rigid) {
    rigid->SetMass(_massOfRB);
    rigid->SetAngularDrag(_angularDrag);
  }
  _manager = ConstuctorManager::instance;
}

void FoxBoatMove::OnPhysicsStep() {
  if (!_manager || !_manager->GoesToRight()) return;
  BoatDrag* boat = BoatDrag::Current();
  const Vec3 at = Object().Position();
  if (rigid) {
    // No child's boat counts as far. Far away the body is stopped, levelled and made kinematic;
    // nearby it is dynamic and can be pushed.
    const bool far =
        !boat || glm::distance(at, boat->Object().Position()) >= _maxDistanceToChangeRBType;
    if (far) {
      rigid->SetVelocity({0, 0});
      rigid->SetAngularVelocity(0);
      SetAngleZ(Object());
      rigid->SetType(BodyType::Kinematic);
    } else {
      rigid->SetType(BodyType::Dynamic);
    }
  }
  const float k = std::clamp(_smoothBoatPostion, 0.f, 1.f);
  // The island that raised it to be built on has gone back down: the boat settles on the sea.
  float y = at.y;
  if (BoatFloat::instance && BoatFloat::instance->water) y = BoatFloat::instance->water->Level();
  // The target always lies 20 ahead, so x grows steadily by 20 * 0.005 = 0.1 per physics step,
  // near or far. The height closes 0.5% of its gap each step, which makes the boat settle slowly.
  const Vec3 to{at.x + StepRight, y, 0};
  Object().SetPosition(at + (to - at) * k);
}

}  // namespace Boats
