/*
 * Moves the boat, measures the islands and ends the voyage. Touch handlers only record the finger
 * and the drag state; OnPhysicsStep alone turns these into velocity. The finish line ignores a
 * dragged boat, moors a free one, and then runs the camera, the photo and the return to the
 * selection scene in turn.
 */
#include "games/vehicles/standin/StandInTrack.h"

#include "engine/render/Renderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/photo/Photograph.h"
#include "games/vehicles/standin/StandInVehicle.h"
#include "games/vehicles/track/LinkPosition.h"

namespace Vehicles {

// --- StandInSailor ---

void StandInSailor::OnCreate() {
  _body = GetComponent<Body>();
  // The child sails the boat that it chose and painted, as wide as the one in the scene.
  Ref<StandInVehicleData> data = StandInVehicleData::instance;
  Ref<VehicleView> view = data ? data->CurrentView() : Ref<VehicleView>();
  Ref<SpriteRenderer> chosen = view ? view->BodySprite() : Ref<SpriteRenderer>();
  Ref<SpriteRenderer> hull = GetComponent<SpriteRenderer>();
  // The width check also guards the division below.
  if (!chosen || !hull || !chosen->GetSprite() || chosen->Size().x <= 0) return;
  // Scales both sides by one factor, so the picture keeps its proportions: a chosen sprite of 4 by
  // 2 on a hull 6 wide becomes 6 by 3.
  Vec2 size = chosen->Size() * (hull->Size().x / chosen->Size().x);
  hull->SetSprite(chosen->GetSprite());
  hull->SetSize(size);
}

void StandInSailor::OnEnable() { Seam<ISailedVehicle>::Fill(*this, *this); }

void StandInSailor::OnDisable() { Seam<ISailedVehicle>::Empty(*this); }

void StandInSailor::OnPhysicsStep() {
  if (!_body) return;
  // Its keel rights it: held by a finger, or heeled over far, it turns back upright.
  float heel = std::remainder(_body->Rotation(), 360.f);
  // The remainder puts the heel between -180 and 180, so a rotation of 350 counts as -10 and turns
  // back the short way. A free boat within 20 either way is left to rock.
  if (_dragged || std::abs(heel) > MaxHeel) _body->SetAngularVelocity(-heel * RightingPerSecond);
  Vec2 velocity = _body->Velocity();
  if (_dragged) {
    // Towards the finger, where it took hold, but never faster than a boat may sail.
    Vec2 towards = (_finger + _grip - Vec2(Object().Position())) * DragResponse;
    // A finger 2 units off asks for a speed of 12, which is cut to 7. Normalizing only past the
    // limit also keeps a zero vector out of it.
    if (glm::length(towards) > _dragSpeed) towards = glm::normalize(towards) * _dragSpeed;
    _body->SetVelocity(towards);
    // Remembered so that, once let go, the boat eases from this speed to its cruise instead of
    // jumping.
    _speed = towards.x;
    return;
  }
  // The sea's drag never holds it back: it keeps its speed, and only floats and rocks.
  float goal = _sailing && !_moored ? _cruiseSpeed : 0;
  float change = _pickUp * Time::PhysicsStepSeconds;
  // Moves towards the goal without passing it. With a pick-up of 2 and a step of 0.02 s, the speed
  // changes by at most 0.04 each step.
  _speed = goal > _speed ? std::min(goal, _speed + change) : std::max(goal, _speed - change);
  velocity.x = _speed;
  _body->SetVelocity(velocity);
}

Vec2 StandInSailor::WorldPoint(Vec3 screen) const {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return Vec2(Object().Position());
  return Vec2(camera->ScreenToPlane(Vec2(screen), Object().Position().z));
}

void StandInSailor::OnTouchBegan(Vec3 position, int fingerId) {
  if (_moored || _dragged) return;
  _dragged = true;
  _fingerId = fingerId;
  _draggedSince = Time::Now();
  // The offset from finger to boat keeps the boat from leaping to the finger: at x 10 and touched
  // at 11 the grip is -1, so a finger at 13 draws it to 12.
  _grip = Vec2(Object().Position()) - WorldPoint(position);
  _finger = WorldPoint(position);
}

void StandInSailor::OnTouchMoved(Vec3 position, int fingerId) {
  if (_dragged && fingerId == _fingerId) _finger = WorldPoint(position);
}

void StandInSailor::OnTouchEnded(Vec3 position, int fingerId) {
  if (!_dragged || fingerId != _fingerId) return;
  _dragged = false;
  _fingerId = -1;
  // Let go inside a trigger, it counts as having just come in.
  _canReenter = true;
  // A touch shorter than the click delay makes no splash.
  if (_splash &&
      Time::Now() - _draggedSince >= Reusable::Touchable::TouchSystem::Fingered::ClickDelayMax)
    _splash->Play();
}

void StandInSailor::OnClick() {
  if (_horn) _horn->Play();
  Tweens::PunchScale(&Object(), Vec3(0.12f, 0.12f, 0), 0.35f, 6);
}

void StandInSailor::Moor() {
  _moored = true;
  // Ends the drag with the boat's own finger id, which OnTouchEnded requires; otherwise the drag
  // would go on steering the moored boat.
  if (_dragged) OnTouchEnded({}, _fingerId);
}

// --- StandInIslandLayout ---

void StandInIslandLayout::OnEnable() { Seam<IIslandLayout>::Fill(*this, *this); }

void StandInIslandLayout::OnDisable() { Seam<IIslandLayout>::Empty(*this); }

void StandInIslandLayout::OnFirstFrame() { _placed(); }

std::vector<std::pair<int, IslandEdges>> StandInIslandLayout::IslandsInfo() const {
  std::vector<std::pair<int, IslandEdges>> info;
  for (const Ref<SceneObject>& island : _islands) {
    if (!island) continue;
    // Both edges start at the island's own place, so one without renderers gets a width of zero
    // there.
    float middle = island->Position().x, left = middle, right = middle;
    for (const Ref<Renderer>& renderer : island->GetComponentsInChildren<Renderer>()) {
      Bounds bounds = renderer->WorldBounds();
      left = std::min(left, bounds.min.x);
      right = std::max(right, bounds.max.x);
    }
    // Numbers only the islands that exist, in the order IslandPositions gives: in a list of A, an
    // empty entry and B, B is 1 in both.
    info.push_back({static_cast<int>(info.size()), {left, right}});
  }
  return info;
}

std::vector<Vec3> StandInIslandLayout::IslandPositions() const {
  std::vector<Vec3> positions;
  for (const Ref<SceneObject>& island : _islands)
    if (island) positions.push_back(island->Position());
  return positions;
}

// --- StandInFinishLine ---

void StandInFinishLine::OnContactEnter(Collider& other) {
  RTrigger::OnContactEnter(other);
  if (_finished) return;
  Ref<StandInSailor> sailor = other.Object().GetComponentInParent<StandInSailor>();
  // Returns before _finished is set, so a boat carried in by a finger can still finish when it is
  // let go and enters again.
  if (!sailor || sailor->IsDragged()) return;
  _finished = true;
  sailor->Moor();
  if (_cheer) _cheer->Play();
  if (Ref<Reusable::LinkPos::LinkPositionCamera> camera =
          Reusable::LinkPos::LinkPositionCamera::Instance) {
    camera->SetTarget(_cameraPoint, true);
  }
  if (Ref<Reusable::Photograph> photo = Reusable::Photograph::instance) {
    photo->ShowPhoto(0, _photoHold);
    CallAfter(_hideAfter, [this] {
      // Looked up again, since the photograph may have gone during the wait. Leave runs only as
      // the callback of the hiding, so the scene changes after that.
      if (Reusable::Photograph::instance)
        Reusable::Photograph::instance->HidePhoto(0, {this, &StandInFinishLine::Leave});
    });
  }
}

void StandInFinishLine::Leave() {
  Signals::Get<Messaging::ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
}

}  // namespace Vehicles
