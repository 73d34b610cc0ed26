/*
 * Opens and closes islands behind a photo flash, one at a time, and draws the mooring rope. Open
 * and Close change the shared `opened` at once, while OpenStep and CloseStep do the visible work
 * when the flash calls them. The click handler at the end tells a quick tap from a hold, which it
 * passes on to the sea.
 */
#include "games/boats/islands/Island.h"

#include "engine/tween/Tweens.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/voyage/BoatsManager.h"
#include "games/vehicles/photo/Photograph.h"

namespace Boats {

using Vehicles::Reusable::Photograph;
using Vehicles::Reusable::LinkPos::LinkPositionCamera;

namespace {

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// The flash's brightest moment runs `step`; without the photo overlay it runs at once.
void Flash(Callback<> step) {
  if (Photograph::instance) {
    Photograph::instance->Flash(std::move(step));
  } else {
    step();
  }
}

}  // namespace

void IslandRope::OnCreate() {
  _rope = GetComponent<LineRenderer>();
  // The number of points is fixed here; OnLateFrame only moves them.
  if (_rope) _rope->Points().assign(_count, Object().Position());
}

// A quadratic Bezier curve whose middle control point carries the sag, so the rope itself drops by
// half of it. From (0,0) to (4,0) with sag -2 the control point is (2,-2) and the curve's middle
// is (2,-1). `count` must be at least 2, because the division is by `count - 1`.
Vec3 IslandRope::Point(Vec3 from, Vec3 to, float sag, int i, int count) {
  Vec3 middle{(from.x + to.x) / 2, (from.y + to.y) / 2 + sag, from.z};
  float t = std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.f, 1.f);
  return Lerp(Lerp(from, middle, t), Lerp(middle, to, t), t);
}

// Runs late in the frame so that the rope's ends match where the boat and island have moved to.
// Without a target the line is hidden.
void IslandRope::OnLateFrame() {
  if (!_rope) return;
  if (!target) {
    if (_rope->IsEnabled()) _rope->SetEnabled(false);
    return;
  }
  if (!_rope->IsEnabled()) _rope->SetEnabled(true);
  auto& points = _rope->Points();
  int count = static_cast<int>(points.size());
  Vec3 from = Object().Position(), to = target->Position();
  for (int i = 0; i < count; ++i) {
    Vec3 world = Point(from, to, _offset, i, count);
    // A renderer working in local space needs the points converted, or the island's own position
    // would be added twice.
    points[i] = _rope->UsesWorldSpace() ? world : Object().InverseTransformPoint(world);
  }
}

Island* Island::Current() { return opened ? &*opened : nullptr; }

void Island::CloseIsland() {
  if (Island* island = Current()) island->Close();
}

void Island::OnCreate() {
  _collider = GetComponent<Collider>();
  _link = GetComponent<Vehicles::Reusable::LinkPos::LinkPositionIsland>();
  _initialScale = Object().LocalScale();
  Object().SetLocalScale(_initialScale * _farScale);
}

void Island::OnDestroy() {
  // An island gone with its voyage is open no more.
  if (opened == Ref<Island>(this)) opened = {};
}

void Island::Open() {
  if (opened) return;
  // Set before the flash, so a second Open during it is refused.
  opened = this;
  Flash({this, &Island::OpenStep});
}

