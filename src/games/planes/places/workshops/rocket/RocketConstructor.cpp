/*
 * Builds a rocket part by part from trays of which one is offered at a time. The workshop's Init
 * raises the start and reset signals, and the rocket, the trays and the parts each listen and set
 * up their own share. Letting go of a part flips its in-rocket flag and moves it; once there, it
 * reports to MainRocket, which pushes or pops the slots open to the next part and steps the trays
 * forward or back. Slot 0 takes a single part and slots 1 and 2 a pair of wings. Colliders are off
 * from the start of a drag until the part has settled.
 */
#include "games/planes/places/workshops/rocket/RocketConstructor.h"

#include <cmath>
#include <numbers>

#include "engine/physics/touch/GestureTrigger.h"
#include "engine/tween/Tweens.h"
#include "games/planes/camera/PlaneCamera.h"
#include "kit/gamebase/SceneObjectEx.h"

namespace Planes::RocketConstructor {

namespace {

Vec3 AtZero(Vec2 point) { return {point.x, point.y, 0}; }

}  // namespace

// The workshop -------------------------------------------------------------------------------

Ref<RocketConstructorBehaviour> RocketConstructorBehaviour::Of(const Component& component) {
  if (auto own = component.Object().GetComponentInParent<RocketConstructorBehaviour>(Search::All))
    return own;
  return instance;
}

// Looks inside this workshop first, so that several workshops don't share the rocket made last.
Ref<MainRocket> RocketConstructorBehaviour::Rocket() const {
  if (auto own = Object().GetComponentInChildren<MainRocket>(Search::All)) return own;
  return MainRocket::instance;
}

Ref<SpawnController> RocketConstructorBehaviour::Spawn() const {
  if (auto own = Object().GetComponentInChildren<SpawnController>(Search::All)) return own;
  return SpawnController::instance;
}

void RocketConstructorBehaviour::OnFirstFrame() {
  if (body) body->SetActive(false);
}

void RocketConstructorBehaviour::Init() {
  if (!_gameStarted) {
    StartGame();
  } else {
    ResetGame();
  }
  // Flipped after the signals, so a listener that asks during the start signal still sees the game
  // as not started. Calls alternate: the first starts, the second resets, the third starts again.
  _gameStarted = !_gameStarted;
}

void RocketConstructorBehaviour::StartGame() {
  Log::Info("Game Started");
  rocketGameStarted();
  if (body) body->SetActive(true);
  if (PlaneCamera::instance) PlaneCamera::instance->SetTargetObject(body);
}

void RocketConstructorBehaviour::ResetGame() {
  Log::Info("Game Reset");
  rocketGameReset();
}

// The rocket ---------------------------------------------------------------------------------

void MainRocket::OnCreate() {
  instance = this;
  // The stack must never be empty, as its top is read without a check. This bottom entry stays:
  // SetTargetPositions pops only while more than one is left.
  _positionsStack.push(Slots{});
}

void MainRocket::OnFirstFrame() {
  if (Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this)) {
    workshop->rocketGameStarted.RemoveAllOf(this);
    workshop->rocketGameReset.RemoveAllOf(this);
    workshop->rocketGameStarted.Add(this, &MainRocket::GameStarted);
    workshop->rocketGameReset.Add(this, &MainRocket::ResetRocket);
  }
}

void MainRocket::OnDestroy() {
  _firstWingTween.Kill();
  _secondWingTween.Kill();
}

void MainRocket::GameStarted() {
  _mainRocketStartPosition = Vec2(Object().Position());
  // The new entry is a copy of the top with slot 0 moved to the jet's place. After a first start
  // the stack holds 2 entries, a placed jet makes it 3 and a base 4; wings and antenna add none.
  Slots start = _positionsStack.top();
  if (jetPosition) start[0] = Vec2(jetPosition->Position());
  _positionsStack.push(start);
}

