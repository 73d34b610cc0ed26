/*
 * Gives the trampoline its hero figure, the finger drag on him, his animation and the drawn
 * membrane. The hero controller creates the figure once, hides it, and adds the drag, which pulls
 * the body through a target joint and reports to the trampoline by writing its state. The
 * trampoline resets and shows the figure on opening, then hands its state and jump power back each
 * physics step to be turned into animator parameters. The membrane shape works apart from this: it
 * reads the position of the trampoline point and bends two lines between fixed posts.
 */
#include "games/boats/activities/trampoline/TrampolineHero.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/Camera.h"

namespace Boats {

// --- The figure's drag ---

void TrampolineHeroDrag::SetupDrag(Ref<Camera> camera, Ref<Body> heroRiggidbody2D,
                                   Ref<TrampolineController> trampoline) {
  _cameraMain = std::move(camera);
  _heroRiggidBody = std::move(heroRiggidbody2D);
  _trampolineController = std::move(trampoline);
  _heroTargetJoint2D = GetComponent<TargetJoint>();
  // The joint stays off until a touch begins, or it would pull the figure towards a target nobody
  // set.
  if (_heroTargetJoint2D) _heroTargetJoint2D->SetEnabled(false);
}

// Forgets the finger without touching the trampoline's state, so it can be used both for a reset
// and at the end of a drag.
void TrampolineHeroDrag::ResetDrag() {
  _touchBegan = false;
  _touchId = -1;
  if (_heroTargetJoint2D) _heroTargetJoint2D->SetEnabled(false);
}

void TrampolineHeroDrag::OnEnable() {
  if (TouchTargetDispatcher::Instance) {
    TouchTargetDispatcher::Instance->AddTargetedDelegate(Ref<ITouchTarget>(this), 10, false);
  }
}

void TrampolineHeroDrag::OnDisable() {
  if (TouchTargetDispatcher::Instance) {
    TouchTargetDispatcher::Instance->RemoveDelegate(Ref<ITouchTarget>(this));
  }
}

Vec3 TrampolineHeroDrag::WorldPoint(Vec2 screen) const {
  // Falls back to the current main camera when none was there at setup.
  Ref<Camera> camera = _cameraMain ? _cameraMain : Camera::Main();
  return camera ? camera->ScreenToWorld(Vec3(screen, 0)) : Vec3(screen, 0);
}

bool TrampolineHeroDrag::TouchBegan(Vec2 position, int fingerId) {
  // One finger at a time: a second one is refused until the first is let go.
  if (_touchBegan) return false;
  _touchBegan = true;
  _touchId = fingerId;
  Vec3 world = WorldPoint(position);
  // The grab offset keeps the figure from leaping to the finger. With the figure at (3, 4) and the
  // finger at (3.5, 4.5) it is (-0.5, -0.5), so the first target is the figure's own place.
  _touchOffset = Object().Position() - world;
  _touchOffset.z = 0;
  if (_heroTargetJoint2D) {
    _heroTargetJoint2D->SetTarget(Vec2(world + _touchOffset));
    _heroTargetJoint2D->SetEnabled(true);
  }
  // From the next physics step the trampoline ties or frees the hero by height instead of bouncing
  // him.
  if (_trampolineController) _trampolineController->currentState = TrampolineStates::Dragging;
  return true;
}

void TrampolineHeroDrag::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId || !_heroTargetJoint2D) return;
  Vec3 world = WorldPoint(position) + _touchOffset;
  const TrampolineBounds& b = _trampolineBounds;
  // The target is clamped, not the body, so a finger far outside pulls the hero no further than
  // the bounds copied by ResetHero.
  _heroTargetJoint2D->SetTarget(
      {std::clamp(world.x, b.minX, b.maxX), std::clamp(world.y, b.minY, b.maxY)});
}