void Island::OpenStep() {
  onOpenAction();
  if (_collider) _collider->SetEnabled(false);
  if (_link) _link->SetEnabled(false);
  onOpen();
  Vec3 at = Object().Position();
  Object().SetPosition(Vec3(at.x, -1, at.z) + _onOpenOffset);
  Object().SetLocalScale(_initialScale);
  if (auto camera = LinkPositionCamera::Instance) {
    if (_cameraPosition) camera->SetTargetPosition(_cameraPosition->Position());
    camera->ZoomOutTo(_islandOpenCameraZoomValue, _cameraZoomValue, _cameraZoomDuration);
  }
  BoatDrag* boat = BoatDrag::Current();
  if (boat) {
    // The boat is stopped before it is placed, so leftover movement does not carry it off the
    // mooring. It takes the mooring's x and y but keeps its own z.
    boat->StopBoatMove();
    if (_boatPosition) {
      Vec3 mooring = _boatPosition->Position();
      boat->Object().SetPosition({mooring.x, mooring.y, boat->Object().Position().z});
    }
  }
  if (_rope) {
    // The target is set before the rope is activated, so its first drawn frame already has both
    // ends. With no boat the target is empty and the rope stays hidden.
    _rope->target = boat ? boat->RopePosition() : Ref<SceneObject>();
    _rope->Object().SetActive(true);
  }
  onOpenComplete();
}

void Island::Close() {
  if (!opened) return;
  // Cleared before the flash, so Current() is already null while the island is still visibly open.
  opened = {};
  Flash({this, &Island::CloseStep});
}

void Island::CloseStep() {
  onCloseAction();
  onClose();
  Object().SetPosition(Object().Position() - _onOpenOffset);
  Object().SetLocalScale(_initialScale * _farScale);
  if (_rope) {
    _rope->target = {};
    _rope->Object().SetActive(false);
  }
  if (BoatDrag* boat = BoatDrag::Current()) boat->LinkCamera(false);
  if (auto camera = LinkPositionCamera::Instance) camera->ZoomOut(0.7f, 0.5f);
  if (_link) _link->SetEnabled(true);
  if (_collider) _collider->SetEnabled(true);
  onCloseComplete();
}

// Once the limit is reached, each call picks one random child, makes it heavy and destroys it
// after HeavyLifetime. The test for zero protects the random pick when the limit itself is zero or
// less.
void Island::CheckObjectsCount() {
  if (!objects) return;
  int n = objects->ChildCount();
  if (n < objectsMaxCount || n == 0) return;
  Ref<SceneObject> heavy = objects->Child(Random::Range(0, n));
  if (auto body = heavy->GetComponent<Body>()) body->SetMass(HeavyMass);
  // The object may be destroyed by other means before the delay ends, hence the check on the
  // reference.
  CallAfter(HeavyLifetime, [heavy] {
    if (heavy) heavy->Destroy();
  });
}

void OnObjectClick::AddClickEvent(Callback<> action) {
  if (action) _onClick.Add(std::move(action));
}

// Starts a timer that turns the touch into a hold. If there has been no click or release by then
// and the boat is not floating already, the sea receives the touch at its starting point.
void OnObjectClick::OnTouchBegan(Vec3 point, int touchId) {
  _clicked = false;
  _touchBegan = true;
  _hold.Stop();
  _hold = CallAfter(HoldSeconds, [this, point, touchId] {
    Ref<BoatFloat> sea = BoatFloat::instance;
    if (_clicked || !_touchBegan || BoatFloat::Floating || !sea) return;
    _floatBegan = true;
    sea->TouchBegan({point.x, point.y}, touchId);
  });
}

void OnObjectClick::OnTouchMoved(Vec3 point, int touchId) {
  if (_floatBegan && BoatFloat::instance)
    BoatFloat::instance->TouchMoved({point.x, point.y}, touchId);
}

void OnObjectClick::OnTouchEnded(Vec3 point, int touchId) {
  _touchBegan = false;
  // A touch that never became a hold was not passed to the sea, so there is nothing to end there.
  if (!_floatBegan) return;
  _floatBegan = false;
  if (BoatFloat::instance) BoatFloat::instance->TouchEnded({point.x, point.y}, touchId);
}

void OnObjectClick::OnClick() {
  Ref<BoatsManager> manager = BoatsManager::instance;
  if (!manager || !manager->isBoatInitialized) return;
  // Tells a hold timer still pending that the touch was a click, so it does nothing when it fires.
  _clicked = true;
  _onClick();
}

}  // namespace Boats
