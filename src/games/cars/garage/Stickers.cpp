/*
 * Carries a sticker from its platform to the car and stamps it into the paint. A platform keeps a
 * queue of designs and loads one at a time; lifting a sticker makes its platform load the next.
 * The sticker then trails the finger until release, when it is either stamped on the canvas and
 * destroyed after a short scale animation, or dropped. The two sticker types follow the same path
 * but find the platform and the canvas in different ways. In both, `_canDrag` marks a drag in
 * progress, and the shared `stickersStack` counts the stamp animations still running.
 */
#include "games/cars/garage/Stickers.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/utilities/RandomizeExtensions.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Cars {

using Utils::UserPrefs::UserPreferences;

namespace {

constexpr int DraggedOrder = 40;
// Every drag event starts a fresh move of this length, so a held sticker lags a little behind a
// moving finger.
constexpr float DragMoveSeconds = 0.3f, StuckLifeSeconds = 0.05f;
constexpr std::string_view CarTag = "Car";

void SetColliders(SceneObject& object, bool enabled) {
  for (const Ref<Collider>& each : object.GetComponents<Collider>()) each->SetEnabled(enabled);
}

// Where the finger is, in the world, raised by `yOffset`.
Vec3 FingerPlace(float yOffset) {
  Ref<Camera> camera = Camera::Main();
  // The first touch wins; with no touch at all the pointer's position stands in for it.
  Vec2 screen =
      Input::TouchCount() > 0 ? Input::Touches().front().position : Input::PointerPosition();
  Vec3 world = camera ? camera->ScreenToWorld(Vec3(screen, 0)) : Vec3();
  return {world.x, world.y + yOffset, 0};
}

}  // namespace

// --- Department ---

void StickerDepartment::OnCreate() {
  Instance = this;
  _stickerPlatforms = FindComponents<StickerPlatform>();
}

// Stickers are stamped into the paint canvas, so the paint is shown and the canvas enabled before
// it is handed the default picture. Without a paint department or its canvas, nothing happens.
void StickerDepartment::PrepareCar() {
  Ref<PaintDepartment> paint = PaintDepartment::Instance;
  if (!paint || !paint->ridadUduzu) return;
  paint->SetActivePaint(true);
  paint->ridadUduzu->SetEnabled(true);
  paint->ridadUduzu->UsePaster(defaultTexture, false);
}

// The first platform of the type wins; an unknown type gives an empty reference, which the
// stickers check before use.
Ref<StickerPlatform> StickerDepartment::GetStickerPlatform(const std::string& stickerType) const {
  for (const Ref<StickerPlatform>& each : _stickerPlatforms) {
    if (each && each->stickerType == stickerType) return each;
  }
  return {};
}

// --- Platform ---

// A free platform offers the earned designs first, the last earned first, then its own in order.
void StickerPlatform::OnFirstFrame() {
  if (!_isFree) RandomizeExtensions::Shuffle(stickerPrefabs);
  _stickersPrefabsQueue.clear();
  if (_isFree) {
    int earned = UserPreferences::Instance()->EarnedStickersAmout();
    // Counts down so that the newest design comes first, and skips numbers that have no design.
    // With 3 earned but only 2 designs listed, k = 2 is passed over, then designs 1 and 0 are
    // queued ahead of the platform's own.
    for (int k = earned - 1; k >= 0; --k) {
      if (k < std::ssize(_extendedStickerPrefabs)) {
        _stickersPrefabsQueue.push_back(_extendedStickerPrefabs[k]);
      }
    }
  }
  _stickersPrefabsQueue.insert(_stickersPrefabsQueue.end(), stickerPrefabs.begin(),
                               stickerPrefabs.end());
  CreateNextSticker();
}

void StickerPlatform::CreateNextSticker() {
  if (_stickersPrefabsQueue.empty()) return;
  TemplateKey next = _stickersPrefabsQueue.front();
  // The design taken goes to the back, so the queue never runs out: A, B, C becomes B, C, A, and A
  // is offered again after C.
  _stickersPrefabsQueue.pop_front();
  _stickersPrefabsQueue.push_back(next);
  engine::Delivery::Instantiate(next, {.parent = Ref<SceneObject>(Object())})
      .OnCompleted({this, &StickerPlatform::OnCreated});
}