// Called once the part has arrived, with its flag already flipped, so the same path serves putting
// on and taking off. Wings do nothing here because WingsMove does their work.
void MainRocket::AddPartToRocket(RocketParts& part) {
  _rocketPartsScript = &part;
  _partType = part.Type();
  bool in = part.InMainRocket();
  switch (_partType) {
    case PartType::Antenna:
      ShowParts(in);
      // Nothing is built on an antenna, so it brings no slots and only switches two colliders.
      SetColliderState(2, in);
      SetColliderState(3, in);
      return;
    case PartType::Base:
      SetColliderState(0, in);
      // A base goes on to do all that a jet does.
      [[fallthrough]];
    case PartType::Jet:
      SetTargetPositions(in);
      ShowParts(in);
      return;
    case PartType::Wing:
    case PartType::All:
      return;
  }
}

// Putting a part on opens its own slots, and taking it off uncovers those of the part below. This
// works only if parts come off in the reverse of the order they went on.
void MainRocket::SetTargetPositions(bool inRocket) {
  if (inRocket && _rocketPartsScript) {
    _positionsStack.push(_rocketPartsScript->GetTargetPositions());
  } else if (_positionsStack.size() > 1) {
    _positionsStack.pop();
  }
}

void MainRocket::ShowParts(bool inRocket) {
  if (Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this)) {
    if (Ref<SpawnController> spawn = workshop->Spawn()) spawn->ShowParts(inRocket);
  }
}

// True switches the collider off, and the index is moved by one: SetColliderState(2, true)
// disables the collider of GetChild's child 3. The meaning rests on the order of the rocket's
// children, so reordering them changes which collider is hit.
void MainRocket::SetColliderState(int whichChild, bool state) {
  SceneObject* child = GameBase::SceneObjectEx::GetChild(&Object(), whichChild + 1);
  if (!child) return;
  if (Ref<Collider> collider = child->GetComponent<Collider>()) collider->SetEnabled(!state);
}

// Putting on shrinks the dropped wing, moves it and a copy to slots 1 and 2 while both have no
// size, and grows them there. Taking off ignores which of the two was dragged: the copy is
// destroyed and the first wing always goes home.
void MainRocket::WingsMove(RocketParts& wing, bool inRocket) {
  Ref<SpawnController> spawn;
  if (auto workshop = RocketConstructorBehaviour::Of(*this)) spawn = workshop->Spawn();
  auto enableColliders = [spawn] {
    if (spawn) spawn->enableColliders();
  };
  if (inRocket) {
    firstWing = &wing.Object();
    secondWing = Instantiate(firstWing, {.parent = &Object()});
    // The copy stays unseen until it has been moved to its slot.
    secondWing->SetLocalScale(Vec3(0));
    // The copy is on the rocket too: dragged, it takes the pair off.
    if (auto copy = secondWing->GetComponent<RocketParts>()) copy->SetInMainRocket(true);
    _firstWingTween.Kill();
    _firstWingTween =
        Tweens::Scale(firstWing, 0, WingScaleTime).OnComplete(this, [this, enableColliders] {
          const Slots& slots = RocketTargetPositions();
          firstWing->SetPosition(AtZero(slots[1]));
          if (secondWing) {
            secondWing->SetPosition(AtZero(slots[2]));
            _secondWingTween = Tweens::Scale(secondWing, 1, WingScaleTime);
          }
          _firstWingTween = Tweens::Scale(firstWing, 1, WingScaleTime);
          ShowParts(true);
          // enableColliders gives each part its remembered state back, so it has to run before the
          // two calls below, which override it.
          enableColliders();
          SetColliderState(1, true);
          SetColliderState(3, false);
        });
    return;
  }
  _secondWingTween.Kill();
  if (secondWing) {
    // The callback holds its own reference, so it destroys this copy even if secondWing names
    // another by then.
    Ref<SceneObject> copy = secondWing;
    _secondWingTween = Tweens::Scale(copy, 0, WingScaleTime).OnComplete(this, [copy] {
      if (copy) copy->Destroy();
    });
  }
  if (!firstWing) return;
  _firstWingTween.Kill();
  _firstWingTween =
      Tweens::Scale(firstWing, 0, WingScaleTime).OnComplete(this, [this, enableColliders] {
        Ref<RocketParts> placed = firstWing->GetComponent<RocketParts>();
        if (placed) {
          // Only the dragged wing flipped its flag; if that was the copy, the first wing still
          // counts as on the rocket.
          placed->SetInMainRocket(false);
          firstWing->SetParent(placed->SpawnTransform());
          firstWing->SetPosition(AtZero(placed->OnSpawnPosition()));
        }
        _firstWingTween = Tweens::Scale(firstWing, 1, WingScaleTime);
        enableColliders();
        SetColliderState(1, false);
        ShowParts(false);
      });
}

