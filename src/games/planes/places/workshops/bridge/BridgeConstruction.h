// The bridge crane: its hooks bring the parts of a bridge down on ropes, and the child pulls each
// off its hook and drops it on its place. A part dropped on a place that stands on something glides
// in; dropped anywhere else it falls, and once out of the level it is hung on a free hook again.
// Each part placed can hold up further places, so the bridge is built from the ground up. When the
// last part is in, the bridge rolls away and the next one of the list rolls in.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Constraints.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/touch/GestureTrigger.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/PackStep.h"
#include "engine/tween/Tween.h"

namespace Planes::BridgeConstruction {

class Bridge;
class BridgePart;
class BridgePartPlace;
class HookController;

class CraneController : public Component {
 public:
  enum class CraneState { Idle, Hinging, Accepting };

  static inline Ref<CraneController> instance;
  static constexpr float ScrollTime = 2;

  CraneState State() const { return _currentState; }
  bool IsAccepting() const { return _currentState == CraneState::Accepting; }
  Ref<SceneObject> LevelBounds() const;
  Ref<Bridge> CurrentBridge() const { return _currentBridge; }
  const std::vector<Ref<BridgePart>>& RemainingParts() const { return _bridgeParts; }
  const std::vector<Ref<HookController>>& Hooks() const { return _hooks; }

  void Init();
  void ResetCrane();
  void StartBridge();
  void ScrollNewBridge(bool scrollIn);
  // Hangs the part on the first hook that holds none; not one that a hook holds already.
  void Hinge(BridgePart& part);
  void Unhinge(BridgePart& part);
  void Accept(BridgePart& part);
  void Remove(BridgePart& part);
  void SetBridgeParts();
  void ResetHooks(bool initReset);
  void IndexHooks();
  void BeginAcception() { _currentState = CraneState::Accepting; }
  void SetState(CraneState state) { _currentState = state; }

  // The crane that `component` stands in, else the last one made.
  static Ref<CraneController> Of(const Component& component);

 private:
  void OnCreate() override { instance = this; }

  std::vector<Ref<HookController>> _hooks;
  std::vector<Ref<SceneObject>> _bridges;
  std::vector<Ref<BridgePart>> _bridgeParts;
  Ref<Bridge> _currentBridge;
  int _currentBridgeIndex = 0;
  CraneState _currentState = CraneState::Idle;

  ENGINE_COMPONENT(CraneController, Component, Fields(_hooks, _bridges),
                   Operations(Init, ResetCrane, BeginAcception));
};

class Bridge : public Component {
 public:
  const std::vector<Ref<BridgePart>>& BridgeParts() const { return _bridgeParts; }
  Ref<SceneObject> LevelBounds() const { return _levelBounds; }
  float ScrollXOffset() const { return _scrollXOffset; }

  void ScrollIn(float duration);
  void ScrollOut(float duration);
  // Rolled away: its parts back, its places as they were, and the bridge off, ready to roll in.
  void ResetBridge();
  // Every part off its place and every place with the support it started with.
  void ResetParts();

 private:
  void OnDisable() override { _scroll.Kill(); }
  void OnDestroy() override { _scroll.Kill(); }

  float _scrollXOffset = 14;
  std::vector<Ref<BridgePart>> _bridgeParts;
  Ref<SceneObject> _levelBounds;
  Tween _scroll;

  ENGINE_COMPONENT(Bridge, Component,
                   Fields((_scrollXOffset, AtLeast(0)), _bridgeParts, _levelBounds));
};

class BridgePart : public Component, public TriggerHandler {
 public:
  enum class PartState { Unhinged, Hinged, Falling, Drag, Accepting, Accepted, Reset };

  PartState State() const { return _currentState; }
  bool IsHinged() const { return _currentState == PartState::Hinged; }
  Ref<BridgePartPlace> PartTargetPlace() const { return _partTargetPlace; }
  bool IsOverItsPlace() const { return _accepted; }

  void SetState(PartState state);
  void OnDragStart();
  void OnDragEnd();
  void AcceptOnAlign();
  void Respawn(Vec3 position);
  void ResetPart();
  void OnHingeStart(Ref<SceneObject> place, int index);
  void OnHingeEnd() { SetState(PartState::Hinged); }
  void OnUnhinge() { SetState(PartState::Unhinged); }
  void OnAccept();

  int hookIndex = -1;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void SetKinematic(bool kinematic);
  void SetConstraints(bool on);
  void SetDrag(bool on);

  PartState _currentState = PartState::Reset;
  Ref<BridgePartPlace> _partTargetPlace;
  Ref<SceneObject> _rope;
  float _alignDuration = 1;
  Ref<PositionConstraint> _posConstraint;
  Ref<RotationConstraint> _rotConstraint;
  Ref<Body> partRigidbody;
  Ref<SceneObject> _partHingePlace;
  Ref<GestureDrag> _drag;
  ConstraintSource _constraintSource;
  bool _accepted = false;
  Tween _alignPosTween, _alignRotTween;
  Sequence _alignSequence;