void StickerPlatform::OnCreated(const engine::Delivery::InstanceHandle& handle) {
  Ref<SceneObject> sticker = handle.Succeeded() ? handle.Result() : Ref<SceneObject>();
  if (!sticker) return;
  // Setting the platform here spares the sticker the lookup by type in its OnFirstFrame. A sticker
  // without this component is left to find its own platform.
  if (auto dragable = sticker->GetComponent<DragableSticker>()) {
    dragable->type = stickerType;
    dragable->_stickerPlatform = this;
  }
  sticker->SetLocalPosition({0, 0, 0});
  Reveal(sticker);
}

// --- Sticker ---

// A sticker pushes nothing: carried onto the car, a solid one would shove the car from under it.
void DragableSticker::OnCreate() {
  _sound = GetComponent<Vehicles::Sound>();
  for (const Ref<Collider>& each : Object().GetComponents<Collider>()) each->SetTrigger(true);
}

void DragableSticker::OnFirstFrame() {
  if (Ref<PaintDepartment> paint = PaintDepartment::Instance) _ridadUduzu = paint->ridadUduzu;
  if (!_stickerPlatform && StickerDepartment::Instance) {
    _stickerPlatform = StickerDepartment::Instance->GetStickerPlatform(type);
  }
}

void DragableSticker::OnDestroy() { KillTweens(); }

void DragableSticker::KillTweens() {
  _scale.Kill();
  _move.Kill();
}

Vec3 DragableSticker::HeldPlace() const { return FingerPlace(yOffset); }

// Where the sticker itself is, not the finger.
bool DragableSticker::OverCar() const {
  for (const Ref<Collider>& each : Physics::OverlapPointAll(Vec2(Object().Position()))) {
    if (each && each->Object().Tag() == CarTag) return true;
  }
  return false;
}

void DragableSticker::OnBeginDrag(PointerEvent&) {
  // A drag starts only with exactly one touch. Otherwise `_canDrag` stays false, and the drag and
  // end events that follow are ignored.
  if (Input::TouchCount() != 1) return;
  if (_stickerPlatform) _stickerPlatform->CreateNextSticker();
  if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetOrder(DraggedOrder);
  // Leaving the platform with its world place kept, the sticker doesn't jump as it is lifted and
  // no longer moves with its old parent.
  Object().SetParent({}, Keep::World);
  // In the three scale pairs x is the size and y the seconds: by default the sticker grows to 1.1
  // in half a second.
  _scale = Tweens::Scale(Ref<SceneObject>(Object()), _scaleOnDrag.x, _scaleOnDrag.y);
  _canDrag = true;
  if (_sound) _sound->PlaySoundClip(Vehicles::StickerLiftClip);
}

void DragableSticker::OnDrag(PointerEvent&) {
  if (!_canDrag) return;
  // The previous move is ended first, or two moves would pull the sticker towards different
  // places.
  _move.Kill();
  _move = Tweens::Move(Ref<SceneObject>(Object()), HeldPlace(), DragMoveSeconds);
}

void DragableSticker::OnEndDrag(PointerEvent&) {
  if (!_canDrag) return;
  _canDrag = false;
  // Stopping the move freezes the sticker where it is at release, perhaps short of the finger.
  // OverCar and Stick both read that position, so it must not change between them.
  KillTweens();
  OverCar() ? Stick() : DropDown();
}

void DragableSticker::Stick() {
  SetColliders(Object(), false);
  ++stickersStack;
  if (_ridadUduzu) {
    // The canvas needs the picture and size before Paster stamps them. The size is read here,
    // before the scaling below begins to change the sticker.
    _ridadUduzu->UsePaster(stickerTexture, false, Vehicles::HeldSize(*this));
    Vec3 place = Object().Position();
    _ridadUduzu->Paster({place.x, place.y, 0}, 0);
  } else {
    Log::Error("Ridad Uduzu is null!");
  }
  if (Ref<HeroAnimation> hero = HeroAnimation::instance) hero->PlayAnimOnPaste();
  Ref<SceneObject> self(Object());
  // With the default values the sticker shrinks to 1 in 0.2 s and grows to 1.1 in another 0.2 s.
  // Only then does the sound play and the count go down, and the object goes 0.05 s later.
  _scale =
      Tweens::Scale(self, _scaleOnSticking.x, _scaleOnSticking.y).OnComplete(this, [this, self] {
        _scale =
            Tweens::Scale(self, _scaleOnStuck.x, _scaleOnStuck.y).OnComplete(this, [this, self] {
              if (_sound) _sound->PlaySoundClip(Vehicles::StickerStuckClip);
              --stickersStack;
              self->DestroyAfter(StuckLifeSeconds);
            });
      });
}