void TrampolineHeroDrag::EndTouch(int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  // Clears the finger first, so a second end for the same touch returns at the check above.
  ResetDrag();
  if (_heroRiggidBody) _heroRiggidBody->SetFreezeRotation(true);
  // A finger lifted after the island closed leaves the put-away trampoline as it is.
  if (_trampolineController && _trampolineController->currentState != TrampolineStates::Disabled) {
    // A request, not a final state: the trampoline's next physics step turns it into a jump or a
    // fall.
    _trampolineController->currentState = TrampolineStates::DragEnded;
  }
}

// --- The figure ---

void TrampolineHeroController::OnCreate() {
  // The figure has to exist before it is reset, and it is placed before it is hidden.
  CreateHeroInstance();
  ResetHero();
  // Hidden until the island opens.
  SetActiveHero(false, 0, 0);
}

void TrampolineHeroController::CreateHeroInstance() {
  // An existing figure is kept, so calling this again makes no second one.
  if (_heroes.empty() || heroTransform) return;
  heroTransform = CreateHeroFigure(_heroes, Object());
  if (!heroTransform) return;
  if (_heroPosition) heroTransform->SetPosition(_heroPosition->Position());
  heroTransform->SetActive(true);
  heroRiggidBody = heroTransform->GetComponent<Body>();
  _heroAnimator = heroTransform->GetComponentInChildren<Animator>(Search::All);
  // The figure is switched off and on with the island, and its animator should carry on from its
  // state rather than start over.
  if (_heroAnimator) _heroAnimator->SetKeepsStateWhenInactive(true);
  // The drag sits on the figure itself, so it finds the target joint there and measures the grab
  // from the figure's position.
  _heroDrag = heroTransform->AddComponent<TrampolineHeroDrag>();
  _heroDrag->SetupDrag(Camera::Main(), heroRiggidBody, _trampolineController);
}

void TrampolineHeroController::ResetHero() {
  if (!heroTransform) return;
  if (heroRiggidBody) {
    // Speed left from the last game would otherwise carry into the new drop.
    heroRiggidBody->SetVelocity({0, 0});
    heroRiggidBody->SetAngularVelocity(0);
    heroRiggidBody->SetAngularDrag(0);
  }
  if (_heroPosition) {
    heroTransform->SetPosition(_heroPosition->Position());
    heroTransform->SetRotation(_heroPosition->Rotation());
    heroTransform->SetLocalScale(_heroPosition->LocalScale());
    // The body is moved as well as the object, because the trampoline reads the hero's place from
    // physics and would see the old one until the two were matched.
    if (heroRiggidBody) heroRiggidBody->SetPosition(Vec2(_heroPosition->Position()));
  }
  if (_heroDrag) {
    _heroDrag->ResetDrag();
    if (_trampolineController) {
      // Takes the bounds as last computed, so the trampoline must have updated them before this
      // call.
      _heroDrag->ResetDragBounds(_trampolineController->GetTampolineBounds());
    }
  }
}

void TrampolineHeroController::SetActiveHero(bool isActive, float heroOffsetY,
                                             float trampolineMiddlePosirionY) {
  _heroOffsetY = heroOffsetY;
  // The membrane's height is stored as it was at this call; later sagging does not change the
  // landing and drag tests.
  _trampolineMiddlePosition = trampolineMiddlePosirionY;
  if (!heroTransform) return;
  // Kinematic while hidden, so gravity does not act on him; dynamic again when he is to drop in.
  if (heroRiggidBody) heroRiggidBody->SetType(isActive ? BodyType::Dynamic : BodyType::Kinematic);
  heroTransform->SetActive(isActive);
}

float TrampolineHeroController::HeroHeight() const {
  return heroTransform ? heroTransform->Position().y : 0;
}

bool TrampolineHeroController::IsLandingHero() const {
  // True a little before contact, so the landing animation can start early. With the hero at 5, an
  // offset of 1.76, the membrane at 2 and a landing offset of 1.5, the feet at 3.24 are below 3.5.
  return HeroHeight() - _heroOffsetY < _trampolineMiddlePosition + _landingOffset;
}