  ENGINE_COMPONENT(BridgePart, Component,
                   Fields(_partTargetPlace, _rope, (_alignDuration, AtLeast(0)), _posConstraint,
                          _rotConstraint),
                   Operations(OnDragStart, OnDragEnd, ResetPart, OnHingeEnd, OnUnhinge, OnAccept));
};

class BridgePartPlace : public Component {
 public:
  // A part may go in only where this holds.
  bool hasSupport = false;

  void OnAccept();
  // Back to the support it had at the start.
  void RestoreSupport() { hasSupport = _startingSupport; }

 private:
  void OnCreate() override { _startingSupport = hasSupport; }

  std::vector<Ref<BridgePartPlace>> _dependents;
  bool _startingSupport = false;

  ENGINE_COMPONENT(BridgePartPlace, Component, Fields(hasSupport, _dependents));
};

class HookController : public Component {
 public:
  enum class HookState { Ascended, Ascending, Descended, Descending };

  HookState State() const { return _currentState; }
  bool IsPartHinged() const { return static_cast<bool>(_hingedPart); }
  Ref<BridgePart> HingedPart() const { return _hingedPart; }
  Ref<SceneObject> MidPoint() const { return _midPoint; }

  void Hinge(BridgePart& part);
  void Unhinge();
  void Reset();
  void ResetMidPoint();
  void Ascend();
  void Descend();
  void SetState(HookState state) { _currentState = state; }

  int hookIndex = 0;

 private:
  void OnDisable() override { KillTweens(); }
  void OnDestroy() override { KillTweens(); }
  void KillTweens();

  Ref<SceneObject> _partHingePlace;
  Ref<BridgePart> _hingedPart;
  Ref<SceneObject> _midPoint;
  float _ropeShakeForce = 1;
  float _shakeDuration = 1;
  float _minYOffset = -2;
  float _maxYOffset = 0;
  float _ascendDuration = 1;
  float _descendDuration = 1;
  HookState _currentState = HookState::Ascended;
  Sequence _descensionSequence;
  Tween _descensionTween, _shakeTween, _ascensionTween;

  ENGINE_COMPONENT(HookController, Component,
                   Fields(_partHingePlace, _midPoint, _ropeShakeForce, (_shakeDuration, AtLeast(0)),
                          _minYOffset, _maxYOffset, (_ascendDuration, AtLeast(0)),
                          (_descendDuration, AtLeast(0))));
};

// Colours of a part: its primary sprites take one, its secondary sprites the other.
class ColoredPart : public Component {
 public:
  void SetPrimaryColor(Color color);
  void SetSecondaryColor(Color color);
  void UpdateColor();
  const std::vector<Ref<SpriteRenderer>>& Sprites(bool primary) const {
    return primary ? _primarySprites : _secondarySprites;
  }

 private:
  Color _primaryColor{1, 1, 1, 1};
  Color _secondaryColor{1, 1, 1, 1};
  std::vector<Ref<SpriteRenderer>> _primarySprites, _secondarySprites;

  ENGINE_COMPONENT(ColoredPart, Component,
                   Fields(_primaryColor, _secondaryColor, _primarySprites, _secondarySprites),
                   Operations(UpdateColor));
};

// Colours the parts of a bridge when its pack is made: part i takes primary colour i, and a
// secondary colour that is that one less (or, in add mode, more) the constant change, opaque.
class ColorObjects : public Component, public IPackStep {
 public:
  std::vector<Change> Prepare() override;
  void Apply();

 private:
  std::vector<Color> _primaryColors, _secondaryColors;
  Color _constantChange{0, 0, 0, 0};
  std::vector<Ref<ColoredPart>> _coloredParts;
  bool _addMode = false;

  ENGINE_COMPONENT(ColorObjects, Component,
                   Fields(_primaryColors, _secondaryColors, _constantChange, _coloredParts,
                          _addMode));
};

// Where a bridge's parts are kept: laid out on their places while the bridge is drawn, and under
// the parts' holder in play.
class ConfigMode : public Component, public IPackStep {
 public:
  std::vector<Change> Prepare() override;
  void Init() { _inited = true; }

 private:
  void OnFirstFrame() override;

  bool _configMode = false;
  bool _inited = false;
  Ref<SceneObject> _bridgePartsTransform;
  std::vector<Ref<BridgePart>> _children;

  ENGINE_COMPONENT(ConfigMode, Component,
                   Fields(_configMode, _inited, _bridgePartsTransform, _children),
                   Operations(Init));
};

}  // namespace Planes::BridgeConstruction
