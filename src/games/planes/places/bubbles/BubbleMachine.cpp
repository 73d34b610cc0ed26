/*
 * Hands a plane from its own flight to a tween, then to its bubble, and back to autopilot. A
 * trigger calls Catch, Carry runs the tweens and inflates the bubble, and the burst event leads to
 * StartResetBubbleRing and, after a delay, Ready. Two fields hold the state: _isPlaneIn with a
 * plane set means one is held, _isPlaneIn without a plane means the machine is waiting to be
 * ready, and neither means it is free.
 */
#include "games/planes/places/bubbles/BubbleMachine.h"

#include "engine/tween/Tweens.h"
#include "games/planes/vehicles/PlaneBubbleController.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneManualModeController.h"

namespace Planes::Bubbles {

void BubbleMachineTrigger::OnTriggerEnter(Collider& other) {
  if (!_bubbleMachine || other.Object().Tag() != PlayerTag) return;
  Ref<PlaneHitTrigger> hit = other.Object().GetComponent<PlaneHitTrigger>();
  if (!hit || !hit->planeBehaviour) return;
  _bubbleMachine->Catch(this, hit->planeBehaviour);
}

void BubbleMachine::OnFirstFrame() {
  if (_planeBubble) _planeBubbleController = _planeBubble->GetComponent<PlaneBubbleController>();
}

void BubbleMachine::OnEnable() {
  // Switched off while it held the plane: ready at once.
  if (_isPlaneIn && !_planeBehaviour) Ready();
}

void BubbleMachine::OnDisable() {
  _ready.Kill();
  if (!_isPlaneIn || !_planeBehaviour) return;
  // A plane still being pulled through flies on, and so does one whose bubble goes with the
  // machine; a bubble that stays about carries it on until it bursts.
  Ref<PlaneBubbleController> bubble = Bubble();
  // The carry is over and the bubble is up, so the plane is left as it is; the burst still reaches
  // StartResetBubbleRing because the subscription is kept until OnDestroy.
  if (!_carry.IsActive() && bubble && bubble->Object().IsActive()) return;
  _carry.Kill();
  GiveBack();
  _planeBehaviour = nullptr;
}

void BubbleMachine::OnDestroy() {
  _carry.Kill();
  _ready.Kill();
  if (_planeBubbleController) _planeBubbleController->OnBubbleBurst.RemoveAllOf(this);
}

Ref<PlaneBubbleController> BubbleMachine::Bubble() {
  // With no bubble given, the search needs a held plane, so the result is null before the first
  // catch.
  if (!_planeBubbleController && _planeBehaviour) {
    _planeBubbleController =
        _planeBehaviour->Object().GetComponentInChildren<PlaneBubbleController>(Search::All);
  }
  return _planeBubbleController;
}

void BubbleMachine::SetTriggers(bool on) {
  if (_leftTrigger) _leftTrigger->Object().SetActive(on);
  if (_rightTrigger) _rightTrigger->Object().SetActive(on);
}

void BubbleMachine::Catch(Ref<BubbleMachineTrigger> trigger, Ref<PlaneBehaviour> plane) {
  if (_isPlaneIn || !plane) return;
  bool left = trigger == _leftTrigger;
  // A trigger that is neither entrance is turned away before any state changes.
  if (!left && trigger != _rightTrigger) return;
  _isPlaneIn = true;
  _planeBehaviour = plane;
  _planeModeController =
      plane->Object().GetComponentInChildren<PlaneManualModeController>(Search::All);
  // The tweens will set the body's position, so the plane's own speed and manual control are taken
  // away first.
  plane->SetVelocityTarget(0);
  if (_planeModeController) _planeModeController->SetEnabled(false);
  plane->SetMode(PlaneMode::Slave);
  SetTriggers(false);
  if (left) {
    Carry(_leftStart, _rightFinish, _moveRightTrigger, 1);
  } else {
    Carry(_rightStart, _leftFinish, _moveLeftTrigger, -1);
  }
}

// Takes 0.3 s to reach the start, then _inflationTime to cross; with the default of 1 the bubble
// is inflated 1.3 s after the catch.
void BubbleMachine::Carry(Ref<SceneObject> start, Ref<SceneObject> finish, std::string_view trigger,
                          float direction) {
  Ref<SceneObject> body = &_planeBehaviour->Object();
  _planeBehaviour->SetDirectionTarget({direction, 0, 0});
  float z = body->Position().z;
  // Points give x and y while the plane keeps its depth. Both are read as the sequence is built,
  // so a missing finish means the spot where the plane was caught.
  auto at = [z](const Ref<SceneObject>& point, const Ref<SceneObject>& body) {
    Vec3 p = point ? point->Position() : body->Position();
    return Vec3(p.x, p.y, z);
  };
  if (Ref<PlaneBubbleController> bubble = Bubble()) {
    // Avoids a second subscription when the same bubble serves a later catch.
    bubble->OnBubbleBurst.Remove(this, &BubbleMachine::StartResetBubbleRing);
    bubble->OnBubbleBurst.Add(this, &BubbleMachine::StartResetBubbleRing);
  }
  _carry.Kill();
  _carry = Tweens::Sequence()
               .Append(Tweens::Move(body, at(start, body), PullingPlaneTime).Ease(Ease::Linear))
               .AppendCall(this,
                           [this, trigger = std::string(trigger)] {
                             if (_animator) _animator->SetTrigger(trigger);
                           })
               .Append(Tweens::Move(body, at(finish, body), _inflationTime).Ease(Ease::OutSine))
               .AppendCall(this, [this, body, direction] {
                 Ref<PlaneBubbleController> bubble = Bubble();
                 if (bubble && bubble->CanInflate()) {
                   bubble->InflateBubble(body, direction);
                 } else {
                   // No bubble to carry it: the plane flies on from the far side.
                   StartResetBubbleRing();
                 }
               });
}

void BubbleMachine::GiveBack() {
  if (!_planeBehaviour) return;
  if (_planeBehaviour->Mode() != PlaneMode::Autopilot)
    _planeBehaviour->SetMode(PlaneMode::Autopilot);
  if (_planeModeController) _planeModeController->SetEnabled(true);
}

void BubbleMachine::StartResetBubbleRing() {
  // The subscription outlasts the catch, so a burst can arrive while no plane is in.
  if (!_isPlaneIn) return;
  GiveBack();
  _planeBehaviour = nullptr;
  _ready.Kill();
  // A disabled machine starts no timer; OnEnable finds _isPlaneIn set without a plane and calls
  // Ready itself.
  if (!IsActiveAndEnabled()) return;
  _ready =
      Tweens::Sequence().AppendInterval(ReadyAgainDelay).AppendCall(this, &BubbleMachine::Ready);
}

void BubbleMachine::Ready() {
  SetTriggers(true);
  _isPlaneIn = false;
  if (_animator) _animator->Rebind();
}

}  // namespace Planes::Bubbles
