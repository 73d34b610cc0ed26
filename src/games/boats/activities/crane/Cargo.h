// What the crane loads: blocks (`CraneBlock`) from a dispenser (`CraneBlocks`) that makes one for
// each dip of the empty hook and takes back those that fall into the water, and the cargo ship
// (`ShipContainer`) that a rightward swipe (`ShipSwipe`) sends out with its load. It comes back
// empty with a new wish in its bubble; with nothing aboard it only looks sad.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/touch/PressHandler.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/boats/touch/TouchTargetDispatcher.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

// Only Refs to these types are held here, so declarations are enough; Cargo.cpp includes the full
// headers.
class Hook;
class Island;
class SpeechBubble;

// One crate, which is free, on the hook, or inactive in the dispenser's pool. It reacts to trigger
// contact, landings and taps, but without a hook reference it can be neither caught nor tapped.
class CraneBlock : public Component,
                   public TriggerHandler,
                   public CollisionHandler,
                   public PressHandler {
 public:
  // Seconds the block takes to settle into its place on the hook.
  static constexpr float GrabSeconds = 0.1f;
  static constexpr float SoftLandingVolume = 0.5f;

  // A tap-to-fetch move towards a block runs.
  static inline bool Clicked = false;

  void PickUp();
  void DropBlock();
  void PickUpByClick();
  void ResetParent();
  void ResetBlock(Ref<SceneObject> parent, Vec3 position);
  void FreezeBlock(bool value);
  void OnPressClick() override;

  // Set by the dispenser when it makes the block, and the block's only way to the ship and the
  // dispenser.
  Ref<Hook> hook;
  float minPickUpDuration = 0.2f;
  // canPickUp is false while the block hangs or sails; isOnShip follows the ship's trigger and
  // says nothing of whether the block has been let go.
  bool canPickUp = true, isOnShip = false;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  bool IsShip(const SceneObject& object) const;

  // Vertical speed above which a landing counts as soft; negative because falling is downward.
  float _thrustVelocity = -2;
  Ref<Vehicles::Sound> _sound;
  Ref<Body> _blockRigid;
  Ref<SceneObject> _parent;
  // The grab tweens, kept so that a drop or a new grab can stop them.
  Tween _move, _turn;

  ENGINE_COMPONENT(CraneBlock, Component, Fields(minPickUpDuration, _thrustVelocity),
                   Operations(PickUp, DropBlock, PickUpByClick, FreezeBlock));
};

// A tap on the dispenser sends the hook to fetch a block.
class CraneBlocks : public Component, public TriggerHandler, public ITouchTarget {
 public:
  void PickUp();
  // Accepts every touch, since only the click that may follow matters here.
  bool TouchBegan(Vec2 position, int fingerId) override { return true; }
  void TouchMoved(Vec2 position, int fingerId) override {}
  void TouchEnded(Vec2 position, int fingerId) override {}
  void TouchCanceled(Vec2 position, int fingerId) override {}
  void TouchClick(Vec2 position, int fingerId) override { PickUp(); }
  void PoolBlocks();
  void DisableBlocksPickUp(bool value);
  std::vector<Ref<CraneBlock>> GetBlocksOnShip() const;
  void ClearList();
  void AddBlockToPool(Ref<CraneBlock> block);
  // May return an empty Ref, so callers must test it.
  Ref<CraneBlock> CreateBlock();

  const std::vector<Ref<CraneBlock>>& Blocks() const { return _blocksList; }
  const std::vector<Ref<CraneBlock>>& Pool() const { return _blocksPool; }

  // The hook this dispenser serves; it is also copied into each new block.
  Ref<Hook> hookDrag;
  // True while a tapped fetch runs. Hook::StopMoveByClick clears it from outside when the player
  // takes over.
  bool isClicked = false;

 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::vector<TemplateKey> _blocks;
  // Shortest time for one leg of a fetch, also handed to each new block as its own minimum.
  float _minPickUpDuration = 0.2f;
  Ref<SceneObject> _pickUpPosition;
  // Armed again only when the hook leaves the trigger.
  bool _canCreate = true;
  Ref<Vehicles::Sound> _sound;
  // _blocksList keeps each block made here until ClearList; the pool names those ready for reuse,
  // which stay in the list as well.
  std::vector<Ref<CraneBlock>> _blocksList, _blocksPool;

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(CraneBlocks, Component,
                   Fields(hookDrag, _blocks, (_minPickUpDuration, AtLeast(0)), _pickUpPosition,
                          _sound),
                   Operations(PickUp, PoolBlocks, DisableBlocksPickUp, ClearList));
};

// Takes loads by tap and makes the trip out and back. It reaches the dispenser through the hook,
// so without a hook it finds no cargo and cannot sail.
class ShipContainer : public Component, public ITouchTarget, public TriggerHandler {
 public:
  static constexpr std::string_view helloAnim = "Hello", funnyAnim = "Funny", sadAnim = "Sad";

  bool TouchBegan(Vec2 position, int fingerId) override { return true; }
  void TouchMoved(Vec2 position, int fingerId) override {}
  void TouchEnded(Vec2 position, int fingerId) override {}
  void TouchCanceled(Vec2 position, int fingerId) override {}
  void TouchClick(Vec2 position, int fingerId) override;

  void DropToShip(Vec2 point);
  void SailOut();
  void SailIn(float duration);
  // The direction also picks the target: right is the far point, left the starting place. The
  // callback receives the duration of the finished leg.
  void Move(float duration, bool rightDirection, std::function<void(float)> onComplete = {});
  void ResetShip();
  void ClearShip();

  bool Clicked() const { return _clicked; }
  // Lets the hook cancel a pending drop when its scripted move is stopped.
  void SetClicked(bool value) { _clicked = value; }
  float SailAwaySeconds() const { return _sailAwayDuration; }

  // inTrigger tells whether the hook is over the ship, which makes the end of a drag a drop.
  // isShipSail spans the whole trip, including the fade of the bubble.
  bool inTrigger = false, isShipSail = false;
  // Right limit for drops, written by the hook on its first frame.
  float maxBoundaryX = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Fire(std::string_view trigger);
  Ref<CraneBlocks> Dispenser() const;

  Ref<Hook> _hook;
  Ref<SpeechBubble> _speechBubble;
  Ref<Animator> _animator;
  // _xPositionOffset is a distance in scene data and a local x position after the first frame.
  float _xPositionOffset = 30, _minDropDuration = 0.2f, _sailAwayDuration = 6;
  float _initPositionX = 0;
  bool _clicked = false;
  Tween _move;
  // Looked up at the first tap and then kept.
  Ref<Camera> _cameraMain;

  ENGINE_COMPONENT(ShipContainer, Component,
                   Fields(_hook, _speechBubble, _animator, _xPositionOffset,
                          (_minDropDuration, AtLeast(0)), (_sailAwayDuration, AtLeast(0))),
                   Operations(SailOut, ResetShip, ClearShip));
};

// A swipe to the right on the cargo ship sends it out.
class ShipSwipe : public Component, public ITouchTarget {
 public:
  // Compared with raw touch positions, not with world coordinates.
  static constexpr float _swipeOffset = 2;

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override {}
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void Forget();

  Ref<ShipContainer> _ship;
  Ref<Island> _island;
  Vec2 _startPosition{0};
  bool _touchBegan = false;
  // The finger that owns the swipe, or -1 when there is none; others are ignored.
  int _touchId = -1;

  ENGINE_COMPONENT(ShipSwipe, Component, Fields(_ship, _island));
};

}  // namespace Boats