void DragableSticker::DropDown() { Vehicles::DropSticker(*this); }

void DragableSticker::OnFocus(bool focused) {
  // Losing focus during a drag drops the sticker even over the car. Clearing `_canDrag` makes a
  // late end event do nothing, so it can't be dropped twice.
  if (focused || !_canDrag) return;
  _canDrag = false;
  KillTweens();
  DropDown();
}

// --- The second sticker ---

void DraggableSticker::OnFirstFrame() {
  if (StickerDepartment::Instance) {
    _stickerPlatform = StickerDepartment::Instance->GetStickerPlatform(type);
  }
  _heroInCar = HeroAnimation::instance;
}

void DraggableSticker::KillTweens() {
  _scale.Kill();
  _move.Kill();
}

void DraggableSticker::OnBeginDrag(PointerEvent&) {
  if (Input::TouchCount() != 1) return;
  if (_stickerPlatform) _stickerPlatform->CreateNextSticker();
  if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetOrder(DraggedOrder);
  Object().SetParent({}, Keep::World);
  _scale = Tweens::Scale(Ref<SceneObject>(Object()), LiftScale, LiftSeconds);
  _canDrag = true;
  _sound = GetComponent<Vehicles::Sound>();
  if (_sound) _sound->PlaySoundClip(Vehicles::StickerLiftClip);
}

void DraggableSticker::OnDrag(PointerEvent&) {
  if (!_canDrag) return;
  _move.Kill();
  _move = Tweens::Move(Ref<SceneObject>(Object()), FingerPlace(yOffset), DragMoveSeconds);
}

void DraggableSticker::OnEndDrag(PointerEvent&) {
  if (!_canDrag) return;
  _canDrag = false;
  KillTweens();
  // The canvas is sought at the finger's raised place, whereas DragableSticker tests its own
  // position.
  if (Ref<PaintCanvas> canvas = CanvasUnder(FingerPlace(yOffset))) {
    Stick(*canvas);
  } else {
    DropDown();
  }
}

// A key containing "Lage" sends a ray along +z and takes the canvas on the 3D collider it hits,
// whatever its tag. Other keys look through the 2D colliders at the point, where a car collider
// with no canvas beneath it is passed over for the next. An empty result means the sticker drops.
Ref<PaintCanvas> DraggableSticker::CanvasUnder(Vec3 point) const {
  if (key.find("Lage") != std::string::npos) {
    RayHit3D hit = Physics3D::Raycast({point, {0, 0, 1}});
    return hit.collider ? hit.collider->Object().GetComponent<PaintCanvas>() : Ref<PaintCanvas>();
  }
  for (const Ref<Collider>& each : Physics::OverlapPointAll(Vec2(point))) {
    if (!each || each->Object().Tag() != CarTag) continue;
    if (auto canvas = each->Object().GetComponentInChildren<PaintCanvas>()) return canvas;
  }
  return {};
}

void DraggableSticker::Stick(PaintCanvas& canvas) {
  SetColliders(Object(), false);
  ++stickersStack;
  canvas.UsePaster(stickerTexture, false, Vehicles::HeldSize(*this));
  Vec3 place = Object().Position();
  canvas.Paster({place.x, place.y, 0}, 0);
  Ref<SceneObject> self(Object());
  // Unlike DragableSticker, which has the driver react at the moment of stamping, this one waits
  // until both scalings are over.
  _scale = Tweens::Scale(self, StampScale, StampSeconds).OnComplete(this, [this, self] {
    _scale = Tweens::Scale(self, 1.0f, StampSeconds).OnComplete(this, [this, self] {
      if (_sound) _sound->PlaySoundClip(Vehicles::StickerStuckClip);
      --stickersStack;
      self->DestroyAfter(StuckLifeSeconds);
      if (_heroInCar) _heroInCar->PlayAnimOnPaste();
    });
  });
}

void DraggableSticker::DropDown() { Vehicles::DropSticker(*this); }

void DraggableSticker::OnFocus(bool focused) {
  if (focused || !_canDrag) return;
  _canDrag = false;
  KillTweens();
  DropDown();
}

}  // namespace Cars