// Leaves a single stack entry with slot 0 at the jet's place. The rocket moves back first, so that
// a jet position hanging under it is read where it belongs, and the top is copied before the stack
// is emptied. The placed parts go home by themselves on the same signal; only the copied wing,
// which has no tray, is destroyed here.
void MainRocket::ResetRocket() {
  _firstWingTween.Kill();
  _secondWingTween.Kill();
  Object().SetPosition(AtZero(_mainRocketStartPosition));
  Slots current = _positionsStack.top();
  while (!_positionsStack.empty()) _positionsStack.pop();
  if (jetPosition) current[0] = Vec2(jetPosition->Position());
  _positionsStack.push(current);
  if (secondWing) secondWing->Destroy();
  secondWing = nullptr;
}

// The trays ----------------------------------------------------------------------------------

void SpawnController::OnFirstFrame() {
  if (Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this)) {
    workshop->rocketGameStarted.RemoveAllOf(this);
    workshop->rocketGameReset.RemoveAllOf(this);
    workshop->rocketGameStarted.Add(this, &SpawnController::GameStarted);
    workshop->rocketGameReset.Add(this, &SpawnController::ResetSpawn);
    // Has to be set before the trays are hidden below, which uses it.
    _scaleDuration = workshop->ScaleSpeed();
  }
  ChangeArrayState(PartType::All, 0, _scaleDuration);
  // The trays share one set of positions, which works because they are offered in turn.
  for (auto* tray : {&jets, &bases, &wings, &antenns}) MoveArrayToPositions(*tray);
}

void SpawnController::OnDestroy() {
  for (auto* tray : {&jets, &bases, &wings, &antenns}) {
    for (Ref<SceneObject>& part : *tray) {
      // The scale tweens of SetArrayState are kept in no member, so they are ended through their
      // objects.
      if (part) Tweens::Kill(part);
    }
  }
}

const std::vector<Ref<SceneObject>>& SpawnController::Tray(PartType which) const {
  // Static, so that a reference to it stays valid after the return.
  static const std::vector<Ref<SceneObject>> none;
  switch (which) {
    case PartType::Jet:
      return jets;
    case PartType::Base:
      return bases;
    case PartType::Wing:
      return wings;
    case PartType::Antenna:
      return antenns;
    case PartType::All:
      return none;
  }
  return none;
}

void SpawnController::GameStarted() { SetArrayState(jets, 1, _scaleDuration); }

// The next start shows the jets, and the index has to agree with that.
void SpawnController::ResetSpawn() { _currentArrayIndex = 0; }

void SpawnController::ChangeArrayState(PartType which, float endScale, float duration) {
  switch (which) {
    case PartType::Jet:
      return SetArrayState(jets, endScale, duration);
    case PartType::Base:
      return SetArrayState(bases, endScale, duration);
    case PartType::Wing:
      return SetArrayState(wings, endScale, duration);
    case PartType::Antenna:
      return SetArrayState(antenns, endScale, duration);
    case PartType::All:
      for (auto* tray : {&jets, &bases, &wings, &antenns}) SetArrayState(*tray, endScale, duration);
      return;
  }
}

void SpawnController::SetArrayState(const std::vector<Ref<SceneObject>>& array, float endScale,
                                    float duration) {
  for (const Ref<SceneObject>& part : array) {
    if (!part) continue;
    // A part on the rocket still belongs to its tray's list; without this test, hiding the tray
    // would hide the placed part too. It relies on MoveParts changing the parent before the trays
    // step.
    if (mainRocket && (part == mainRocket || part->IsInside(*mainRocket))) continue;
    Tweens::Scale(part, endScale, duration);
    // Takes effect at once and doesn't wait for the tween: an end scale of 0 switches the part
    // off, 1 switches it on.
    part->SetActive(endScale >= 0.1f);
  }
}

