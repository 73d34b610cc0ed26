/*
 * Runs the trampoline game as a state machine stepped by physics. ShowIsland puts the state to
 * Landing, and OnPhysicsStep then moves it through Landed, Standing and Jumping from the hero's
 * feet, the membrane's height and the vertical speed. The figure's drag code sets Dragging and
 * DragEnded from outside, and the next step acts on them. Taps add jump power and may leave an
 * aim, which JumpHero uses up. Every active step that has a hero ends by passing the state to the
 * animator and clamping the hero to his bounds, so those bounds must be computed before play
 * starts.
 */
#include "games/boats/activities/trampoline/Trampoline.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/Camera.h"

#include "games/boats/activities/trampoline/TrampolineHero.h"
#include "games/boats/hero/Hero.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

namespace {

float SignOf(float value) { return value >= 0 ? 1.0f : -1.0f; }

}  // namespace

void TrampolineController::OnCreate() {
  _sound = GetComponent<Vehicles::Sound>();
  _trampolineLinesController = GetComponent<TrampolineLineShape>();
  currentState = TrampolineStates::Disabled;
}

void TrampolineController::OnFirstFrame() { TakeHero(); }

// Repeated on opening and in the physics step, because the figure belongs to another component and
// may not exist yet on the first frame.
void TrampolineController::TakeHero() {
  if (!_heroController) return;
  _heroTransform = _heroController->heroTransform;
  _heroRigidbody2D = _heroController->heroRiggidBody;
}

void TrampolineController::ShowIsland() {
  TakeHero();
  // Must come before ResetHero, which copies these bounds into the drag; otherwise the finger
  // would be limited by old ones.
  GetHeroBounds();
  currentState = TrampolineStates::Landing;
  if (Ref<HeroShared> boatHero = HeroShared::instance) {
    boatHero->AsComponent().Object().SetActive(false);
  }
  if (_trampolineMiddlePoint) {
    if (Ref<Body> membrane = _trampolineMiddlePoint->GetComponent<Body>()) {
      membrane->SetType(BodyType::Dynamic);
    }
  }
  if (_heroController) {
    _heroController->ResetHero();
    _heroController->SetActiveHero(true, _heroOffsetY, MiddleY());
  }
  if (_trampolineLinesController) _trampolineLinesController->SetEnabled(true);
}

void TrampolineController::HideIsland() {
  // Set first: physics steps then do nothing, and a finger lifted later sees Disabled and leaves
  // the state alone.
  currentState = TrampolineStates::Disabled;
  if (Hero* boatHero = Hero::Current()) {
    boatHero->RebindHeroAnimator();
    boatHero->Object().SetActive(true);
  } else if (Ref<HeroShared> other = HeroShared::instance) {
    other->AsComponent().Object().SetActive(true);
  }
  // Leftover power or an old aim would otherwise launch the hero on the next opening.
  _currentJumpPower = 0;
  heroDestinationPosition = {0, 0};
  _isNeedGetPowerAferDrag = false;
  AttachHeroToTrampoline(false);
  if (_heroController) _heroController->SetActiveHero(false, 0, 0);
  if (_trampolineMiddlePoint) {
    if (Ref<Body> membrane = _trampolineMiddlePoint->GetComponent<Body>()) {
      // Stopped before it turns kinematic, since a kinematic body keeps moving at the velocity it
      // has.
      membrane->SetVelocity({0, 0});
      membrane->SetType(BodyType::Kinematic);
    }
  }
  if (_trampolineLinesController) {
    _trampolineLinesController->Reset();
    _trampolineLinesController->SetEnabled(false);
  }
}

TrampolineBounds TrampolineController::GetHeroBounds() {
  const TrampolineArea& area = _trampolineSafeArea;
  float x = Object().Position().x;
  _heroBounds.minX = x + area.x - area.width / 2;
  _heroBounds.maxX = x + area.x + area.width / 2;
  // The lower edge is raised by the hero's offset because ClampHero compares it with the body's
  // position, not with the feet.
  _heroBounds.minY = area.y - area.height / 2 + _heroOffsetY;
  _heroBounds.maxY = area.y + area.height / 2;
  return _heroBounds;
}

