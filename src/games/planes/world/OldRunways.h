// Earlier runways that a scene may still place; nothing else refers to them.
//
// - `RunwayManager` with `RunwayBlock`: road blocks that rise out of the ground ahead of a plane
//   that flies low, and sink again once it climbs away; it cannot rise again for 3 s.
// - `RunWayManagerNew`: five pieces that follow the camera.
// - `RunwayWater`: a water border, shown except over land.
#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "games/planes/world/BlockPool.h"
#include "kit/gamebase/RangeI.h"
#include "kit/gamebase/Resettable.h"

namespace Planes::Runway::Old {

class RunwayBlock : public GameBase::ResettableComponent {
 public:
  bool Shown() const { return _shown; }
  bool Hidden() const { return _hidden; }
  void Show();
  void Hide();
  void ImmediatelyShow();
  void ImmediatelyHide();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnExpose() override;
  virtual void OnShowTweenPlay() { _shown = _hidden = false; }
  virtual void OnShowTweenComplete();
  virtual void OnHideTweenPlay() { _shown = _hidden = false; }
  virtual void OnHideTweenComplete();

 private:
  // The road's local y when it has sunk.
  static constexpr float SunkY = -1;

  void SetCollider(bool enabled);

  Ref<SceneObject> _roadTransform;
  float _tweenDuration = 0.3f;
  Ref<Collider> _collider;
  Tween _hideTweener, _showTweener;
  bool _showPlaying = false, _hidePlaying = false;
  bool _shown = false, _hidden = true;

  ENGINE_COMPONENT(RunwayBlock, GameBase::ResettableComponent,
                   Fields(_roadTransform, (_tweenDuration, AtLeast(0)), _collider),
                   Operations(Show, Hide, ImmediatelyShow, ImmediatelyHide));
};

// Land blocks, or water blocks where the ground is water, of `mBlockWidth` around the plane; they
// rise into view from `mActivationDistance` blocks ahead of a plane below `mActivationY`.
class RunwayManager : public GameBase::StateComponent {
 public:
  int BlockIndex() const { return mBlockIndex; }
  void SetBlockIndex(int index);
  GameBase::RangeI VisibleRange() const { return mVisibleRange; }
  void SetVisibleRange(GameBase::RangeI range);
  bool Visible() const { return mVisibility; }
  void SetImmediatelyUpdateFlag() { _immediatelyUpdateFlag = true; }
  Ref<SceneObject> FindTemplate(std::string_view name) const {
    return Blocks::BlockPool::FindTemplate(_templates, name);
  }
  std::string GetTemplateName(int index) const {
    return Blocks::BlockPool::TemplateName(_templates, index);
  }
  Ref<RunwayBlock> Allocate(std::string_view name);
  void Free(RunwayBlock& block);
  void UpdateRunway();
  void UpdateVisibleRange();
  void UpdatePlanePosition();
  void DestroyPool() { _pool.Destroy(); }
  void DestroyBlocks();
  Ref<RunwayBlock> GetBlock(int index) const;

 protected:
  void OnCreate() override;
  void OnExpose() override;
  void OnDispose() override;
  void OnFrame() override;
  void OnEnable() override;
  void OnUpdateState() override;

 private:
  static constexpr int LandBlock = 0, WaterBlock = 1;

  Vec3 mOriginPosition{0};
  float mBlockWidth = 80;
  int mBlockRange = 2;
  float mActivationY = -3, mDeactivationY = -3;
  int mActivationDistance = 3;
  float mActivationDelay = 3;
  Ref<SceneObject> mContainer;
  std::vector<Ref<SceneObject>> _templates;
  bool mVisibility = false;
  GameBase::RangeI mVisibleRange;
  float mActivationTime = 0;
  LayerMask _waterLayer{0};
  int mBlockIndex = INT32_MIN;
  std::map<int, Ref<RunwayBlock>> mBlocks;
  Blocks::BlockPool _pool;
  bool _invalidBlocks = false, _invalidVisibleRange = false, _immediatelyUpdateFlag = false;

  ENGINE_COMPONENT(RunwayManager, GameBase::StateComponent,
                   Fields(mOriginPosition, (mBlockWidth, AtLeast(0.01f)), (mBlockRange, AtLeast(0)),
                          mActivationY, mDeactivationY, mActivationDistance,
                          (mActivationDelay, AtLeast(0)), mContainer, _templates),
                   Operations(SetImmediatelyUpdateFlag));
};

// Five road pieces, the one ahead of the camera moved on whenever the camera crosses into the next
// piece's length.
class RunWayManagerNew : public Component {
 public:
  static inline Ref<RunWayManagerNew> instance;

  void InitRunway();
  void HideRunWay();
  void SwitchBlocks(Vec3 cameraPosition);
  void TurnOnNextBlock();
  Ref<SceneObject> GetBlock(int position) const;
  void UpdateBlockPosition(SceneObject& block, int position) const;
  int CurrentBlockPosition() const { return _currentBlockPosition; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  int _runWayCount = 5;
  Ref<SceneObject> _runWayAtIsland;
  float _lenghtRunWay = 9.54f;
  float _hiddingOffsetY = 1;
  Ref<SceneObject> _camera;
  std::vector<Ref<SceneObject>> _runWayPool;
  int _currentBlockPosition = 0;
  int _direction = 1;
  bool _isHideRunWay = false;
  float _halfLenghtRunway = 4;

  ENGINE_COMPONENT(RunWayManagerNew, Component,
                   Fields((_runWayCount, AtLeast(1)), _runWayAtIsland,
                          (_lenghtRunWay, AtLeast(0.01f)), _hiddingOffsetY, _camera),
                   Operations(HideRunWay));
};

// Shows its water border wherever no land ("Location") lies in its trigger.
class RunwayWater : public Component, public TriggerHandler {
 public:
  void ActivateBorder() { waterRunway->SetActive(true); }
  void DeactivateBorder() { waterRunway->SetActive(false); }

 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<SceneObject> waterRunway;

  ENGINE_COMPONENT(RunwayWater, Component, Fields(waterRunway),
                   Operations(ActivateBorder, DeactivateBorder));
};

}  // namespace Planes::Runway::Old