void TrampolineHeroController::UpdateDragForce() {
  if (!_heroAnimator) return;
  float f = HeroHeight() - _heroOffsetY;
  float m = _trampolineMiddlePosition;
  float k = m - _maxDragForceDistance;
  // Stays 0 while the feet are above the membrane's stored height.
  int power = 0;
  if (f <= m && k != 0) power = static_cast<int>(4 * std::clamp(k - f / k, 0.0f, 1.0f));
  _heroAnimator->SetInt("DragPower", power);
}

void TrampolineHeroController::SetAnimatorState(TrampolineStates heroState, int jumpPower) {
  if (!_heroAnimator) return;
  Animator& animator = *_heroAnimator;
  animator.SetInt("JumpPower", jumpPower);
  switch (heroState) {
    case TrampolineStates::Landing:
      _currentAnimatorState = HeroAnimatorState::Falling;
      // May be set on several steps in a row while he comes down; setting a trigger that is
      // already set changes nothing.
      if (IsLandingHero()) animator.SetTrigger("Landing");
      break;
    case TrampolineStates::Landed:
      _currentAnimatorState = HeroAnimatorState::Staying;
      animator.SetTrigger("Landing");
      break;
    case TrampolineStates::Standing:
      _currentAnimatorState = HeroAnimatorState::Staying;
      // Drops a landing trigger the animator has not used yet, which could otherwise play a
      // landing after he has stopped or left the membrane.
      animator.ResetTrigger("Landing");
      break;
    case TrampolineStates::Jumping:
      _currentAnimatorState = HeroAnimatorState::Jumping;
      animator.ResetTrigger("Landing");
      break;
    case TrampolineStates::Dragging:
      _currentAnimatorState = HeroAnimatorState::Dragging;
      UpdateDragForce();
      animator.ResetTrigger("Landing");
      break;
    case TrampolineStates::Disabled:
    case TrampolineStates::DragEnded:
      // These keep the last animator state, so the flags below repeat their former values.
      break;
  }
  // At most one of the three flags is true; all are false while he stays on the membrane.
  animator.SetBool("IsJumping", _currentAnimatorState == HeroAnimatorState::Jumping);
  animator.SetBool("IsFalling", _currentAnimatorState == HeroAnimatorState::Falling);
  animator.SetBool("IsDragging", _currentAnimatorState == HeroAnimatorState::Dragging);
}

// --- The membrane ---

void TrampolineLineShape::OnFirstFrame() {
  auto rest = [](const Ref<SceneObject>& point) {
    return point ? Vec2(point->LocalPosition()) : Vec2(0);
  };
  // Rest positions are recorded before UpdateShape moves the points, since both the shape and
  // Reset work from them.
  _hoverPointStartPosition = rest(_hoverPoint);
  _trampolineStartPosition = rest(_trampolinePoint);
  _middlePoint80StartPosition = rest(_middlePoint80);
  _middlePoint20StartPosition = rest(_middlePoint20);
  if (_lineRenderer80 && _lineRenderer80->Points().size() >= 2) {
    // The posts are read before the first Draw, which replaces the line's points with samples.
    // Both lines share them.
    _leftPost = _lineRenderer80->Points().front();
    _rightPost = _lineRenderer80->Points().back();
  }
  // Lets UpdateShape run; before this the rest positions are not known.
  _started = true;
  UpdateShape();
}

float TrampolineLineShape::MiddleWidth(float distance) const {
  // The middle widens with the stretch and stops growing at MaxDistance.
  return std::min(distance, MaxDistance) * _keyValueFactor80;
}

void TrampolineLineShape::SetWidths(LineRenderer& line, float ends, float middle) {
  line.SetWidthCurve(Curve{{{0, ends}, {0.5f, middle}, {1, ends}}});
}