void TrampolineController::IncreaseJumpPower() {
  // With 10 steps the power stops at 11. JumpImpulse treats 11 like 10, so the extra step buys one
  // more full-strength bounce.
  _currentJumpPower = std::min(_currentJumpPower + 1, _maxJumpSteps + 1);
}

// Where physics has the hero, which the drawn figure may trail by a step.
Vec3 TrampolineController::HeroAt() {
  return Vec3(_heroRigidbody2D->Position(), _heroTransform->Position().z);
}

float TrampolineController::Feet() { return HeroAt().y - _heroOffsetY; }

Vec3 TrampolineController::MiddlePoint() const {
  if (!_trampolineMiddlePoint) return Object().Position();
  // The body's position is preferred for the same reason as in HeroAt: feet and membrane are then
  // compared at the same physics step.
  if (Ref<Body> membrane = _trampolineMiddlePoint->GetComponent<Body>()) {
    return Vec3(membrane->Position(), _trampolineMiddlePoint->Position().z);
  }
  return _trampolineMiddlePoint->Position();
}

float TrampolineController::MiddleY() const { return MiddlePoint().y; }

void TrampolineController::OnPhysicsStep() {
  if (currentState == TrampolineStates::Disabled) return;
  if (!_heroTransform || !_heroRigidbody2D) TakeHero();
  if (!_heroTransform || !_heroRigidbody2D) return;
  // Set anew each step, so the membrane's rest follows the island if it moves.
  if (_membraneSpring && _membraneRest) _membraneSpring->SetTarget(Vec2(_membraneRest->Position()));

  // The top of the flight: the state turns to Landing here, and contact with the membrane is first
  // tested on the following step.
  if (currentState == TrampolineStates::Jumping && _heroRigidbody2D->Velocity().y < 0) {
    OnLanding();
  } else {
    switch (currentState) {
      case TrampolineStates::Landing:
        if (Feet() <= MiddleY()) OnLanded();
        break;
      case TrampolineStates::Landed:
        if (IsTopPoint()) {
          if (_currentJumpPower >= 1) {
            JumpHero(false);
            _currentJumpPower -= 1;
          } else {
            _currentJumpPower = 0;
          }
        }
        // Does nothing right after a launch, as JumpHero has already changed the state to Jumping.
        CheckStanding();
        break;
      case TrampolineStates::Standing:
        // A standing hero waits here until a tap gives him power; one tap makes one jump.
        BounceFromTrampoline();
        break;
      case TrampolineStates::Dragging: {
        // The tie follows the finger: lifted above the membrane he is let loose, and pulled to it
        // or below he is tied again so that it stretches with him.
        bool tied = _trampolineFixedJoint && _trampolineFixedJoint->IsEnabled();
        if (Feet() > MiddleY() && tied) {
          AttachHeroToTrampoline(false);
        } else if (Feet() <= MiddleY() && !tied) {
          AttachHeroToTrampoline(true);
        }
        break;
      }
      case TrampolineStates::DragEnded:
        Release();
        break;
      default:
        break;
    }
  }
  if (_heroController) _heroController->SetAnimatorState(currentState, _currentJumpPower);
  ClampHero();
}

void TrampolineController::OnLanding() {
  // Set when he was let go while rising. His power is read here, at the top, where the height
  // tells how hard he will fall.
  if (_isNeedGetPowerAferDrag) {
    _currentJumpPower = PowerByHeight();
    _isNeedGetPowerAferDrag = false;
  }
  currentState = TrampolineStates::Landing;
}

void TrampolineController::OnLanded() {
  if (currentState != TrampolineStates::Landed) {
    AttachHeroToTrampoline(true);
    // The identity rotation, so he stands upright once tied.
    _heroTransform->SetLocalRotation({1, 0, 0, 0});
    currentState = TrampolineStates::Landed;
  }
  if (_heroRigidbody2D->Velocity().y < 1 && _sound) _sound->PlayRandomSoundBetween(0, 8);
}

bool TrampolineController::IsTopPoint() {
  // He must be on the way up or at rest; launching on the way down would cut the membrane's dip
  // short.
  if (currentState != TrampolineStates::Landed || _heroRigidbody2D->Velocity().y < 0) return false;
  float feet = Feet();
  if (feet > MiddleY()) return true;
  Vec3 at = HeroAt();
  return glm::distance(Vec3(at.x, feet, at.z), MiddlePoint()) <= 1;
}

