/*
 * Hands out stickers from platforms and lets the child drag them onto the vehicle. A platform
 * dips, shows the next sticker of its queue and rises again, and the sticker can be grabbed only
 * once it is up. Lifting a sticker asks its platform for the next one. When it is let go over the
 * vehicle, it is stamped into the picture through the paint department's canvas and its object
 * shrinks away or grows as its scales say, then is destroyed; anywhere else it falls.
 */
#include "games/vehicles/garage/Stickers.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/VehicleSignals.h"

namespace Vehicles {

namespace {

// Sprites and colliders of a sticker: its picture above the others while it is held.
constexpr int DraggedOrder = 10;
// The fallen sticker must outlive its fall: 2 seconds of life against 1.3 of falling.
constexpr float DragMoveSeconds = 0.3f, FallSeconds = 1.3f, FallenLifeSeconds = 2;
constexpr float StuckLifeSeconds = 0.05f;

void SetColliders(SceneObject& object, bool enabled) {
  for (const Ref<Collider>& each : object.GetComponents<Collider>()) each->SetEnabled(enabled);
}

}  // namespace

void DropSticker(Component& sticker) {
  Ref<SceneObject> self(sticker.Object());
  if (auto sound = sticker.GetComponent<Sound>()) sound->PlaySoundClip(StickerDropClip);
  // This tween is not kept in the sticker's own fields, so the KillTweens that runs when the
  // component is destroyed does not stop the fall.
  Tweens::MoveY(self, DragableSticker::FallHeight, FallSeconds).Ease(Ease::InCubic);
  self->DestroyAfter(FallenLifeSeconds);
  // Last, as `sticker` is not to be used afterwards. The object lives on without its drag handler,
  // so a falling sticker cannot be caught.
  sticker.DestroyComponent();
}

Vec2 HeldSize(const Component& sticker) {
  auto sprite = sticker.GetComponent<SpriteRenderer>();
  return sprite ? Vec2(sprite->WorldBounds().Size()) : Vec2(0);
}

// --- Department ---

void StickerDepartment::OnCreate() {
  instance = this;
  _stickerPlatforms = FindComponents<StickerPlatform>();
}

void StickerDepartment::PrepareCar() {
  if (!PaintDepartment::instance || !PaintDepartment::instance->ridadUduzu) return;
  PaintCanvas& canvas = *PaintDepartment::instance->ridadUduzu;
  canvas.SetEnabled(true);
  // A neutral start for the department: Stick puts each sticker's own texture in its place just
  // before stamping.
  canvas.UsePaster(defaultTexture, false);
}

Ref<StickerPlatform> StickerDepartment::GetStickerPlatform(const std::string& stickerType) const {
  for (const Ref<StickerPlatform>& each : _stickerPlatforms) {
    if (each && each->stickerType == stickerType) return each;
  }
  return {};
}

// --- Platform ---

void StickerPlatform::OnFirstFrame() {
  // A free platform keeps the order in which its stickers were listed.
  if (!_isFree) Random::Shuffle(stickerPrefabs);
  _stickersPrefabsQueue.assign(stickerPrefabs.begin(), stickerPrefabs.end());
  CreateNextSticker();
}

void StickerPlatform::CreateNextSticker() {
  if (_stickersPrefabsQueue.empty()) return;
  std::shared_ptr<Template> next = _stickersPrefabsQueue.front();
  _stickersPrefabsQueue.pop_front();
  // The sticker goes to the back at once, so the queue never runs out: A, B, C gives A, B, C, A.
  // An empty entry is moved on too, so it costs one turn and does not block the queue.
  _stickersPrefabsQueue.push_back(next);
  if (!next) return;
  Ref<SceneObject> sticker = Instantiate(next, {.parent = Ref<SceneObject>(Object())});
  if (auto dragable = sticker->GetComponent<DragableSticker>()) {
    dragable->type = stickerType;
    // Set before the sticker's first frame, which looks for a platform by type only if it has
    // none.
    dragable->_stickerPlatform = this;
  }
  Reveal(sticker);
}

void StickerPlatformBase::Reveal(Ref<SceneObject> sticker) {
  sticker->SetActive(false);
  // The colliders stay off until PopUp is done, so the sticker cannot be grabbed while the
  // platform moves.
  SetColliders(*sticker, false);
  PopIn(Callback<>(this, [this, sticker] {
    // The sticker may have been destroyed while the platform was moving, so both steps check it
    // again.
    if (!sticker) return;
    sticker->SetActive(true);
    if (pin) pin->Play("pinAppear");
    PopUp(Callback<>(this, [sticker] {
      if (sticker) SetColliders(*sticker, true);
    }));
  }));
}

void StickerPlatformBase::PopIn(Callback<> onComplete) {
  if (pin) pin->Play("pinFall" + std::to_string(Random::Range(1, 5)));
  // Read while the platform is at rest, since PopUp returns to this height. From 2 with a drop of
  // 3 it goes down to -1 and back to 2; read halfway, the platform would settle too low.
  _platformStartYPosition = Object().LocalPosition().y;
  _move.Kill();
  _move = Tweens::LocalMoveY(Ref<SceneObject>(Object()), _platformStartYPosition - DropDistance,
                             PopSeconds)
              .OnComplete(std::move(onComplete));
}

void StickerPlatformBase::PopUp(Callback<> onComplete) {
  _move.Kill();
  _move = Tweens::LocalMoveY(Ref<SceneObject>(Object()), _platformStartYPosition, PopSeconds)
              .OnComplete(std::move(onComplete));
}

// --- Sticker ---

void DragableSticker::OnFirstFrame() {
  if (PaintDepartment::instance) _ridadUduzu = PaintDepartment::instance->ridadUduzu;
  if (!_stickerPlatform && StickerDepartment::instance) {
    _stickerPlatform = StickerDepartment::instance->GetStickerPlatform(type);
  }
}

// The tweens' callbacks use this sticker, so they must not outlive it.
void DragableSticker::OnDestroy() { KillTweens(); }

void DragableSticker::KillTweens() {
  _scale.Kill();
  _move.Kill();
}

Vec3 DragableSticker::HeldPlace() const {
  Ref<Camera> camera = Camera::Main();
  Vec2 screen =
      Input::TouchCount() > 0 ? Input::Touches().front().position : Input::PointerPosition();
  Vec3 world = camera ? camera->ScreenToWorld(Vec3(screen, 0)) : Vec3();
  // The offset keeps the sticker apart from the finger; OnEndDrag tests this same shifted place,
  // not the fingertip.
  return {world.x, world.y + yOffset, 0};
}

bool DragableSticker::OverVehicle(Vec3 place) const {
  for (const Ref<Collider>& each : Physics::OverlapPointAll(Vec2(place))) {
    if (each && each->Object().Tag() == _vehicleTag) return true;
  }
  return false;
}

void DragableSticker::OnBeginDrag(PointerEvent&) {
  // With any other number of touches _canDrag stays false, and OnDrag and OnEndDrag then ignore
  // the whole gesture.
  if (Input::TouchCount() != 1) return;
  if (_stickerPlatform) _stickerPlatform->CreateNextSticker();
  if (auto sprite = GetComponent<SpriteRenderer>()) {
    sprite->SetOrder(DraggedOrder);
    sprite->SetMaskInteraction(MaskInteraction::None);
  }
  // Leaves the platform, which has just begun to dip for the next sticker and would carry this one
  // along.
  Object().SetParent({}, Keep::World);
  _scale = Tweens::Scale(Ref<SceneObject>(Object()), _scaleOnDrag.x, _scaleOnDrag.y);
  _canDrag = true;
  if (_sound) _sound->PlaySoundClip(StickerLiftClip);
  Signals::Get<Messaging::StickerDragBeginSignal>().Dispatch(Ref<SceneObject>(Object()));
}

void DragableSticker::OnDrag(PointerEvent&) {
  if (!_canDrag) return;
  // Each move starts a fresh glide towards the finger in place of the former one, so the sticker
  // trails it slightly.
  _move.Kill();
  _move = Tweens::Move(Ref<SceneObject>(Object()), HeldPlace(), DragMoveSeconds);
}

void DragableSticker::OnEndDrag(PointerEvent&) {
  if (!_canDrag) return;
  _canDrag = false;
  KillTweens();
  // Tests where the finger holds the sticker, as the sticker itself may still be gliding there.
  bool hit = OverVehicle(HeldPlace());
  Signals::Get<Messaging::StickerDragEndSignal>().Dispatch();
  if (hit) {
    Stick();
  } else {
    DropDown();
  }
}

void DragableSticker::Stick() {
  SetColliders(Object(), false);
  ++stickersStack;
  if (_ridadUduzu) {
    // The stamp takes the size the sticker has on screen now, so this must come before the scaling
    // below changes it.
    _ridadUduzu->UsePaster(stickerTexture, false, HeldSize(*this));
    Vec3 place = Object().Position();
    _ridadUduzu->Paster({place.x, place.y, 0}, 0);
  }
  Signals::Get<Messaging::StickerPasteSignal>().Dispatch();
  Ref<SceneObject> self(Object());
  // The picture already carries the stamp; the object only plays its ending over it. Each stage is
  // stored in _scale, so KillTweens reaches whichever one is running.
  _scale =
      Tweens::Scale(self, _scaleOnSticking.x, _scaleOnSticking.y).OnComplete(this, [this, self] {
        _scale =
            Tweens::Scale(self, _scaleOnStuck.x, _scaleOnStuck.y).OnComplete(this, [this, self] {
              if (_sound) _sound->PlaySoundClip(StickerStuckClip);
              --stickersStack;
              self->DestroyAfter(StuckLifeSeconds);
            });
      });
}

void DragableSticker::DropDown() { DropSticker(*this); }

void DragableSticker::OnFocus(bool focused) {
  if (focused || !_canDrag) return;
  // Losing focus ends the drag as a fall, even over the vehicle. Clearing this first makes a later
  // OnEndDrag do nothing, so the sticker is not dropped twice.
  _canDrag = false;
  KillTweens();
  Signals::Get<Messaging::StickerDragEndSignal>().Dispatch();
  DropDown();
}

}  // namespace Vehicles