void TrampolineLineShape::Draw(LineRenderer& line, Vec3 control) const {
  // A curve from post to post that passes through the control point at its middle.
  Vec3 left = _leftPost, right = _rightPost;
  // The control point comes in world space, while the posts and the line's points are local to the
  // line.
  Vec3 local = line.Object().InverseTransformPoint(control);
  // A quadratic curve reaches only halfway to its pull point, so that point is set further out.
  // With posts at (-2, 0) and (2, 0) and a control at (0, -1), the pull is (0, -2) and the curve's
  // middle lands on (0, -1).
  Vec3 pull = 2.0f * local - 0.5f * (left + right);
  std::vector<Vec3>& points = line.Points();
  points.resize(Samples);
  for (int i = 0; i < Samples; ++i) {
    float t = static_cast<float>(i) / (Samples - 1);
    float u = 1 - t;
    Vec3 p = u * u * left + 2 * u * t * pull + t * t * right;
    points[i] = {p.x, p.y, 0};
  }
}

void TrampolineLineShape::UpdateShape() {
  if (!_started || !_trampolinePoint || !_hoverPoint) return;
  auto lerp = [](Vec3 from, Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Vec3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0);
  };
  SceneObject* parent = _hoverPoint->Parent() ? &*_hoverPoint->Parent() : nullptr;
  Vec3 membrane = _trampolinePoint->Position();
  // All the blending below is done in the hover point's parent space, so the two middle points
  // need that same parent.
  if (parent) membrane = parent->InverseTransformPoint(membrane);
  // Blended from the rest position, not the current one, so repeated updates do not drift. With
  // rest at 0, the membrane at -2 and an offset of 0.5, the hover point goes to -1.
  Vec3 hover = lerp(Vec3(_hoverPointStartPosition, 0), membrane, _hoverPointOffset);
  _hoverPoint->SetLocalPosition(hover);
  if (_middlePoint80)
    _middlePoint80->SetLocalPosition(lerp(hover, membrane, _lineRenderer80Offset));
  if (_middlePoint20)
    _middlePoint20->SetLocalPosition(lerp(hover, membrane, _lineRenderer20Offset));

  // Measured between the moved hover point and the membrane: 1 in that example, before the cap and
  // the factor.
  float w = MiddleWidth(glm::distance(Vec2(hover), Vec2(membrane)));
  if (_lineRenderer80) {
    SetWidths(*_lineRenderer80, 0.05f, w);
    if (_middlePoint80) Draw(*_lineRenderer80, _middlePoint80->Position());
  }
  if (_lineRenderer20) {
    SetWidths(*_lineRenderer20, 0.02f, w * _keyValueFactor20);
    if (_middlePoint20) Draw(*_lineRenderer20, _middlePoint20->Position());
  }
}

void TrampolineLineShape::Reset() {
  auto put = [](const Ref<SceneObject>& point, Vec2 at) {
    if (point) point->SetLocalPosition(Vec3(at, 0));
  };
  put(_hoverPoint, _hoverPointStartPosition);
  put(_trampolinePoint, _trampolineStartPosition);
  put(_middlePoint80, _middlePoint80StartPosition);
  put(_middlePoint20, _middlePoint20StartPosition);
  if (_trampolinePoint) {
    if (Ref<Body> body = _trampolinePoint->GetComponent<Body>()) {
      // The body gets the point's new world position too, or physics would put the membrane back
      // where it was; this must follow the move above.
      body->SetPosition(Vec2(_trampolinePoint->Position()));
      body->SetVelocity({0, 0});
    }
  }
  for (const Ref<LineRenderer>& line : {_lineRenderer20, _lineRenderer80}) {
    // Zero width hides both lines until UpdateShape sets their widths again.
    if (line) SetWidths(*line, 0, 0);
  }
}

}  // namespace Boats
