/*
 * Runs the cargo side of the crane game: blocks are made or reused, caught by the hook, dropped on
 * the ship and pooled again once it has sailed away. A tap on a block or the dispenser only starts
 * a hook move; the catch follows from trigger contact, through CraneBlock::PickUp, which writes
 * hasBlock and catchedBlock on the shared Hook. Longer moves are chains of tween callbacks, and
 * Clicked, isClicked, _clicked and isShipSail are tested to hold back competing actions. The ship
 * finds its cargo through the dispenser, by each block's isOnShip and canPickUp.
 */
#include "games/boats/activities/crane/Cargo.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/activities/constructor/SpeechBubble.h"
#include "games/boats/activities/crane/Crane.h"
#include "games/boats/islands/Island.h"

namespace Boats {

namespace {

// substr stops at the end of the name, so a name shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view name, std::string_view prefix) {
  return name.substr(0, prefix.size()) == prefix;
}

}  // namespace

void CraneBlock::OnCreate() {
  _sound = GetComponent<Vehicles::Sound>();
  _blockRigid = GetComponent<Body>();
  if (_blockRigid) _blockRigid->SetType(BodyType::Dynamic);
  // The parent at creation is the one that ResetParent restores after every drop.
  _parent = Object().Parent();
}

// The ship is recognised by object identity, not by name as the other triggers are, so a block
// without a hook is never counted as aboard.
bool CraneBlock::IsShip(const SceneObject& object) const {
  return hook && hook->Ship() && &object == &hook->Ship()->Object();
}

// Hangs the block on the hook. The body turns kinematic first, so gravity does not pull against
// the two grab tweens, and canPickUp goes false so that further hook contact is ignored until
// DropBlock. It does not test canPickUp itself: the dispenser calls it directly on a block it has
// just made or reused.
void CraneBlock::PickUp() {
  if (!hook || !hook->BlockPosition()) return;
  if (_blockRigid) _blockRigid->SetType(BodyType::Kinematic);
  canPickUp = false;
  _move.Kill();
  _turn.Kill();
  Ref<SceneObject> self(&Object());
  Object().SetParent(hook->BlockPosition());
  _move = Tweens::LocalMove(self, hook->BlockPosition()->LocalPosition(), GrabSeconds);
  _turn = Tweens::Rotate(self, {0, 0, 0}, GrabSeconds);
  hook->hasBlock = true;
  hook->catchedBlock = Ref<CraneBlock>(this);
  // After a tap the hook is still travelling to the block's centre when the triggers meet. That
  // move is stopped here and the hook lifted at once.
  if (Clicked) {
    hook->StopMoveByClick();
    hook->ResetPosition({}, Hook::ResetSeconds);
    Clicked = false;
  }
}

// Releases only the block's side of the catch. The caller must clear hasBlock and catchedBlock on
// the hook, as OnPressClick and Hook::DropCatched do.
void CraneBlock::DropBlock() {
  canPickUp = true;
  ResetParent();
  if (_blockRigid) _blockRigid->SetType(BodyType::Dynamic);
}

void CraneBlock::ResetParent() {
  // A drop can come within the 0.1 seconds of the grab, and a tween still running would keep
  // steering the freed block.
  _move.Kill();
  _turn.Kill();
  Object().SetParent(_parent);
}

// Prepares a pooled block for its next use. Position and angles are set after the parent, and
// speeds are zeroed because the block may have been pooled in mid-fall.
void CraneBlock::ResetBlock(Ref<SceneObject> parent, Vec3 position) {
  Object().SetParent(parent);
  Object().SetPosition(position);
  Object().SetAngles({0, 0, 0});
  if (_blockRigid) {
    _blockRigid->SetVelocity({0, 0});
    _blockRigid->SetAngularVelocity(0);
  }
  Object().SetActive(true);
}

void CraneBlock::FreezeBlock(bool value) {
  if (_blockRigid) _blockRigid->SetType(value ? BodyType::Kinematic : BodyType::Dynamic);
}

void CraneBlock::OnTriggerEnter(Collider& other) {
  const std::string& name = other.Object().Name();
  if (name == ConstantsBoat::cranGameHook) {
    // A hook that already holds a block passes others by, which keeps the load at one.
    if (hook && !hook->hasBlock && canPickUp) PickUp();
  } else if (name == ConstantsBoat::cranGameBoxDestroyer) {
    // The block is pooled and switched off rather than destroyed, so CreateBlock can hand it out
    // again.
    if (hook && hook->Dispenser()) hook->Dispenser()->AddBlockToPool(Ref<CraneBlock>(this));
    ResetParent();
    Object().SetActive(false);
  } else if (IsShip(other.Object())) {
    isOnShip = true;
  }
}