void SpawnController::MoveArrayToPositions(const std::vector<Ref<SceneObject>>& array) {
  // Paired by index; parts beyond the last position stay where they are.
  for (size_t i = 0; i < array.size() && i < positions.size(); ++i) {
    if (array[i] && positions[i]) array[i]->SetPosition(positions[i]->Position());
  }
}

// The index is cast to PartType, so the trays follow the numeric order of that enum. Placing a
// part at index 3 gives 4, which is outside 0 to 3, so no further tray is shown; taking it off
// again gives 3 and brings that tray back.
void SpawnController::ShowParts(bool movedToRocket) {
  ChangeArrayState(static_cast<PartType>(_currentArrayIndex), 0, _scaleDuration);
  _currentArrayIndex += movedToRocket ? 1 : -1;
  if (_currentArrayIndex >= 0 && _currentArrayIndex <= 3) {
    ChangeArrayState(static_cast<PartType>(_currentArrayIndex), 1, _scaleDuration);
  }
}

// The outlines of the slots ------------------------------------------------------------------

void RocketSlotGhosts::Hide() {
  for (const Ref<SpriteRenderer>& ghost : _ghosts) {
    if (ghost && ghost->Object().IsActiveSelf()) ghost->Object().SetActive(false);
  }
}

// Works everything out anew each frame from the tray index and the top slots, so no signal is
// needed when a part goes on or off.
void RocketSlotGhosts::OnFrame() {
  Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this);
  Ref<MainRocket> rocket = workshop ? workshop->Rocket() : Ref<MainRocket>();
  Ref<SpawnController> spawn = workshop ? workshop->Spawn() : Ref<SpawnController>();
  const int index = spawn ? spawn->CurrentArrayIndex() : -1;
  if (!workshop || !workshop->GameStarted() || !rocket || index < 0 || index > 3) return Hide();
  const auto which = static_cast<PartType>(index);
  const std::vector<Ref<SceneObject>>& tray = spawn->Tray(which);
  Ref<SpriteRenderer> look;
  // The first part of the tray that has a sprite lends its look to the outline.
  for (const Ref<SceneObject>& part : tray) {
    if (part && (look = part->GetComponent<SpriteRenderer>())) break;
  }
  if (!look) return Hide();

  const Slots& slots = rocket->RocketTargetPositions();
  const bool pair = which == PartType::Wing;
  // Runs from 0 to 1 and back once per PulseSeconds: a quarter of the way through, the sine is 1
  // and the alpha is _maxAlpha; at three quarters it is -1 and the alpha is _minAlpha.
  const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(Time::Now()) * 2 *
                                            std::numbers::pi_v<float> / PulseSeconds);
  for (size_t i = 0; i < _ghosts.size(); ++i) {
    const Ref<SpriteRenderer>& ghost = _ghosts[i];
    if (!ghost) continue;
    const bool shown = i == 0 || (pair && i == 1);
    if (ghost->Object().IsActiveSelf() != shown) ghost->Object().SetActive(shown);
    if (!shown) continue;
    // For wings, outline 0 goes to slot 1 and outline 1 to slot 2; any other part uses slot 0
    // alone.
    const Vec2 at = pair ? slots[i + 1] : slots[0];
    ghost->Object().SetPosition({at.x, at.y, 0});
    if (ghost->GetSprite() != look->GetSprite()) ghost->SetSprite(look->GetSprite());
    if (ghost->Size() != look->Size()) ghost->SetSize(look->Size());
    ghost->SetAlpha(_minAlpha + (_maxAlpha - _minAlpha) * wave);
  }
}

// A part -------------------------------------------------------------------------------------

void RocketParts::OnFirstFrame() {
  _col = GetComponent<Collider>();
  spawnTransform = Object().Parent();
  // Drops earlier subscriptions, so that no signal calls this part twice.
  Unlisten();
  if (Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this)) {
    workshop->rocketGameStarted.Add(this, &RocketParts::GameStarted);
    workshop->rocketGameReset.Add(this, &RocketParts::ResetPositions);
    _moveSpeed = workshop->MoveSpeed();
    _scaleSpeed = workshop->ScaleSpeed();
    if (Ref<SpawnController> spawn = workshop->Spawn()) {
      spawn->disableColliders.Add(this, &RocketParts::DisableCollider);
      spawn->enableColliders.Add(this, &RocketParts::ReturnCollidersState);
    }
  }
  if (Ref<GestureDrag> drag = GetComponent<GestureDrag>()) {
    drag->DragStarted.RemoveAllOf(this);
    drag->DragEnded.RemoveAllOf(this);
    drag->DragStarted.Add(this, &RocketParts::DragStart);
    drag->DragEnded.Add(this, &RocketParts::MoveParts);
  }
}

