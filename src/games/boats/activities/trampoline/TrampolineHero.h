// The trampoline's own hero and its membrane. The figure is the chosen boat's, made once under the
// island; a finger may pull it about inside the hero's area, its animator follows the trampoline's
// state, and the membrane's two lines sag after the point that the hero pushes down, thicker in the
// middle the deeper it goes.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/renderers/LineRenderer.h"
#include "games/boats/activities/heroes/MiniGameHero.h"
#include "games/boats/activities/trampoline/Trampoline.h"
#include "games/boats/touch/TouchTargetDispatcher.h"

namespace Boats {

enum class HeroAnimatorState { Staying, Jumping, Falling, Dragging };

// Added to the figure: one finger at a time pulls it on its target joint, kept inside the hero's
// area; let go, the trampoline launches or drops it.
class TrampolineHeroDrag : public Component, public ITouchTarget {
 public:
  void SetupDrag(Ref<Camera> camera, Ref<Body> heroRiggidbody2D,
                 Ref<TrampolineController> trampoline);
  void ResetDrag();
  void ResetDragBounds(TrampolineBounds bounds) { _trampolineBounds = bounds; }
  bool IsHeld() const { return _touchBegan; }

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override { EndTouch(fingerId); }
  void TouchCanceled(Vec2 position, int fingerId) override { EndTouch(fingerId); }
  void TouchClick(Vec2, int) override {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void EndTouch(int fingerId);
  Vec3 WorldPoint(Vec2 screen) const;

  Ref<TrampolineController> _trampolineController;
  TrampolineBounds _trampolineBounds;
  Ref<Body> _heroRiggidBody;
  bool _touchBegan = false;
  int _touchId = -1;
  Vec3 _touchOffset{0};
  Ref<TargetJoint> _heroTargetJoint2D;
  Ref<Camera> _cameraMain;

  ENGINE_COMPONENT(TrampolineHeroDrag, Component);
};

class TrampolineHeroController : public Component {
 public:
  void CreateHeroInstance();
  void ResetHero();
  void SetActiveHero(bool isActive, float heroOffsetY, float trampolineMiddlePosirionY);
  void SetAnimatorState(TrampolineStates heroState, int jumpPower);
  // The figure is low enough over the membrane for its landing.
  bool IsLandingHero() const;
  void UpdateDragForce();

  Ref<Body> heroRiggidBody;
  Ref<SceneObject> heroTransform;

  HeroAnimatorState AnimatorState() const { return _currentAnimatorState; }
  const Ref<TrampolineHeroDrag>& HeroDrag() const { return _heroDrag; }

 private:
  void OnCreate() override;
  // The figure's own height: where it falls from and how deep it is pulled.
  float HeroHeight() const;

  Ref<TrampolineController> _trampolineController;
  HeroAnimatorState _currentAnimatorState = HeroAnimatorState::Staying;
  Ref<Animator> _heroAnimator;
  Ref<TrampolineHeroDrag> _heroDrag;
  float _heroOffsetY = 0, _landingOffset = 4, _trampolineMiddlePosition = 0;
  float _maxDragForceDistance = 1;
  Ref<SceneObject> _heroPosition;
  std::vector<HeroDatum> _heroes;

  ENGINE_COMPONENT(TrampolineHeroController, Component,
                   Fields(_trampolineController, _landingOffset, _maxDragForceDistance,
                          _heroPosition, _heroes),
                   Operations(ResetHero));
};

// The membrane: two lines from post to post through control points between the hover point and
// the point that the hero pushes down.
class TrampolineLineShape : public Component {
 public:
  void Reset();
  // Moves the points after the membrane point and sets the lines' widths.
  void UpdateShape();

  // The middle width of the thick line for a membrane point this far from the hover point.
  float MiddleWidth(float distance) const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override { UpdateShape(); }
  void Draw(LineRenderer& line, Vec3 control) const;
  static void SetWidths(LineRenderer& line, float ends, float middle);

  static constexpr int Samples = 9;
  static constexpr float MaxDistance = 1.2f;

  Ref<SceneObject> _trampolinePoint, _hoverPoint, _middlePoint80, _middlePoint20;
  Ref<LineRenderer> _lineRenderer20, _lineRenderer80;
  float _lineRenderer20Offset = 0.35f, _lineRenderer80Offset = 0.8f, _hoverPointOffset = 0.5f;
  float _keyValueFactor20 = 0.5f, _keyValueFactor80 = 0.2f;
  Vec2 _hoverPointStartPosition{0}, _trampolineStartPosition{0}, _middlePoint80StartPosition{0},
      _middlePoint20StartPosition{0};
  // The posts, in each line's own space, taken from its first and last points.
  Vec3 _leftPost{0}, _rightPost{0};
  bool _started = false;

  ENGINE_COMPONENT(TrampolineLineShape, Component,
                   Fields(_trampolinePoint, _hoverPoint, _middlePoint80, _middlePoint20,
                          _lineRenderer20, _lineRenderer80, _lineRenderer20Offset,
                          _lineRenderer80Offset, _hoverPointOffset, _keyValueFactor20,
                          _keyValueFactor80),
                   Operations(Reset));
};

}  // namespace Boats