void TrampolineController::CheckStanding() {
  if (currentState != TrampolineStates::Landed) return;
  float s = _heroRigidbody2D->Velocity().y >= 0 ? 1.0f : -1.0f;
  float y = HeroAt().y;
  bool still = y == _heroLastPositionY;
  _heroLastPositionY = y;
  // Tied to the membrane, he has come to rest once he rises and then sinks again without a launch,
  // or once his height is the same on two steps running.
  if ((_heroLastSpeed > 0 && s < 0) || still) currentState = TrampolineStates::Standing;
  _heroLastSpeed = s;
}

void TrampolineController::BounceFromTrampoline() {
  if (_currentJumpPower >= 1) {
    JumpHero(false);
    _currentJumpPower -= 1;
  } else {
    _currentJumpPower = 0;
  }
}

void TrampolineController::Release() {
  if (Feet() > MiddleY()) {
    float v = _heroRigidbody2D->Velocity().y;
    if (v < 0) {
      // Falling at 15 gives 10 * 0.5 = 5 steps; 30 or faster gives 10.
      _currentJumpPower = static_cast<int>(10 * std::clamp(v / -30.0f, 0.0f, 1.0f));
    } else {
      _isNeedGetPowerAferDrag = true;
    }
    currentState = TrampolineStates::Jumping;
  } else {
    GetDraggingTargetVector();
    // He stays tied and is launched by the Landed branch once the membrane carries him up.
    currentState = TrampolineStates::Landed;
  }
}

void TrampolineController::GetDraggingTargetVector() {
  float x = Object().Position().x;
  float middle = MiddleY();
  Vec3 hero = HeroAt();
  float depth = middle - _heroBounds.minY;
  // Share of the full pull: with the middle at 2, the lower bound at -2 and the feet at 0, it is
  // 0.5. A zero depth would divide by zero.
  float t = depth == 0 ? 0 : std::clamp((middle - Feet()) / depth, 0.0f, 1.0f);
  // Mirrored across the trampoline: with its x at 4 and the hero at 3, the aim is at 5.
  heroDestinationPosition = {2 * x - hero.x, middle + (_heroBounds.maxY - middle) * t +
                                                 Object().Position().y + _heroOffsetY};
  _currentJumpPower = GetJumpPower();
}

int TrampolineController::GetJumpPower() {
  Vec2 feet(HeroAt().x, Feet());
  Vec2 towards = heroDestinationPosition - feet;
  float distance = glm::length(towards);
  _currentjumpVector = distance < 0.00001f ? Vec2(0, 0) : towards / distance;
  float d2 = glm::dot(towards, towards);
  float height = _trampolineSafeArea.height;
  float share = height <= 0 ? 1 : std::clamp(d2 / height, 0.0f, 1.0f);
  // Cleared so that the aim counts once; JumpHero takes (0, 0) as no aim and keeps the stored
  // direction and power.
  heroDestinationPosition = {0, 0};
  // From 2 steps up to the maximum: with 10 steps a share of 0.5 gives 2 + 8 * 0.5 = 6.
  return static_cast<int>(2 + (_maxJumpSteps - 2) * share);
}

int TrampolineController::PowerByHeight() {
  float top = _heroBounds.maxY - 0.5f;
  // With the upper bound at 10.5, top is 10, and a hero at 5 gets half of the steps.
  float share = top == 0 ? 1 : std::clamp(HeroAt().y / top, 0.0f, 1.0f);
  return static_cast<int>(_maxJumpSteps * share);
}

float TrampolineController::JumpImpulse(int power) {
  // Keeps the division below valid when the field is set to zero or less.
  _maxJumpSteps = std::max(_maxJumpSteps, 1);
  float t = std::clamp(static_cast<float>(power) / _maxJumpSteps, 0.0f, 1.0f);
  // With the default forces and 10 steps, power 1 gives 70 + 190 * 0.1 = 89 and power 5 gives 165.
  return _minJumpForce + (_maxJumpForce - _minJumpForce) * t;
}