void RocketParts::Unlisten() {
  if (Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this)) {
    workshop->rocketGameStarted.RemoveAllOf(this);
    workshop->rocketGameReset.RemoveAllOf(this);
    if (Ref<SpawnController> spawn = workshop->Spawn()) {
      spawn->disableColliders.RemoveAllOf(this);
      spawn->enableColliders.RemoveAllOf(this);
    }
  }
}

void RocketParts::OnDestroy() {
  // The completions of these tweens use this part, so they must not outlive it.
  _move.Kill();
  _scale.Kill();
}

// Reads world positions, so the part must already stand on the rocket; during the move they would
// be off. An empty target keeps its former value. The result refers to a member that the next call
// overwrites.
const Slots& RocketParts::GetTargetPositions() {
  for (size_t i = 0; i < targetTransforms.size() && i < PartTargetPositions.size(); ++i) {
    if (targetTransforms[i]) PartTargetPositions[i] = Vec2(targetTransforms[i]->Position());
  }
  return PartTargetPositions;
}

// Home is recorded at each start, after the first frame has laid the parts out on the tray
// positions.
void RocketParts::GameStarted() { onSpawnPosition = Vec2(Object().Position()); }

void RocketParts::DragStart() {
  if (Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this)) {
    if (Ref<SpawnController> spawn = workshop->Spawn()) spawn->disableColliders();
  }
}

void RocketParts::DisableCollider() {
  if (!_col) return;
  // Remembers the state, so that a part locked under others stays locked after the drag. Each call
  // needs a ReturnCollidersState before the next, or the second would remember the collider as
  // off.
  _colState = _col->IsEnabled();
  _col->SetEnabled(false);
}

void RocketParts::ReturnCollidersState() {
  if (_col) _col->SetEnabled(_colState);
}

// Where the part is dropped doesn't matter: each finished drag takes it to the other side, from
// tray to rocket or back.
void RocketParts::MoveParts() {
  Ref<RocketConstructorBehaviour> workshop = RocketConstructorBehaviour::Of(*this);
  Ref<MainRocket> rocket = workshop ? workshop->Rocket() : MainRocket::instance;
  if (!rocket) return;
  _inMainRocket = !_inMainRocket;
  // The parent changes before the move, so that the trays, when they step, already see on which
  // side the part is.
  Object().SetParent(_inMainRocket ? Ref<SceneObject>(&rocket->Object()) : spawnTransform);
  if (partType == PartType::Wing) return rocket->WingsMove(*this, _inMainRocket);
  Vec2 to = _inMainRocket ? rocket->RocketTargetPositions()[0] : onSpawnPosition;
  _move.Kill();
  _move =
      Tweens::Move(&Object(), AtZero(to), _moveSpeed).OnComplete(this, [this, workshop, rocket] {
        if (workshop) {
          // Comes before AddPartToRocket, whose own collider changes would otherwise be
          // overwritten by the remembered states.
          if (Ref<SpawnController> spawn = workshop->Spawn()) spawn->enableColliders();
        }
        if (rocket) rocket->AddPartToRocket(*this);
      });
}

// With its collider off, the part can't be grabbed while it shrinks. It goes home only at size 0,
// so the jump isn't seen, and stays inactive until its tray is shown. Switching the collider on at
// the end also undoes a lock from parts that were built on top.
void RocketParts::ResetPositions() {
  if (_col) _col->SetEnabled(false);
  _move.Kill();
  _scale.Kill();
  _scale = Tweens::Scale(&Object(), 0, _scaleSpeed).OnComplete(this, [this] {
    Object().SetPosition(AtZero(onSpawnPosition));
    Object().SetParent(spawnTransform);
    _inMainRocket = false;
    if (_col) _col->SetEnabled(true);
    Object().SetActive(false);
  });
}

}  // namespace Planes::RocketConstructor
