/*
 * Runs a bridge-building workshop in which a crane's hooks lower parts, and parts dragged to their
 * places complete the bridge. The crane hands waiting parts to free hooks; a hook goes up, takes
 * its part and comes down with it. A part is a state machine fed by drag and trigger events, and
 * its last step calls back into CraneController::Accept. That call hands out the remaining parts
 * or, when none remain, rolls in the next bridge. Crane, hook and part are tied together by the
 * part's hookIndex and the hook's _hingedPart, which have to agree before a hook lets go.
 */
#include "games/planes/places/workshops/bridge/BridgeConstruction.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace Planes::BridgeConstruction {

// The crane ----------------------------------------------------------------------------------

Ref<CraneController> CraneController::Of(const Component& component) {
  // A crane among the part's or bridge's own ancestors wins over the shared instance.
  if (auto own = component.Object().GetComponentInParent<CraneController>(Search::All)) return own;
  return instance;
}

Ref<SceneObject> CraneController::LevelBounds() const {
  return _currentBridge ? _currentBridge->LevelBounds() : nullptr;
}

void CraneController::Init() {
  Log::Info("Init");
  for (Ref<HookController>& hook : _hooks) {
    if (hook) hook->ResetMidPoint();
  }
  // Must precede the first bridge: a hook passes its index on to the part it takes, and Unhinge
  // finds the hook by that index.
  IndexHooks();
  ScrollNewBridge(false);
}

void CraneController::IndexHooks() {
  for (size_t i = 0; i < _hooks.size(); ++i) {
    if (_hooks[i]) _hooks[i]->hookIndex = int(i);
  }
}

void CraneController::ResetHooks(bool initReset) {
  for (Ref<HookController>& hook : _hooks) {
    if (!hook) continue;
    // The initial reset just puts the hooks at the top at once; the other one makes them drop
    // their parts and travel up.
    if (initReset) {
      hook->ResetMidPoint();
    } else {
      hook->Reset();
    }
  }
}

void CraneController::ScrollNewBridge(bool scrollIn) {
  // The index names the bridge to come, so after the last of three bridges it is 3 and wraps to 0
  // here.
  if (_currentBridgeIndex >= int(_bridges.size())) _currentBridgeIndex = 0;
  if (_bridges.empty()) return;
  Ref<SceneObject> next = _bridges[_currentBridgeIndex];
  // Advanced before the check for an empty slot, so the next call moves on instead of meeting the
  // same slot again.
  _currentBridgeIndex += 1;
  if (!next) return;
  Ref<Bridge> bridge = next->GetComponent<Bridge>();
  if (_currentBridge && _currentBridge != bridge) {
    _currentBridge->ScrollOut(ScrollTime);
  } else if (_currentBridge) {
    // The bridge to come is the one here (one bridge in the list, or the first after a reset):
    // rolling it away would switch it off under the child, so it starts again where it stands.
    _currentBridge->ResetParts();
    scrollIn = false;
  }
  // Needed because ResetBridge switches a bridge off once it has rolled away.
  next->SetActive(true);
  _currentBridge = bridge;
  if (!_currentBridge) return;
  if (scrollIn) {
    // The hooks get their parts when the roll ends, since ScrollIn calls StartBridge on
    // completion.
    _currentBridge->ScrollIn(ScrollTime);
  } else {
    StartBridge();
  }
}

void CraneController::StartBridge() {
  // Hooks must let go of their old parts first, because Hinge passes over a hook that still has
  // one.
  ResetHooks(false);
  SetBridgeParts();
  // Offers each part in list order. With five parts and two hooks the first two are taken and the
  // other three wait for a later Accept.
  for (Ref<BridgePart> part : std::vector(_bridgeParts)) {
    if (part) Hinge(*part);
  }
}

void CraneController::SetBridgeParts() {
  // The crane's own working list: it shrinks with each accepted part, and once empty it means that
  // the bridge is finished.
  _bridgeParts = _currentBridge ? _currentBridge->BridgeParts() : std::vector<Ref<BridgePart>>{};
}

void CraneController::Hinge(BridgePart& part) {
  if (part.IsHinged()) return;
  for (const Ref<HookController>& hook : _hooks) {
    // A part that a hook still lifts is that hook's already.
    if (hook && hook->HingedPart() == &part) return;
  }
  // The first free hook takes the part. If none is free nothing changes, and the part stays in the
  // list to be offered again.
  for (const Ref<HookController>& hook : _hooks) {
    if (!hook || hook->IsPartHinged()) continue;
    _currentState = CraneState::Hinging;
    hook->Hinge(part);
    return;
  }
}

