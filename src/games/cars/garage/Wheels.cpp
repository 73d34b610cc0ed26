/*
 * Carries wheels from the garage's platforms to the slots of the car. A DraggableWheel looks for a
 * WheelDropCell around itself while it is dragged, the slot hides what it holds as a preview, and
 * the release either hands the wheel to the slot's OnDrop or lets it fall. Taking a wheel makes
 * its WheelPlatform load a replacement, which rises into place. _canDrag marks a running drag and
 * guards the drag, release and focus handlers. The physics bodies of the car's wheels are freed on
 * a drop and frozen along X again a second later.
 */
#include "games/cars/garage/Wheels.h"
#include "engine/animation/Animator.h"
#include "engine/delivery/Delivery.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/Sorting.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/car/CaterpillarTrack.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/vehicles/sounds/Sound.h"
#include "shell/services/layout/ScreenClasses.h"

namespace Cars {

namespace {

constexpr float HoverSeconds = 0.3f;
// A carried wheel is drawn over the car.
constexpr int CarriedOrder = 40;
// A tapped wheel swells by this part of its size and settles within the time.
constexpr float BounceGrowth = 0.15f, BounceSeconds = 0.35f;
constexpr int BounceVibrato = 4;

// Every wheel body of the kept car.
template <class Visit>
void ForEachWheelBody(Visit visit) {
  Ref<CarView> view = CarView::instance;
  // The bodies are reached through the wheel joints of the car's drive; without a car or a drive
  // nothing is visited.
  Ref<CarWheel> drive = view ? view->Drive() : Ref<CarWheel>();
  if (!drive) return;
  for (const Ref<engine::WheelJoint>& joint : drive->wheels) {
    if (joint && joint->ConnectedBody()) visit(*joint->ConnectedBody());
  }
}

bool IsFourByThree() {
  return Cars2::_Utils::CurrentScreenType() == Cars2::_Utils::ScreenType::Type4x3;
}

}  // namespace

// --- Spots ---

void WheelDropCell::OnFirstFrame() {
  _wheelSprite = GetComponent<SpriteRenderer>();
  // Scale and collider radius are recorded here as the slot's defaults; OnDrop goes back to this
  // radius.
  defaultWheelScale = Object().LocalScale().x;
  _wheelCollider2D = GetComponent<CircleCollider>();
  if (_wheelCollider2D) _defaultRadiusSize = _wheelCollider2D->Radius();
  ScenesManager::OnGarageLoaded.Add(this, &WheelDropCell::ResetRotationOfWheel);
  _subscribed = true;
}

void WheelDropCell::OnDestroy() {
  // A slot destroyed before its first frame has not subscribed and has nothing to remove.
  if (_subscribed) ScenesManager::OnGarageLoaded.Remove(this, &WheelDropCell::ResetRotationOfWheel);
}

void WheelDropCell::Show(bool shown) {
  float alpha = shown ? 1.0f : 0.0f;
  if (_wheelSprite) {
    // The earlier fade is stopped first, or a quick enter and exit would leave two fades pulling
    // the alpha both ways.
    Tweens::Kill(_wheelSprite);
    Tweens::Fade(_wheelSprite, alpha, HoverSeconds);
  }
  for (SceneObject& child : Object().Children()) {
    for (const auto& particles : child.GetComponentsInChildren<ParticleSystem>(Search::All)) {
      shown ? particles->Play() : particles->Stop();
    }
    for (const auto& animator : child.GetComponentsInChildren<Animator>(Search::All)) {
      animator->SetEnabled(shown);
    }
    for (const auto& sprite : child.GetComponentsInChildren<SpriteRenderer>(Search::All)) {
      Tweens::Kill(sprite);
      Tweens::Fade(sprite, alpha, HoverSeconds);
    }
  }
}

void WheelDropCell::OnWheelEnter() { Show(false); }

void WheelDropCell::OnWheelExit() { Show(true); }

void WheelDropCell::OnDrop(SceneObject& wheel, const std::string& wheelKey) {
  Ref<CarView> view = CarView::instance;
  if (!view) return;
  // A freeze still pending from an earlier drop would otherwise hit the wheels while they settle
  // after this one.
  view->delay.Kill();
  auto model = wheel.GetComponent<DraggableWheel>();
  float visualShare = model ? model->visualPercentOfScale : 0;
  float share = model ? model->percentOfScale : 0;
  view->ChangeWheel(wheelKey, wheelPosition);
  // The old model has to be gone at once, before SetWheel and the fade-in below, so that the fade
  // reaches only what the slot holds from now on.
  for (SceneObject& child : Object().Children()) child.DestroyNow();
  view->SetWheel(wheelPosition, wheel);
  OnWheelExit();
  ForEachWheelBody([](Body& body) {
    body.SetFreezeX(false);
    body.SetFreezeY(false);
    body.SetFreezeRotation(false);
  });
  // The wheels settle on their new size, then stand.
  view->delay = Tweens::DelayedCall(1, this, &WheelDropCell::FreezeByX);
  if (fixSizeTrack) {
    // The track is given the wheel's visual share, halved if it asks for that: 0.4 becomes 0.2. A
    // wheel without a DraggableWheel counts as 0.
    fixSizeTrack->SetNewPointsPositionByWheelSize(
        wheelPosition, visualShare * (fixSizeTrack->shouldCutByTwo ? 0.5f : 1.0f));
    if (share <= 0 && _wheelCollider2D) _wheelCollider2D->SetRadius(_defaultRadiusSize);
  }
  // Comes last for the wheel, since SetWheel above still needs the dragged object.
  wheel.Destroy();
  ResetRotationOfWheel();
}

void WheelDropCell::ResetRotationOfWheel() {
  ForEachWheelBody([](Body& body) { body.Object().SetAngles({0, 0, 0}); });
}

void WheelDropCell::FreezeByX() {
  ForEachWheelBody([](Body& body) { body.SetFreezeX(true); });
}

// --- Wheels ---

Ref<WheelDropCell> DraggableWheel::SpotAt(Vec3 position) {
  // A circle of radius 1 that does not travel works as an overlap test. The first hit with a slot
  // wins, with no comparison of distances.
  for (const RayHit& hit : Physics::CircleCastAll(Vec2(position), 1, {0, 0}, 0)) {
    if (!hit.collider) continue;
    if (auto spot = hit.collider->Object().GetComponent<WheelDropCell>()) return spot;
  }
  return {};
}

void DraggableWheel::ResetAllSpots() {
  for (const Ref<WheelDropCell>& spot : FindComponents<WheelDropCell>()) spot->OnWheelExit();
}

void DraggableWheel::OnFirstFrame() {
  // The platform is looked up while the wheel still hangs under it, because a drag detaches the
  // wheel.
  if (!_wheelPlatform && Object().Parent()) {
    _wheelPlatform = Object().Parent()->GetComponent<WheelPlatform>();
  }
  ChangeWheelScale(_canChangeScale, false);
}

void DraggableWheel::OnDestroy() {
  KillTweens();
  StopBounce();
}

void DraggableWheel::KillTweens() {
  _move.Kill();
  _scaleTween.Kill();
}

void DraggableWheel::ChangeWheelScale(bool canChange, bool ignoreScreenType) {
  // The special size and height apply on 4:3 screens, or on others if ignoreScreenType is set, and
  // in both cases only if canChange allows it.
  if (!canChange || !(ignoreScreenType || IsFourByThree())) return;
  Object().SetLocalScale({_scale, _scale, 0});
  Object().SetLocalPosition({0, _yPos, 0});
}

void DraggableWheel::OnDropCellEnter(Vec3 scale) {
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(Ref<SceneObject>(Object()), scale, HoverSeconds);
}

void DraggableWheel::OnDropCellExit() {
  _scaleTween.Kill();
  // Returns to the world scale noted when the drag began, which fits because a carried wheel has
  // no parent.
  _scaleTween = Tweens::Scale(Ref<SceneObject>(Object()), _startScale, HoverSeconds);
}

void DraggableWheel::Follow() {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Vec2 screen =
      Input::TouchCount() > 0 ? Input::Touches().front().position : Input::PointerPosition();
  Vec3 world = camera->ScreenToWorld(Vec3(screen, 0));
  // Each call replaces the previous move, so the wheel trails the finger by up to HoverSeconds.
  _move.Kill();
  _move = Tweens::Move(Ref<SceneObject>(Object()), {world.x, world.y + yOffset, 0}, HoverSeconds);
}

void DraggableWheel::OnPointerClick(PointerEvent&) {
  if (_canDrag) return;
  // A bounce still running is ended before the scale is read, or a second tap would take the
  // swollen size as the resting one. A wheel at scale 2 is punched by 0.3.
  StopBounce();
  _restScale = Object().LocalScale();
  _bounce = Tweens::PunchScale(Ref<SceneObject>(Object()), _restScale * BounceGrowth, BounceSeconds,
                               BounceVibrato);
  if (auto sound = GetComponent<Vehicles::Sound>()) sound->PlaySound();
}

void DraggableWheel::StopBounce() {
  // Without a running bounce, _restScale may be out of date and must not be applied.
  if (!_bounce.IsActive()) return;
  _bounce.Kill();
  Object().SetLocalScale(_restScale);
}

void DraggableWheel::OnBeginDrag(PointerEvent&) {
  _heroInCar = HeroAnimation::instance;
  // Unless exactly one finger is down, _canDrag stays false and the later drag events are ignored.
  if (Input::TouchCount() != 1) return;
  StopBounce();
  _startScale = Object().WorldScale();
  // Has to precede the detaching below: CreateNewWheel reads the wheel's position, scale and
  // rotation relative to the platform.
  if (_wheelPlatform) _wheelPlatform->CreateNewWheel(Object(), wheelReference);
  if (isSkiing) {
    if (auto group = GetComponent<SortingGroup>()) group->SetOrder(CarriedOrder);
  } else if (auto sprite = GetComponent<SpriteRenderer>()) {
    sprite->SetOrder(CarriedOrder);
    for (SceneObject& child : Object().Children()) {
      if (auto inner = child.GetComponent<SpriteRenderer>()) inner->SetOrder(CarriedOrder + 1);
    }
  }
  Object().SetParent({}, Keep::World);
  _canDrag = true;
  if (isSkiing) Tweens::Rotate(Ref<SceneObject>(Object()), {0, 0, 0}, 0.5f);
}

void DraggableWheel::OnDrag(PointerEvent&) {
  if (!_canDrag) return;
  Follow();
  // The test uses the wheel's own position, not the finger's, so a slot reacts once the trailing
  // wheel gets there. Moving straight from one slot to another shows the first one again.
  if (Ref<WheelDropCell> spot = SpotAt(Object().Position())) {
    if (_currentDropCell && _currentDropCell != spot) _currentDropCell->OnWheelExit();
    _currentDropCell = spot;
    spot->OnWheelEnter();
    OnDropCellEnter(spot->Object().WorldScale());
    _isOver = true;
    return;
  }
  ResetAllSpots();
  OnDropCellExit();
  if (_isOver) {
    if (_currentDropCell) _currentDropCell->OnWheelExit();
    _isOver = false;
  }
}

void DraggableWheel::OnEndDrag(PointerEvent&) {
  if (!_canDrag) return;
  // Cleared first, so that a lost focus during or after the release does not drop the wheel a
  // second time.
  _canDrag = false;
  Ref<WheelDropCell> spot = SpotAt(Object().Position());
  ResetAllSpots();
  if (spot) {
    // The follow and scale tweens must not go on moving a wheel that is being handed to the car.
    KillTweens();
    spot->OnWheelEnter();
    if (auto sound = GetComponent<Vehicles::Sound>()) sound->PlaySound();
    if (_heroInCar) _heroInCar->PlayAnimOnPaste();
    spot->OnDrop(Object(), wheelKey);
  } else {
    OnDropCellExit();
    Drop();
  }
  // Only the component goes here; a wheel that missed keeps falling as a plain object.
  DestroyComponent();
}

void DraggableWheel::OnFocus(bool focused) {
  if (focused || !_canDrag) return;
  _canDrag = false;
  ResetAllSpots();
  OnDropCellExit();
  Drop();
  DestroyComponent();
}

// Out of the screen, and gone.
void DraggableWheel::Drop() {
  _move.Kill();
  // This tween is deliberately not kept in _move: the callers destroy the component right after,
  // and OnDestroy kills what _move holds. The object lasts 2 seconds, longer than the 1.3 of the
  // fall.
  Tweens::MoveY(Ref<SceneObject>(Object()), -9, 1.3f).Ease(Ease::InCubic);
  Object().DestroyAfter(2);
}

// --- Platform ---

void WheelPlatform::CreateNewWheel(SceneObject& wheel, const TemplateKey& wheelReference) {
  _wheelStartPosition = wheel.LocalPosition();
  if (wheelReference.key.empty()) return;
  // Place, scale and rotation are copied now, because by the time the load completes the taken
  // wheel has moved away or is gone.
  Vec3 place = _wheelStartPosition;
  // For a car on skis the replacement stands as the wheel taken did: the platform's wheels are
  // laid out at their size in the world, where a fixed scale for skis would fill the screen.
  Vec3 scale = wheel.LocalScale();
  Quat turn = wheel.LocalRotation();
  auto handle =
      engine::Delivery::Instantiate(wheelReference, {.parent = Ref<SceneObject>(Object())});
  handle.OnCompleted(
      {this, [this, place, scale, turn](const engine::Delivery::InstanceHandle& done) {
         // After a failed load the platform does not move.
         if (!done.Succeeded() || !done.Result()) return;
         Ref<SceneObject> fresh = done.Result();
         fresh->SetLocalPosition(place);
         if (Ref<CarView> view = CarView::instance; view && view->isSkiingCar) {
           fresh->SetLocalScale(scale);
           fresh->SetLocalRotation(turn);
         }
         fresh->SetActive(false);
         // The replacement gets its collider back only when the platform has risen fully, so it is
         // not grabbed on the way.
         if (auto collider = fresh->GetComponent<Collider>()) {
           collider->SetEnabled(false);
         }
         PopIn({this, [this, fresh] {
                  if (fresh) fresh->SetActive(true);
                  PopUp({this, [fresh] {
                           if (!fresh) return;
                           if (auto collider = fresh->GetComponent<Collider>()) {
                             collider->SetEnabled(true);
                           }
                         }});
                }});
       }});
}

void WheelPlatform::PopIn(Callback<> onComplete) {
  // Takes the present world height as the one PopUp returns to, so the platform has to be at rest:
  // from 1 it sinks to -4 and rises to 1 again.
  _platformStartYPosition = Object().Position().y;
  _pop.Kill();
  _pop = Tweens::MoveY(Ref<SceneObject>(Object()), _platformStartYPosition - 5, 0.75f)
             .OnComplete(std::move(onComplete));
}

void WheelPlatform::PopUp(Callback<> onComplete) {
  _pop.Kill();
  _pop = Tweens::MoveY(Ref<SceneObject>(Object()), _platformStartYPosition, 0.75f)
             .OnComplete(std::move(onComplete));
}

}  // namespace Cars