void TrampolineController::JumpHero(bool isNeedIncrease) {
  if (currentState != TrampolineStates::Landed && currentState != TrampolineStates::Standing) {
    return;
  }
  if (!_heroRigidbody2D) return;
  if (isNeedIncrease) IncreaseJumpPower();
  // Old speed is dropped so that the impulse alone decides the jump.
  _heroRigidbody2D->SetVelocity({0, 0});
  float impulse = JumpImpulse(_currentJumpPower);
  if (heroDestinationPosition != Vec2(0, 0)) _currentJumpPower = GetJumpPower();
  Vec2 direction = _currentjumpVector;
  // Back to straight up, so an aimed direction serves a single jump.
  _currentjumpVector = {0, 1};
  // The tie must be gone before the impulse, or the membrane would be dragged along.
  DetachHeroFromTrampolineAndJump();
  _heroRigidbody2D->AddImpulse(impulse * direction);
}

void TrampolineController::DetachHeroFromTrampolineAndJump() {
  if (currentState == TrampolineStates::Landing || currentState == TrampolineStates::Jumping) {
    return;
  }
  AttachHeroToTrampoline(false);
  if (_heroRigidbody2D) _heroRigidbody2D->SetFreezeRotation(true);
  currentState = TrampolineStates::Jumping;
}

void TrampolineController::AttachHeroToTrampoline(bool isAttached) {
  if (!_trampolineFixedJoint) return;
  if (isAttached && _heroTransform && _heroRigidbody2D) {
    Vec3 at = HeroAt();
    SceneObject& joint = _trampolineFixedJoint->Object();
    // The joint is moved to the feet before it is connected, so the tie is made where he touches
    // the membrane.
    joint.SetPosition({at.x, Feet(), at.z});
    _trampolineFixedJoint->Connect(_heroRigidbody2D);
    _trampolineFixedJoint->SetEnabled(true);
  } else {
    // Also reached when attaching is asked for without a hero, which leaves the joint off.
    _trampolineFixedJoint->Connect({});
    _trampolineFixedJoint->SetEnabled(false);
  }
}

void TrampolineController::ClampHero() {
  Vec3 at = HeroAt();
  Vec2 velocity = _heroRigidbody2D->Velocity();
  Vec3 clamped = at;
  clamped.x = std::clamp(at.x, _heroBounds.minX, _heroBounds.maxX);
  // Only the sides and the bottom are enforced; a strong jump may rise past the upper bound.
  if (at.y <= _heroBounds.minY) {
    clamped.y = _heroBounds.minY;
    velocity.y = 0;
  }
  float x = Object().Position().x;
  float dx = x - clamped.x;
  float reach = _heroBounds.maxX - x;
  // The signs differ when he moves away from the middle. Halfway to the edge with a slowdown of
  // 0.3, sideways speed is multiplied by 0.85 each step; moving back in is not slowed.
  if (SignOf(dx) != SignOf(velocity.x) && reach > 0) {
    velocity.x *= 1 - percentSlowDownX * std::abs(dx) / reach;
  }
  if (clamped != at) _heroRigidbody2D->SetPosition(Vec2(clamped));
  _heroRigidbody2D->SetVelocity(velocity);
}

void TrampolineInputController::OnEnable() {
  if (TouchTargetDispatcher::Instance) {
    TouchTargetDispatcher::Instance->AddTargetedDelegate(Ref<ITouchTarget>(this), 10, false);
  }
}

void TrampolineInputController::OnDisable() {
  if (TouchTargetDispatcher::Instance) {
    TouchTargetDispatcher::Instance->RemoveDelegate(Ref<ITouchTarget>(this));
  }
}

void TrampolineInputController::TouchClick(Vec2 position, int fingerId) {
  Ref<Camera> camera = Camera::Main();
  if (!camera || !trampolineController) return;
  Vec3 world = camera->ScreenToWorld(Vec3(position, 0));
  // Counted before the area test, so a tap outside the hero's area still adds a bounce but sets no
  // aim.
  trampolineController->IncreaseJumpPower();
  if (trampolineController->ClickInRegion(Vec2(world))) {
    trampolineController->heroDestinationPosition = Vec2(world);
  }
}

}  // namespace Boats