void CraneController::Unhinge(BridgePart& part) {
  if (part.hookIndex < 0 || part.hookIndex >= int(_hooks.size())) return;
  Ref<HookController> hook = _hooks[part.hookIndex];
  // The index alone is not enough: a part keeps it after its hook has let go, and that hook may be
  // lifting another part by now.
  if (hook && hook->HingedPart() == &part) hook->Unhinge();
}

void CraneController::Remove(BridgePart& part) { std::erase(_bridgeParts, Ref<BridgePart>(&part)); }

void CraneController::Accept(BridgePart& part) {
  // Taken off the list first, so that the loop below does not hand the finished part to a hook
  // again.
  Remove(part);
  for (Ref<BridgePart> remaining : std::vector(_bridgeParts)) {
    if (remaining) Hinge(*remaining);
  }
  // Comes before the next bridge starts. If that is this same bridge, ScrollNewBridge resets its
  // places, and passing on support afterwards would undo part of that reset.
  part.OnAccept();
  if (_bridgeParts.empty()) ScrollNewBridge(true);
  // Set last, because Hinge puts the crane into Hinging along the way.
  _currentState = CraneState::Idle;
}

void CraneController::ResetCrane() {
  Log::Info("Reset");
  ResetHooks(false);
  _currentBridgeIndex = 0;
  _currentState = CraneState::Idle;
  _bridgeParts.clear();
  // Whatever bridge was under way goes; the first one is back where it starts, built anew.
  for (size_t i = 0; i < _bridges.size(); ++i) {
    if (!_bridges[i]) continue;
    Ref<Bridge> bridge = _bridges[i]->GetComponent<Bridge>();
    if (i == 0) {
      _bridges[i]->SetActive(true);
      if (bridge) bridge->ResetParts();
    } else if (_bridges[i]->IsActiveSelf() && bridge) {
      bridge->ResetBridge();
    }
  }
  // The index is 0 too, so the next ScrollNewBridge meets this same bridge and starts it where it
  // stands. Until then no part is given to a hook.
  _currentBridge = _bridges.empty() || !_bridges[0] ? nullptr : _bridges[0]->GetComponent<Bridge>();
  if (_currentBridge) _currentBridge->Object().SetLocalPosition(Vec3(0));
}

// A bridge -----------------------------------------------------------------------------------

void Bridge::ScrollIn(float duration) {
  _scroll.Kill();
  Ref<CraneController> crane = CraneController::Of(*this);
  // Local x 0 is where a bridge is worked on; the roll starts from wherever the bridge stands now.
  _scroll = Tweens::LocalMoveX(&Object(), 0, duration).OnComplete(this, [crane] {
    if (crane) crane->StartBridge();
  });
}

void Bridge::ScrollOut(float duration) {
  _scroll.Kill();
  // Leaves on the side opposite to its entrance. With an offset of 20 it rolls from 0 to -20, then
  // ResetBridge puts it at 20, ready to roll in again.
  _scroll = Tweens::LocalMoveX(&Object(), -_scrollXOffset, duration)
                .OnComplete(this, &Bridge::ResetBridge);
}

void Bridge::ResetParts() {
  for (const Ref<BridgePart>& part : _bridgeParts) {
    if (!part) continue;
    // The Reset state switches dragging off and ResetPart switches it on again, so this order
    // leaves the part draggable. Reset also stops a running glide before the part is moved.
    part->SetState(BridgePart::PartState::Reset);
    part->ResetPart();
    part->Object().SetLocalPosition(Vec3(0));
    part->Object().SetLocalRotation({1, 0, 0, 0});
    if (Ref<BridgePartPlace> place = part->PartTargetPlace()) place->RestoreSupport();
  }
}

void Bridge::ResetBridge() {
  // A crane reset can come in the middle of a roll, and the running tween would go on moving the
  // bridge.
  _scroll.Kill();
  ResetParts();
  Object().SetLocalPosition({_scrollXOffset, 0, 0});
  Object().SetActive(false);
}

// A part -------------------------------------------------------------------------------------