void CraneBlock::OnTriggerExit(Collider& other) {
  if (IsShip(other.Object())) isOnShip = false;
}

void CraneBlock::OnCollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  const std::string& name = collision.other->Object().Name();
  if (name != ConstantsBoat::cranGamePlatform && !StartsWith(name, ConstantsBoat::cranGameBox))
    return;
  // A block that lands while the ship is under way ends the player's drag and becomes a child of
  // the ship, so that it travels along.
  if (hook && hook->Ship() && hook->Ship()->isShipSail) {
    hook->EndTouch();
    Object().SetParent(Ref<SceneObject>(&hook->Ship()->Object()));
  }
  if (!_sound) return;
  // Falling speeds are negative, so "greater" means slower: with the default limit of -2, a
  // landing at -1.5 plays at half volume and one at -3 at full. Without a body the sound is full.
  const bool soft = _blockRigid && _blockRigid->Velocity().y > _thrustVelocity;
  _sound->PlayRandomSoundAtVolume(soft ? SoftLandingVolume : 1);
}

void CraneBlock::OnPressClick() {
  if (!hook) return;
  if (hook->catchedBlock.Get() != this) {
    PickUpByClick();
    return;
  }
  // The block that hangs is let go; the hook is free to take another one.
  DropBlock();
  hook->hasBlock = false;
  hook->catchedBlock = {};
}

// Sends the hook to this block. If the block lies on the ship and the hook is loaded, the tap
// instead means "put the load here", and the ship handles it.
void CraneBlock::PickUpByClick() {
  if (!hook) return;
  const Vec3 at = Object().Position();
  if (isOnShip && hook->hasBlock) {
    if (hook->Ship()) hook->Ship()->DropToShip({at.x, at.y});
    return;
  }
  if (!canPickUp) return;
  // GetMoveTime falls to 0 when the hook is already above the block, so the minimum keeps the move
  // visible.
  const float duration = std::max(hook->GetMoveTime(at.x), minPickUpDuration);
  Clicked = true;
  Ref<Hook> crane = hook;
  // Contact on the way normally cuts this move short in PickUp; the callback lifts the hook again
  // if it arrives without a catch.
  hook->MoveByClick(at, duration, Callback<>(this, [crane] {
                      if (crane) crane->ResetPosition({}, Hook::ResetSeconds);
                    }));
}

void CraneBlocks::OnEnable() { TouchTargetDispatcher::Register(*this, 10); }

void CraneBlocks::OnDisable() { TouchTargetDispatcher::Unregister(*this); }

void CraneBlocks::OnFirstFrame() {
  _blocksList.clear();
  _blocksPool.clear();
}

void CraneBlocks::OnTriggerEnter(Collider& other) {
  if (other.Object().Name() != ConstantsBoat::cranGameHook) return;
  // One block is made per visit of the hook: _canCreate stays false until the hook leaves the
  // trigger, even if the new block is dropped inside it.
  if (!hookDrag || hookDrag->hasBlock || !_canCreate) return;
  _canCreate = false;
  if (Ref<CraneBlock> block = CreateBlock()) block->PickUp();
}

void CraneBlocks::OnTriggerExit(Collider& other) {
  if (other.Object().Name() == ConstantsBoat::cranGameHook) _canCreate = true;
}

// Makes a block from a random template while the pool is empty, and otherwise reuses a random
// pooled one. Reused blocks keep the hook and minimum duration given when they were made. Returns
// an empty Ref if there are no templates or the instance fails.
Ref<CraneBlock> CraneBlocks::CreateBlock() {
  if (_blocks.empty()) return {};
  const int index = Random::Range(0, static_cast<int>(_blocks.size()));
  Ref<SceneObject> self(&Object());
  if (_blocksPool.empty()) {
    Ref<SceneObject> made = Instantiate(
        _blocks[index].key,
        {.parent = self, .position = Object().Position(), .rotation = FromEuler(Vec3(0))});
    if (!made) return {};
    Ref<CraneBlock> block = made->AddComponent<CraneBlock>();
    block->minPickUpDuration = _minPickUpDuration;
    _blocksList.push_back(block);
    if (_sound) _sound->PlaySoundClip(0);
    block->hook = hookDrag;
    return block;
  }
  const int at = Random::Range(0, static_cast<int>(_blocksPool.size()));
  Ref<CraneBlock> block = _blocksPool[at];
  _blocksPool.erase(_blocksPool.begin() + at);
  // A pooled Ref may have gone empty. It has just been erased, so each retry sees a shorter pool
  // and the recursion ends, at the latest by making a new block.
  if (!block) return CreateBlock();
  block->ResetBlock(self, Object().Position());
  return block;
}

