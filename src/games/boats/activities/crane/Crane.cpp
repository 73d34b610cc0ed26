/*
 * Moves the crane, either under a finger or by tweens that blocks, dispenser and ship start on the
 * hook. Hook and HookBase pull each other along: whichever is dragged eases towards the finger,
 * and the other closes part of the gap. Each refuses a touch while the other is held, and a new
 * touch first stops the scripted moves. Hook::OnFirstFrame must run before any dragging, because
 * it turns the limits into world positions and passes them to the carriage. After a drag or drop
 * the hook returns to rest height.
 */
#include "games/boats/activities/crane/Crane.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "games/boats/activities/crane/Cargo.h"

namespace Boats {

namespace {

// Looks the camera up on first use and keeps it in the caller's Ref. With no camera the screen
// point comes back unconverted.
Vec3 ToWorld(Ref<Camera>& camera, Vec2 screen) {
  if (!camera) camera = Camera::Main();
  return camera ? camera->ScreenToWorld(Vec3(screen, 0)) : Vec3(screen, 0);
}

// Starts the motor's clip unless it already sounds, so a steady drag does not restart it.
void PlayMotor(const Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip) {
  if (!source || !clip || source->IsPlaying()) return;
  source->PlayOneShot(clip);
}

}  // namespace

void CraneHero::OnFirstFrame() {
  Initialize();
  EnableHero();
}

// The crane plays while its island is open, and the operator comes and goes with it.
void CraneHero::OnEnable() { EnableHero(); }
void CraneHero::OnDisable() { DisableHero(); }

// Sets a lasting state for the length of a drag, unlike PlayAnimation, which fires a single
// trigger.
void CraneHero::OnCraneMovement(bool value) {
  if (heroAnimator && heroAnimator->HasParameter(_craneAnimatorTag))
    heroAnimator->SetBool(_craneAnimatorTag, value);
}

void CraneHero::PlayAnimation(std::string tag) {
  if (heroAnimator && heroAnimator->HasParameter(tag)) heroAnimator->SetTrigger(tag);
}

void Hook::OnEnable() { TouchTargetDispatcher::Register(*this, 8); }
void Hook::OnDisable() { TouchTargetDispatcher::Unregister(*this); }

Ref<SceneObject> Hook::Carriage() const { return _hookBaseTransform; }

void Hook::OnFirstFrame() {
  if (_hookBase) _hookBaseTransform = Ref<SceneObject>(&_hookBase->Object());
  const Vec3 p = Object().Position();
  _initHookLocalPosition = Vec2(Object().LocalPosition());
  // Rest height is 2 above the starting place, and the vertical limits are measured from there.
  _initPositionY = p.y + 2;
  // The width must be taken while the limits are still relative. With the defaults it is 8.3 + 6 =
  // 14.3; for a hook at x 10 the shifted limits are 1.7 and 16, and the same sum would give 17.7.
  _dragAreaLenght = std::abs(_boundary.minX) + std::abs(_boundary.maxX);
  _boundary.minX += p.x;
  _boundary.maxX += p.x;
  _boundary.minY += _initPositionY;
  _boundary.maxY += _initPositionY;
  _hookBaseMinX += p.x;
  if (shipContainer) shipContainer->maxBoundaryX = _boundary.maxX;
  if (_hookBase) _hookBase->SetInitData(_hookBaseMinX, _boundary.maxX, _initPositionY);
}

Vec3 Hook::WorldPoint(Vec2 screen) { return ToWorld(_cameraMain, screen); }

bool Hook::TouchBegan(Vec2 position, int fingerId) {
  // Refused while the ship has a drop pending or the carriage is being dragged, so two controls
  // never pull at the hook together.
  if (_isTouchBegan || (shipContainer && shipContainer->Clicked()) ||
      (_hookBase && _hookBase->IsTouchBegan()))
    return false;
  _isTouchBegan = true;
  _touchId = fingerId;
  // Stops scripted moves, which would otherwise fight the finger over the position.
  StopMoveByClick();
  if (_craneHero) _craneHero->OnCraneMovement(true);
  return true;
}

void Hook::TouchMoved(Vec2 position, int fingerId) {
  if (!_isTouchBegan || fingerId != _touchId) return;
  const Vec3 world = WorldPoint(position);
  MoveHook(world.x, world.y, -1);
}

// Covers an eighth of the remaining way per call, so the hook trails the finger: from 0 towards 8
// it goes to 1, then 1.875. Clamping the target rather than the result keeps the easing smooth at
// the edges.
void Hook::MoveHook(float x, float y, float z) {
  const Vec3 target{std::clamp(x, _boundary.minX, _boundary.maxX),
                    std::clamp(y, _boundary.minY, _boundary.maxY), z};
  const Vec3 at = Object().Position();
  Object().SetPosition(at + (target - at) * Smooth);
  const Vec3 now = Object().Position();
  MoveHookBase(now.x, now.y, now.z);
}

// Draws the carriage a tenth of the way towards the hook. Its left limit is its own: by default it
// stops at -1.9 from the hook's start, while the hook may go on to -8.3. The y is not used.
void Hook::MoveHookBase(float x, float y, float z) {
  PlayMotor(_source, _clip);
  if (!_hookBaseTransform) return;
  Vec3 at = _hookBaseTransform->Position();
  at.x += (std::clamp(x, _hookBaseMinX, _boundary.maxX) - at.x) * CarriageSmooth;
  at.z += (z - at.z) * CarriageSmooth;
  _hookBaseTransform->SetPosition(at);
}

void Hook::TouchEnded(Vec2 position, int fingerId) {
  if (!_isTouchBegan || fingerId != _touchId) return;
  if (_craneHero) _craneHero->OnCraneMovement(false);
  _isTouchBegan = false;
  // Letting go over the ship drops the load; anywhere else the hook rises with the block still on
  // it.
  if (shipContainer && shipContainer->inTrigger && hasBlock) {
    DropCatched();
  } else {
    ResetPosition({}, ResetSeconds);
  }
}

// Passes the stored finger id so that the check in TouchEnded holds; with no touch under way
// nothing happens.
void Hook::EndTouch() { TouchEnded({}, _touchId); }

void Hook::OnPause(bool paused) {
  // The finger may have been lifted during the pause, so the drag is closed on return.
  if (!paused) EndTouch();
}

// The carriage keeps above the hook all the way.
Tween Hook::FollowedMove(Tween move, Callback<> onComplete) {
  return move
      .OnUpdate(this,
                [this] {
                  const Vec3 at = Object().Position();
                  MoveHookBase(at.x, at.y, at.z);
                })
      .OnComplete(this, [onComplete] {
        if (onComplete) onComplete();
      });
}

// Starts afresh: stopping the old move also clears the click flags of dispenser and ship. The X
// and Y variants leave them alone, which lets a chain of legs keep its flag.
void Hook::MoveByClick(Vec3 point, float duration, Callback<> onComplete) {
  StopMoveByClick();
  _craneMove = FollowedMove(Tweens::Move(Ref<SceneObject>(&Object()), point, duration), onComplete);
}

void Hook::MoveByClickX(float x, float duration, Callback<> onComplete) {
  _craneMove = FollowedMove(Tweens::MoveX(Ref<SceneObject>(&Object()), x, duration), onComplete);
}

void Hook::MoveByClickY(float y, float duration, Callback<> onComplete) {
  _craneMove = FollowedMove(Tweens::MoveY(Ref<SceneObject>(&Object()), y, duration), onComplete);
}

// Lifts the hook to rest height and lines it up with the carriage. The callback hangs on the lift
// alone; the sideways move takes the same time.
void Hook::ResetPosition(Callback<> onComplete, float duration) {
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
  if (_craneHero) _craneHero->PlayAnimation(std::string(CraneHero::craneMoveTag));
  _resetHookMovement = Tweens::MoveY(Ref<SceneObject>(&Object()), _initPositionY, duration)
                           .OnComplete(this, [onComplete] {
                             if (onComplete) onComplete();
                           });
  const float x = Object().Position().x;
  // Within the rail's range the carriage comes to the hook. Outside it the hook has to come to the
  // carriage: with the hook at -5 and the carriage at its limit of -1.9, the hook moves to -1.9.
  if (IsHookInBoundary(x)) {
    if (_hookBaseTransform) _resetHookBaseMovement = Tweens::MoveX(_hookBaseTransform, x, duration);
  } else if (_hookBaseTransform) {
    _resetHookBaseMovement =
        Tweens::MoveX(Ref<SceneObject>(&Object()), _hookBaseTransform->Position().x, duration);
  }
}

void Hook::StopMoveByClick() {
  _craneMove.Kill();
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
  // The stopped moves can no longer finish and clear these flags, and a flag left set would block
  // later taps.
  if (blocksContainer) blocksContainer->isClicked = false;
  if (shipContainer) shipContainer->SetClicked(false);
}

// Gives the distance as a share of the box width, used as seconds: 7.15 of 14.3 is half a second.
// It can be 0, so callers apply their own minimum.
float Hook::GetMoveTime(float toX) const {
  return _dragAreaLenght > 0 ? std::abs(Object().Position().x - toX) / _dragAreaLenght : 0;
}

// Also works with an empty hook, which is then only lifted. DropBlock leaves the hook's fields
// alone, so they are cleared here.
void Hook::DropCatched() {
  if (hasBlock && catchedBlock) catchedBlock->DropBlock();
  hasBlock = false;
  catchedBlock = {};
  ResetPosition({}, ResetSeconds);
}

// Tests the carriage's range, both ends included, not the wider box of the hook.
bool Hook::IsHookInBoundary(float x) const { return x >= _hookBaseMinX && x <= _boundary.maxX; }

void Hook::ResetOnIslandClose() {
  _isTouchBegan = false;
  _touchId = -1;
  hasBlock = false;
  catchedBlock = {};
  if (blocksContainer) blocksContainer->isClicked = false;
  if (shipContainer) shipContainer->SetClicked(false);
  CraneBlock::Clicked = false;
  // Tweens are stopped before the position is set, or they would move the hook away again.
  _craneMove.Kill();
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
  Tweens::Kill(Ref<SceneObject>(&Object()));
  if (_craneHero) _craneHero->OnCraneMovement(false);
  Object().SetLocalPosition({_initHookLocalPosition, 0});
}

void HookBase::OnEnable() { TouchTargetDispatcher::Register(*this, 10); }
void HookBase::OnDisable() { TouchTargetDispatcher::Unregister(*this); }

void HookBase::OnFirstFrame() {
  _initHookBaseLocalPosition = Vec2(Object().LocalPosition());
  if (_hook) _hookTransform = Ref<SceneObject>(&_hook->Object());
}

// Called by the hook on its first frame; until then the limits are 0.
void HookBase::SetInitData(float minX, float maxX, float hookPositionY) {
  _hookBaseMinX = minX;
  _hookBaseMaxX = maxX;
  _hookInitPositionY = hookPositionY;
}

bool HookBase::TouchBegan(Vec2 position, int fingerId) {
  if (_isTouchBegan || (_hook && _hook->IsTouchBegan())) return false;
  if (_hook) _hook->StopMoveByClick();
  _isTouchBegan = true;
  _touchId = fingerId;
  return true;
}

void HookBase::TouchMoved(Vec2 position, int fingerId) {
  if (!_isTouchBegan || fingerId != _touchId) return;
  PlayMotor(_source, _clip);
  const Vec3 world = ToWorld(_cameraMain, position);
  MoveHookBase(world.x, world.y, -1);
}

// The mirror of Hook::MoveHook: the carriage leads and the hook follows in x only, keeping its
// height. With both at 0 and the finger at 8, the carriage goes to 1 and the hook to 0.12.
void HookBase::MoveHookBase(float x, float y, float z) {
  Vec3 at = Object().Position();
  at.x += (std::clamp(x, _hookBaseMinX, _hookBaseMaxX) - at.x) * Smooth;
  at.z += (z - at.z) * Smooth;
  Object().SetPosition(at);
  if (!_hookTransform) return;
  const Vec3 hook = _hookTransform->Position();
  _hookTransform->SetPosition(hook + (Vec3(at.x, hook.y, hook.z) - hook) * HookFollow);
}

void HookBase::TouchEnded(Vec2 position, int fingerId) {
  if (!_isTouchBegan || fingerId != _touchId) return;
  _isTouchBegan = false;
  ResetPosition();
}

void HookBase::TouchClick(Vec2 position, int fingerId) {
  if (_hook) _hook->DropCatched();
}

void HookBase::OnPause(bool paused) {
  if (!paused) TouchEnded({}, _touchId);
}

// The hook moves under the carriage and rises at the same time, since Join runs the second tween
// alongside the first.
void HookBase::ResetPosition() {
  _resetHookBaseSequence.Kill();
  if (!_hookTransform) return;
  _resetHookBaseSequence =
      Tweens::Sequence()
          .Append(Tweens::MoveX(_hookTransform, Object().Position().x, Hook::ResetSeconds))
          .Join(Tweens::MoveY(_hookTransform, _hookInitPositionY, Hook::ResetSeconds));
}

void HookBase::ResetOnIslandClose() {
  _isTouchBegan = false;
  _touchId = -1;
  // The hook is reset along with the carriage, so a single call here restores both.
  if (_hook) _hook->ResetOnIslandClose();
  _resetHookBaseSequence.Kill();
  Tweens::Kill(Ref<SceneObject>(&Object()));
  Object().SetLocalPosition({_initHookBaseLocalPosition, 0});
}

}  // namespace Boats
