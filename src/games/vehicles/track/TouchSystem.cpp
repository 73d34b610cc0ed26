/*
 * Turns raw touches into calls on the objects under them. A touch that begins casts a ray; if it
 * meets a touchable, a record in fingereds ties the finger id to that object, and later phases
 * find the object through the record instead of casting again. Handlers run in the middle of
 * detection and may change the list, so records are copied before a call that is followed by more
 * work on them. The mouse path keeps its record in the same list under id 0.
 */
#include "games/vehicles/track/TouchSystem.h"

#include "engine/render/view/Camera.h"

namespace Vehicles::Reusable::Touchable {

namespace {

Vec3 Flat(Vec2 position) { return {position.x, position.y, 0}; }

}  // namespace

bool TouchSystem::Fingered::IsClick() const {
  // Both limits are strict: on a screen 1080 pixels high, a finger lifted after 0.1 s and 100
  // pixels away clicks, but one 108 pixels away or held for 0.15 s does not.
  return Time::Now() - _startTime < ClickDelayMax &&
         glm::distance(Vec2(Pos), Vec2(StartPos)) < 0.1f * static_cast<float>(Screen::Height());
}

void TouchSystem::OnCreate() {
  instance = Ref<TouchSystem>(this);
  // Read before the next line changes it, since OnDestroy puts this value back.
  _multiTouchBefore = Input::IsMultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
}

void TouchSystem::OnDestroy() {
  // If a later system has taken over the instance, this one leaves both the instance and the input
  // setting to it.
  if (instance.Get() != this) return;
  instance = {};
  // The next scene finds the input as it was.
  Input::SetMultiTouchEnabled(_multiTouchBefore);
}

void TouchSystem::OnFrame() {
  if (IsActive) MakeDetection();
}

void TouchSystem::OnPause(bool paused) {
  if (paused) return;
  // On return from a pause the held fingers are ended at their last known positions, without a
  // click. The list is emptied first, so a handler that looks at or changes it does not disturb
  // this loop.
  std::vector<Fingered> ended = std::move(fingereds);
  fingereds.clear();
  for (const Fingered& finger : ended)
    if (finger.Obj) finger.Obj->OnTouchEnded(finger.Pos, finger.FingerId);
}

TouchSystem::Fingered* TouchSystem::Find(int fingerId) {
  for (Fingered& finger : fingereds)
    if (finger.FingerId == fingerId) return &finger;
  return nullptr;
}

Ref<IDragTouchable> TouchSystem::TouchableAt(Vec2 screen, bool& hitSomething) {
  // An empty result has two meanings, and this flag tells them apart: false for a miss or no
  // camera, true for a hit on something that is not touchable.
  hitSomething = false;
  Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  Ray ray = camera->ScreenRay(screen);
  raycast = Physics::Raycast(Vec2(ray.origin), Vec2(ray.direction), INFINITY, touchMask);
  if (!raycast) return {};
  hitSomething = true;
  return raycast.collider->Object().GetComponent<IDragTouchable>();
}

void TouchSystem::Bind(Ref<IDragTouchable> touchable, Vec3 position, int fingerId) {
  fingereds.push_back({touchable, position, position, fingerId, false, false, Time::Now()});
  touchable->OnTouchBegan(position, fingerId);
}

void TouchSystem::MakeDetection() {
  for (const Touch& touch : Input::Touches()) {
    Vec3 position = Flat(touch.position);
    if (touch.IsOver()) {
      Fingered* finger = Find(touch.fingerId);
      if (!finger) continue;
      // A copy, because the erase below invalidates the pointer and the handlers still need the
      // record.
      Fingered ended = *finger;
      std::erase_if(fingereds, [&](const Fingered& f) { return f.FingerId == touch.fingerId; });
      if (!ended.Obj) continue;
      ended.Obj->OnTouchEnded(position, touch.fingerId);
      // The click test measures to where the finger lifted, not to its last recorded move.
      ended.Pos = position;
      if (ended.IsClick()) ended.Obj->OnClick();
    } else if (touch.phase == TouchPhase::Began) {
      // A palm, or something that cannot be touched, ends this frame's detection.
      if (touch.radius > touchRadiusFilter) return;
      bool hit = false;
      Ref<IDragTouchable> touchable = TouchableAt(touch.position, hit);
      // Touching empty space skips just this touch, and the remaining ones are still looked at.
      if (!hit) continue;
      if (!touchable) return;
      Bind(touchable, position, touch.fingerId);
    } else if (touch.phase == TouchPhase::Moved) {
      if (Fingered* finger = Find(touch.fingerId)) finger->Pos = position;
    }
  }
  std::erase_if(fingereds, [](const Fingered& f) { return !f.Obj; });
  // Moves go out once a frame for bound fingers, even for one that is still or has just begun. The
  // index and the copy keep the loop valid if a handler adds or removes records.
  for (size_t i = 0; i < fingereds.size(); ++i) {
    Fingered finger = fingereds[i];
    if (finger.Obj) finger.Obj->OnTouchMoved(finger.Pos, finger.FingerId);
  }
}

std::vector<RayHit> TouchSystem::GetLastRaycastAll() const {
  std::span<const Touch> touches = Input::Touches();
  Ref<Camera> camera = Camera::Main();
  if (touches.empty() || !camera) return {};
  Ray ray = camera->ScreenRay(touches.front().position);
  return Physics::RaycastAll(Vec2(ray.origin), Vec2(ray.direction), INFINITY, touchMask);
}

void TouchSystem::MakeDetectionMouse() {
  Vec3 pointer = Flat(Input::PointerPosition());
  if (Input::WasPointerPressed()) {
    Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The depth is the camera's distance to the plane z = 0: a camera at z = -10 gives 10.
    Vec3 world = camera->ScreenToWorld(Vec3(Vec2(pointer), -camera->Object().Position().z));
    raycast = Physics::Raycast(Vec2(world), {0, 0}, INFINITY, touchMask);
    if (!raycast) return;
    if (Ref<IDragTouchable> touchable = raycast.collider->Object().GetComponent<IDragTouchable>())
      Bind(touchable, pointer, 0);
  } else if (Fingered* finger = Find(0)) {
    if (Input::IsPointerDown()) {
      finger->Pos = pointer;
      if (finger->Obj) finger->Obj->OnTouchMoved(pointer, 0);
    } else if (Input::WasPointerReleased()) {
      Fingered ended = *finger;
      std::erase_if(fingereds, [](const Fingered& f) { return f.FingerId == 0; });
      if (!ended.Obj) return;
      ended.Obj->OnTouchEnded(pointer, 0);
      ended.Pos = pointer;
      if (ended.IsClick()) ended.Obj->OnClick();
    }
  }
}

}  // namespace Vehicles::Reusable::Touchable