// Fetches a block in four legs: up to rest height, sideways, down to the pick-up point, and up
// again. The dip brings the hook into the dispenser's trigger, where OnTriggerEnter creates the
// block.
void CraneBlocks::PickUp() {
  if (!hookDrag || hookDrag->hasBlock || isClicked) return;
  isClicked = true;
  Ref<Hook> hook = hookDrag;
  hookDrag->ResetPosition(
      Callback<>(
          this,
          [this, hook] {
            if (!hook || !_pickUpPosition) return;
            const Vec3 dip = _pickUpPosition->Position();
            const float d = std::max(hook->GetMoveTime(Object().Position().x), _minPickUpDuration);
            // MoveByClickX and MoveByClickY are used because MoveByClick would clear isClicked
            // through StopMoveByClick and let a second tap in halfway.
            hook->MoveByClickX(dip.x, d, Callback<>(this, [this, hook, dip, d] {
                                 if (!hook) return;
                                 hook->MoveByClickY(dip.y, d, Callback<>(this, [this, hook] {
                                                      isClicked = false;
                                                      if (hook)
                                                        hook->ResetPosition({}, Hook::ResetSeconds);
                                                    }));
                               }));
          }),
      Hook::ResetSeconds);
}

// Takes back the blocks marked as aboard; those lying elsewhere stay active in the scene.
void CraneBlocks::PoolBlocks() {
  for (auto& block : _blocksList) {
    if (!block || !block->isOnShip) continue;
    block->Object().SetActive(false);
    block->canPickUp = true;
    AddBlockToPool(block);
  }
  DisableBlocksPickUp(false);
}

// Skips duplicates, since a block listed twice could be handed out again while it is in use.
void CraneBlocks::AddBlockToPool(Ref<CraneBlock> block) {
  if (block && std::find(_blocksPool.begin(), _blocksPool.end(), block) == _blocksPool.end())
    _blocksPool.push_back(block);
}

// The value goes straight into canPickUp: true lets the blocks be caught, false bars them.
void CraneBlocks::DisableBlocksPickUp(bool value) {
  for (auto& block : _blocksList)
    if (block) block->canPickUp = value;
}

std::vector<Ref<CraneBlock>> CraneBlocks::GetBlocksOnShip() const {
  std::vector<Ref<CraneBlock>> aboard;
  for (const auto& block : _blocksList)
    if (block && block->isOnShip && block->canPickUp) aboard.push_back(block);
  return aboard;
}

void CraneBlocks::ClearList() {
  for (auto* list : {&_blocksList, &_blocksPool}) {
    for (auto& block : *list)
      if (block) block->Object().Destroy();
    list->clear();
  }
}

void ShipContainer::OnEnable() { TouchTargetDispatcher::Register(*this, 5); }

void ShipContainer::OnDisable() { TouchTargetDispatcher::Unregister(*this); }

void ShipContainer::OnFirstFrame() {
  _initPositionX = Object().LocalPosition().x;
  // Turns the offset into an absolute local x: a ship starting at 5 with offset 30 sails to 35.
  // Running this twice would add the start again.
  _xPositionOffset = Object().LocalPosition().x + _xPositionOffset;
}

Ref<CraneBlocks> ShipContainer::Dispenser() const {
  return _hook ? _hook->Dispenser() : Ref<CraneBlocks>();
}

void ShipContainer::Fire(std::string_view trigger) {
  if (_animator && _animator->HasParameter(trigger)) _animator->SetTrigger(trigger);
}

void ShipContainer::OnTriggerEnter(Collider& other) {
  if (other.Object().Name() == ConstantsBoat::cranGameHook) inTrigger = true;
}

void ShipContainer::OnTriggerExit(Collider& other) {
  if (other.Object().Name() == ConstantsBoat::cranGameHook) inTrigger = false;
}

void ShipContainer::TouchClick(Vec2 position, int fingerId) {
  if (!_cameraMain) _cameraMain = Camera::Main();
  if (!_cameraMain) return;
  const Vec3 world = _cameraMain->ScreenToWorld(Vec3(position, 0));
  DropToShip({world.x, world.y});
}

