// The harbour crane of the crane island: a carriage that runs along the rail (`HookBase`), a hook
// that hangs below it (`Hook`) and the operator in the cab (`CraneHero`). A finger drags the hook
// inside its box or the carriage along the rail; the blocks, the dispenser and the ship move the
// hook by themselves through `MoveByClick` and `ResetPosition`. The hook holds one block at most.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/view/Camera.h"
#include "engine/tween/Tween.h"
#include "games/boats/activities/heroes/MiniGameHero.h"
#include "games/boats/touch/TouchTargetDispatcher.h"

namespace Boats {

class CraneBlock;
class CraneBlocks;
class ShipContainer;
class HookBase;

// The operator in the crane's cab: the figure of the chosen boat's kind, which stands in for the
// boat's hero while the crane plays.
class CraneHero : public MiniGameHero {
 public:
  static constexpr std::string_view craneMoveTag = "Move";
  static constexpr std::string_view _craneAnimatorTag = "Crane";

  void OnCraneMovement(bool value);
  void PlayAnimation(std::string tag);

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(CraneHero, MiniGameHero, Operations(OnCraneMovement, PlayAnimation));
};

class Hook : public Component, public ITouchTarget {
 public:
  // The box the hook may be dragged in: relative to the hook's start in scene data, absolute from
  // the first frame on.
  struct Boundary {
    float minX = -8.3f, maxX = 6, minY = -4, maxY = 2.5f;

    ENGINE_RECORD(Boundary, Fields(minX, maxX, minY, maxY));
  };

  static constexpr float ResetSeconds = 0.2f;
  static constexpr float Smooth = 0.125f, CarriageSmooth = 0.1f;

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override { DropCatched(); }

  void MoveByClick(Vec3 point, float duration, Callback<> onComplete = {});
  void MoveByClickX(float x, float duration, Callback<> onComplete = {});
  void MoveByClickY(float y, float duration, Callback<> onComplete = {});
  void ResetPosition(Callback<> onComplete, float duration);
  void StopMoveByClick();
  float GetMoveTime(float toX) const;
  void DropCatched();
  void EndTouch();
  bool IsHookInBoundary(float x) const;
  void ResetOnIslandClose();
  void MoveHook(float x, float y, float z);
  void MoveHookBase(float x, float y, float z);

  Ref<SceneObject> BlockPosition() const { return _blockPosition; }
  bool IsTouchBegan() const { return _isTouchBegan; }
  const Boundary& Box() const { return _boundary; }
  float HookBaseMinX() const { return _hookBaseMinX; }
  float RestHeight() const { return _initPositionY; }
  Ref<ShipContainer> Ship() const { return shipContainer; }
  Ref<CraneBlocks> Dispenser() const { return blocksContainer; }
  Ref<CraneHero> Operator() const { return _craneHero; }

  Ref<CraneBlock> catchedBlock;
  bool hasBlock = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  Vec3 WorldPoint(Vec2 screen);
  Ref<SceneObject> Carriage() const;
  Tween FollowedMove(Tween move, Callback<> onComplete);

  Ref<ShipContainer> shipContainer;
  Ref<CraneBlocks> blocksContainer;
  Ref<SceneObject> _blockPosition;
  Ref<CraneHero> _craneHero;
  Ref<HookBase> _hookBase;
  Ref<SceneObject> _hookBaseTransform;
  Boundary _boundary;
  float _hookBaseMinX = -1.9f;
  Ref<AudioSource> _source;
  std::shared_ptr<AudioClip> _clip;
  bool _isTouchBegan = false;
  int _touchId = -1;
  float _dragAreaLenght = 14.3f;
  Tween _resetHookMovement, _resetHookBaseMovement, _craneMove;
  Vec2 _initHookLocalPosition{0};
  float _initPositionY = 0;
  Ref<Camera> _cameraMain;

  ENGINE_COMPONENT(Hook, Component,
                   Fields(shipContainer, blocksContainer, _blockPosition, _craneHero, _hookBase,
                          _boundary, _hookBaseMinX, _source, _clip),
                   Operations(ResetOnIslandClose, DropCatched));
};

// The crane's carriage on its rail.
class HookBase : public Component, public ITouchTarget {
 public:
  static constexpr float Smooth = 0.125f, HookFollow = 0.12f;

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  void SetInitData(float minX, float maxX, float hookPositionY);
  void MoveHookBase(float x, float y, float z);
  void ResetPosition();
  void ResetOnIslandClose();
  bool IsTouchBegan() const { return _isTouchBegan; }
  float MinX() const { return _hookBaseMinX; }
  float MaxX() const { return _hookBaseMaxX; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnPause(bool paused) override;

  Ref<Hook> _hook;
  Ref<SceneObject> _hookTransform;
  Tween _resetHookBaseSequence;
  float _hookBaseMinX = 0, _hookBaseMaxX = 0, _hookInitPositionY = 0;
  bool _isTouchBegan = false;
  int _touchId = -1;
  Vec2 _initHookBaseLocalPosition{0};
  Ref<AudioSource> _source;
  std::shared_ptr<AudioClip> _clip;
  Ref<Camera> _cameraMain;

  ENGINE_COMPONENT(HookBase, Component, Fields(_hook, _source, _clip),
                   Operations(ResetOnIslandClose));
};

}  // namespace Boats