void BridgePart::OnCreate() {
  _drag = GetComponent<GestureDrag>();
  partRigidbody = GetComponent<Body>();
  if (!_posConstraint) _posConstraint = GetComponent<PositionConstraint>();
  if (!_rotConstraint) _rotConstraint = GetComponent<RotationConstraint>();
  if (_drag) {
    // Cleared before adding, so that creating twice does not run the handlers twice.
    _drag->DragStarted.RemoveAllOf(this);
    _drag->DragEnded.RemoveAllOf(this);
    _drag->DragStarted.Add(this, &BridgePart::OnDragStart);
    _drag->DragEnded.Add(this, &BridgePart::OnDragEnd);
  }
  SetState(PartState::Reset);
}

void BridgePart::OnDestroy() {
  _alignSequence.Kill();
  if (_drag) {
    _drag->DragStarted.RemoveAllOf(this);
    _drag->DragEnded.RemoveAllOf(this);
  }
}

void BridgePart::SetKinematic(bool kinematic) {
  if (!partRigidbody) return;
  // Speed is cleared in both directions of the change, so a released part falls from rest and a
  // caught one does not drift.
  partRigidbody->SetVelocity(Vec2(0));
  partRigidbody->SetAngularVelocity(0);
  partRigidbody->SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void BridgePart::SetDrag(bool on) {
  if (_drag) _drag->SetEnabled(on);
}

void BridgePart::SetConstraints(bool on) {
  // Switching on adds one source and switching off removes the first one, so the two have to
  // alternate. Switching off with no source left merely disables the constraints.
  if (on) {
    Log::Info("{} constraint enabled", Object().Name());
    _constraintSource = {_partHingePlace, 1};
    for (Constraint* constraint :
         std::initializer_list<Constraint*>{_rotConstraint.Get(), _posConstraint.Get()}) {
      if (!constraint) continue;
      constraint->Sources().push_back(_constraintSource);
      constraint->SetEnabled(true);
    }
    return;
  }
  // Read before the loop, which empties the position constraint first; asked inside, the answer
  // would be no by the time the rotation constraint's turn comes.
  bool hasSource = _posConstraint && !_posConstraint->Sources().empty();
  for (Constraint* constraint :
       std::initializer_list<Constraint*>{_posConstraint.Get(), _rotConstraint.Get()}) {
    if (!constraint) continue;
    if (hasSource && !constraint->Sources().empty()) {
      constraint->Sources().erase(constraint->Sources().begin());
    }
    constraint->SetEnabled(false);
  }
}

void BridgePart::SetState(PartState state) {
  // Stored before the actions, because they can nest: Accepted may lead through the crane to a
  // bridge reset that puts this part into Reset, and storing afterwards would overwrite that.
  _currentState = state;
  switch (state) {
    case PartState::Unhinged:
      // Lets go of the hook but stays kinematic, so the part hangs where it is until another state
      // moves it.
      SetConstraints(false);
      return;
    case PartState::Hinged:
      SetDrag(true);
      if (_rope) _rope->SetActive(true);
      SetKinematic(true);
      // Uses the hinge place that OnHingeStart stored, so that call must come before this state.
      SetConstraints(true);
      return;
    case PartState::Falling:
      SetKinematic(false);
      return;
    case PartState::Drag:
      if (_rope) _rope->SetActive(false);
      SetKinematic(true);
      SetConstraints(false);
      return;
    case PartState::Accepting:
      SetKinematic(true);
      SetDrag(false);
      if (auto crane = CraneController::Of(*this)) crane->BeginAcception();
      SetConstraints(false);
      return;
    case PartState::Accepted:
      if (auto crane = CraneController::Of(*this)) crane->Accept(*this);
      return;
    case PartState::Reset:
      // A part put back stops gliding into its place: it is not in, and holds nothing up.
      _alignSequence.Kill();
      _accepted = false;
      if (_rope) _rope->SetActive(false);
      SetConstraints(false);
      SetDrag(false);
      SetKinematic(true);
      return;
  }
}

void BridgePart::OnDragStart() {
  // Asked before the state changes to Drag. Letting go frees the hook for another part.
  if (IsHinged()) {
    if (auto crane = CraneController::Of(*this)) crane->Unhinge(*this);
  }
  SetState(PartState::Drag);
}

void BridgePart::OnDragEnd() {
  // Released away from its place, or at a place that had no support when the part entered it, the
  // part drops.
  if (!_accepted) return SetState(PartState::Falling);
  Ref<CraneController> crane = CraneController::Of(*this);
  if (crane && crane->IsAccepting()) return;
  AcceptOnAlign();
}

void BridgePart::AcceptOnAlign() {
  if (!_partTargetPlace) return;
  SetDrag(false);
  SetKinematic(true);
  _alignSequence.Kill();
  Vec3 at = _partTargetPlace->Object().Position();
  // Takes x and y from the place but keeps the part's own depth: a part at z -1 bound for (4, 2,
  // 0) glides to (4, 2, -1).
  _alignPosTween = Tweens::Move(&Object(), {at.x, at.y, Object().Position().z}, _alignDuration);
  _alignRotTween = Tweens::Rotate(&Object(), Vec3(0), _alignDuration);
  // Entered before the glide begins, so the crane hears of the acceptance now, while Accepted
  // follows when the glide ends. A Reset in between kills the sequence, and Accepted does not
  // come.
  SetState(PartState::Accepting);
  _alignSequence =
      Tweens::Sequence().Append(_alignPosTween).Join(_alignRotTween).AppendCall(this, [this] {
        SetState(PartState::Accepted);
      });
}

void BridgePart::OnTriggerEnter(Collider& other) {
  Ref<CraneController> crane = CraneController::Of(*this);
  Ref<SceneObject> bounds = crane ? crane->LevelBounds() : nullptr;
  // A part that reaches the bounds of the current bridge goes back to the crane. If no hook is
  // free, it waits in Reset with dragging off.
  if (bounds && &other.Object() == bounds.Get()) {
    SetState(PartState::Reset);
    if (crane) crane->Hinge(*this);
    return;
  }
  Ref<BridgePartPlace> place = other.Object().GetComponent<BridgePartPlace>();
  // Another part's place does not count, and support is checked at the moment of entry.
  if (place && place == _partTargetPlace && place->hasSupport) _accepted = true;
}

void BridgePart::OnTriggerExit(Collider& other) {
  Ref<BridgePartPlace> place = other.Object().GetComponent<BridgePartPlace>();
  if (place && place == _partTargetPlace) _accepted = false;
}

void BridgePart::Respawn(Vec3 position) {
  // Made kinematic first, so that neither gravity nor leftover speed carries it off the new
  // position.
  SetKinematic(true);
  Object().SetRotation({1, 0, 0, 0});
  Object().SetPosition(position);
}

void BridgePart::ResetPart() { SetDrag(true); }

void BridgePart::OnHingeStart(Ref<SceneObject> place, int index) {
  _partHingePlace = place;
  hookIndex = index;
}

void BridgePart::OnAccept() {
  _accepted = false;
  if (_partTargetPlace) _partTargetPlace->OnAccept();
}

// A place ------------------------------------------------------------------------------------

void BridgePartPlace::OnAccept() {
  // Support spreads one step at a time: a place that is not held up passes nothing on.
  if (!hasSupport) return;
  for (Ref<BridgePartPlace>& dependent : _dependents) {
    // One supported neighbour is enough: a place listed by two others gains support when the first
    // of them is filled.
    if (dependent) dependent->hasSupport = true;
  }
}

// A hook -------------------------------------------------------------------------------------

void HookController::KillTweens() {
  _descensionSequence.Kill();
  _descensionTween.Kill();
  _shakeTween.Kill();
  _ascensionTween.Kill();
}

void HookController::ResetMidPoint() {
  // Jumps to the top without a tween and leaves the hook's state as it was.
  if (!_midPoint) return;
  Vec3 at = _midPoint->LocalPosition();
  _midPoint->SetLocalPosition({at.x, _maxYOffset, at.z});
  if (Ref<Body> body = _midPoint->GetComponent<Body>()) {
    body->SetVelocity(Vec2(0));
    body->SetAngularVelocity(0);
  }
}

void HookController::Hinge(BridgePart& part) {
  _hingedPart = &part;
  // Gives the part its hinge place before the Hinged state below attaches it there.
  part.OnHingeStart(_partHingePlace, hookIndex);
  if (_currentState == HookState::Ascended) {
    part.SetState(BridgePart::PartState::Hinged);
    Descend();
  } else {
    // A hook that is not at the top goes up empty first; the completion of Ascend then attaches
    // the part kept in _hingedPart.
    Ascend();
  }
}

void HookController::Ascend() {
  KillTweens();
  _currentState = HookState::Ascending;
  if (!_midPoint) return;
  _ascensionTween = Tweens::LocalMoveY(_midPoint, _maxYOffset, _ascendDuration)
                        .Ease(Ease::Linear)
                        .InPhysicsSteps()
                        .OnComplete(this, [this] {
                          _currentState = HookState::Ascended;
                          // Nothing to lift: the hook waits at the top, and a later Hinge can
                          // attach its part at once.
                          if (!_hingedPart) return;
                          _hingedPart->SetState(BridgePart::PartState::Hinged);
                          Descend();
                        });
}

void HookController::Descend() {
  KillTweens();
  _currentState = HookState::Descending;
  if (!_midPoint) return;
  // A quicker descent shakes harder: a force of 1 gives 2 over half a second and 0.5 over two
  // seconds. A duration of 0 gives no shake instead of a division by zero.
  float along = _descendDuration > 0 ? _ropeShakeForce / _descendDuration : 0;
  _descensionTween = Tweens::LocalMoveY(_midPoint, _minYOffset, _descendDuration)
                         .Ease(Ease::Linear)
                         .InPhysicsSteps();
  _shakeTween =
      Tweens::Shake(_midPoint, _shakeDuration,
                    {.strength = {along, 0, 0}, .vibrato = 10, .randomness = 90, .fadeOut = true})
          .Ease(Ease::Linear)
          .InPhysicsSteps();
  // The shake follows the descent, and the hook counts as Descended once both are over.
  _descensionSequence =
      Tweens::Sequence().Append(_descensionTween).Append(_shakeTween).AppendCall(this, [this] {
        _currentState = HookState::Descended;
      });
}

void HookController::Unhinge() {
  // Unlike Reset, this leaves the hook at its present height, so its next part has to wait for the
  // way up.
  if (_hingedPart) _hingedPart->SetState(BridgePart::PartState::Unhinged);
  _hingedPart = nullptr;
}

void HookController::Reset() {
  if (_hingedPart) _hingedPart->SetState(BridgePart::PartState::Unhinged);
  _hingedPart = nullptr;
  // Starts after the part is forgotten, or arriving at the top would attach it again.
  Ascend();
}

// Colours ------------------------------------------------------------------------------------

void ColoredPart::SetPrimaryColor(Color color) {
  _primaryColor = color;
  UpdateColor();
}

void ColoredPart::SetSecondaryColor(Color color) {
  _secondaryColor = color;
  UpdateColor();
}

void ColoredPart::UpdateColor() {
  for (Ref<SpriteRenderer>& sprite : _primarySprites) {
    if (sprite) sprite->SetColor(_primaryColor);
  }
  for (Ref<SpriteRenderer>& sprite : _secondarySprites) {
    if (sprite) sprite->SetColor(_secondaryColor);
  }
}

void ColorObjects::Apply() {
  _secondaryColors.resize(_primaryColors.size());
  for (size_t i = 0; i < _primaryColors.size(); ++i) {
    Color changed =
        _addMode ? _primaryColors[i] + _constantChange : _primaryColors[i] - _constantChange;
    // Alpha is forced to 1, so the shift changes the colour but not the opacity.
    _secondaryColors[i] = changed.WithAlpha(1);
  }
  // Stops at the shorter list: with three parts and two colours the third part keeps what it has.
  for (size_t i = 0; i < _coloredParts.size() && i < _primaryColors.size(); ++i) {
    if (!_coloredParts[i]) continue;
    _coloredParts[i]->SetPrimaryColor(_primaryColors[i]);
    _coloredParts[i]->SetSecondaryColor(_secondaryColors[i]);
  }
}

std::vector<IPackStep::Change> ColorObjects::Prepare() {
  // Applied first; the list then names what was written, down to the sprites that the parts
  // repainted.
  Apply();
  std::vector<Change> changes{{this, {"secondaryColors"}}};
  for (Ref<ColoredPart>& part : _coloredParts) {
    if (!part) continue;
    changes.push_back({part, {"primaryColor", "secondaryColor"}});
    for (bool primary : {true, false}) {
      for (const Ref<SpriteRenderer>& sprite : part->Sprites(primary)) {
        if (sprite) changes.push_back({sprite, {"color"}});
      }
    }
  }
  return changes;
}

// The layout of a bridge's parts ---------------------------------------------------------------

std::vector<IPackStep::Change> ConfigMode::Prepare() {
  Init();
  return {{this, {"inited"}}};
}

void ConfigMode::OnFirstFrame() {
  _configMode = false;
  if (!_bridgePartsTransform) return;
  for (Ref<BridgePart>& part : _children) {
    // Parts already under the common parent keep their position; the others move there and go to
    // its origin.
    if (!part || part->Object().Parent() == _bridgePartsTransform) continue;
    part->Object().SetParent(_bridgePartsTransform);
    part->Object().SetLocalPosition(Vec3(0));
  }
}

}  // namespace Planes::BridgeConstruction