// Carries the held block to the given x and lets it go: first up, so the load clears the stack,
// then across at that height. Only the x of the point is used, cut at maxBoundaryX. With an empty
// hook the call just lifts it.
void ShipContainer::DropToShip(Vec2 point) {
  Ref<CraneBlocks> dispenser = Dispenser();
  if (_clicked || CraneBlock::Clicked || isShipSail || !_hook || _hook->IsTouchBegan() ||
      (dispenser && dispenser->isClicked))
    return;
  if (!_hook->hasBlock) {
    _hook->ResetPosition({}, Hook::ResetSeconds);
    return;
  }
  _clicked = true;
  Ref<Hook> hook = _hook;
  _hook->ResetPosition(
      Callback<>(this,
                 [this, hook, point] {
                   if (!hook) return;
                   const float duration =
                       std::max(hook->GetMoveTime(Object().Position().x), _minDropDuration);
                   const Vec3 at = hook->Object().Position();
                   hook->MoveByClick({std::min(point.x, maxBoundaryX), at.y, at.z}, duration,
                                     Callback<>(this, [this, hook] {
                                       // The block is remembered before DropCatched, which empties
                                       // catchedBlock and puts the block back under its first
                                       // parent. Only after that can it be made a child of the
                                       // ship.
                                       Ref<CraneBlock> block =
                                           hook ? hook->catchedBlock : Ref<CraneBlock>();
                                       if (hook) hook->DropCatched();
                                       _clicked = false;
                                       if (Random::Range(0, 3) == 0) Fire(funnyAnim);
                                       if (block)
                                         block->Object().SetParent(Ref<SceneObject>(&Object()));
                                     }));
                 }),
      Hook::ResetSeconds);
}

void ShipContainer::SailOut() {
  if (isShipSail) return;
  Ref<CraneBlocks> dispenser = Dispenser();
  std::vector<Ref<CraneBlock>> blocks;
  // The cargo is listed before DisableBlocksPickUp runs, because that call overwrites the
  // canPickUp values the list is filtered by.
  if (dispenser) blocks = dispenser->GetBlocksOnShip();
  if (blocks.empty()) {
    Fire(sadAnim);
    return;
  }
  // A non-empty list can only have come from a dispenser, so no further null check is needed.
  dispenser->DisableBlocksPickUp(true);
  // Blocks dropped by a drag still hang under their old parent and would be left behind. Clearing
  // canPickUp keeps the hook from catching cargo off the moving ship.
  for (auto& block : blocks) {
    block->Object().SetParent(Ref<SceneObject>(&Object()));
    block->canPickUp = false;
  }
  Fire(helloAnim);
  isShipSail = true;
  auto sail = [this] {
    // Each leg takes half the time handed to it: with 6 seconds set, the ship leaves in 3 and
    // returns in 1.5.
    Move(_sailAwayDuration / 2, true, [this](float duration) { SailIn(duration); });
  };
  if (_speechBubble) {
    _speechBubble->FadeOut(Callback<>(this, sail));
  } else {
    sail();
  }
}

void ShipContainer::Move(float duration, bool rightDirection,
                         std::function<void(float)> onComplete) {
  _move.Kill();
  _move = Tweens::LocalMoveX(Ref<SceneObject>(&Object()),
                             rightDirection ? _xPositionOffset : _initPositionX, duration)
              .OnComplete(this, [this, duration, rightDirection, onComplete] {
                if (onComplete) onComplete(duration);
                // Only the end of the return leg frees the ship; between the legs it still counts
                // as sailing.
                if (!rightDirection) isShipSail = false;
              });
}

// Runs at the far end of the trip, so the wish changes and the cargo vanishes there before the
// ship turns back.
void ShipContainer::SailIn(float duration) {
  if (_speechBubble) _speechBubble->SelectPicture();
  ClearShip();
  Move(duration / 2, false);
}

void ShipContainer::ClearShip() {
  if (Ref<CraneBlocks> dispenser = Dispenser()) dispenser->PoolBlocks();
}

// Puts the ship back at its berth at once. It may be stopped in mid-trip, so the flags normally
// cleared at the end of a move are cleared by hand.
void ShipContainer::ResetShip() {
  ClearShip();
  _move.Kill();
  Tweens::Kill(Ref<SceneObject>(&Object()));
  Vec3 at = Object().LocalPosition();
  at.x = _initPositionX;
  Object().SetLocalPosition(at);
  isShipSail = false;
  _clicked = false;
}

void ShipSwipe::OnEnable() { TouchTargetDispatcher::Register(*this, 10); }

void ShipSwipe::OnDisable() { TouchTargetDispatcher::Unregister(*this); }

void ShipSwipe::OnFirstFrame() {
  // Closing the island drops a swipe in progress, so a finger whose release is missed cannot block
  // the next one.
  if (_island) _island->OnClose().Add(this, &ShipSwipe::Forget);
}

void ShipSwipe::Forget() {
  _touchBegan = false;
  _touchId = -1;
}

bool ShipSwipe::TouchBegan(Vec2 position, int fingerId) {
  if (_touchBegan) return false;
  _touchBegan = true;
  _touchId = fingerId;
  _startPosition = position;
  return true;
}

void ShipSwipe::TouchEnded(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  // The test is signed and strict: from x 100, ending at 103 sends the ship out, while 102 or
  // anything further left does not.
  if (position.x - _startPosition.x > _swipeOffset && _ship) _ship->SailOut();
  Forget();
}

}  // namespace Boats
