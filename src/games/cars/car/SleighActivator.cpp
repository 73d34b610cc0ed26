/*
 * Fits each wheel with a runner: three components on the wheel body plus two child points, between
 * which the trail is set up. AddSleighTracks finds the wheel bodies through the joints of CarWheel
 * and builds one item per wheel; RemoveSleighTracks takes the items apart and forgets the wheels,
 * so that the next call looks them up afresh.
 */
#include "games/cars/car/SleighActivator.h"

#include "engine/physics/joints/Joints.h"
#include "engine/render/Material.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/SleighTrack.h"

namespace Cars {

void CarWheelSleighActivator::AddSleighTracks() {
  if (!_carWheel) _carWheel = GetComponent<CarWheel>();
  if (!_carWheel) return;
  const auto& wheels = _carWheel->wheels;
  // An absent joint or body gives an empty reference, and that wheel simply gets no runner.
  auto bodyOf = [&](size_t i) -> Ref<SceneObject> {
    if (i >= wheels.size() || !wheels[i] || !wheels[i]->ConnectedBody()) return {};
    return &wheels[i]->ConnectedBody()->Object();
  };
  // The joint order differs by count: with three, index 1 is the middle wheel; with two or four it
  // is the rear one. Other counts assign no wheels.
  if (wheels.size() == 3) {
    _frontWheel = bodyOf(0);
    _middleWheel = bodyOf(1);
    _rearWheel = bodyOf(2);
  } else if (wheels.size() == 2 || wheels.size() == 4) {
    _frontWheel = bodyOf(0);
    _rearWheel = bodyOf(1);
  }
  // Items already built are kept, so a repeated call doesn't stack a second set on a wheel.
  if (_frontWheel && !frontWheelItem) frontWheelItem = BuildSleighItem(*_frontWheel);
  if (_middleWheel && !middleWheelItem) middleWheelItem = BuildSleighItem(*_middleWheel);
  if (_rearWheel && !rearWheelItem) rearWheelItem = BuildSleighItem(*_rearWheel);
}

void CarWheelSleighActivator::RemoveSleighTracks() {
  for (std::optional<CarWheelSleighItem>* item :
       {&frontWheelItem, &middleWheelItem, &rearWheelItem}) {
    if (!*item) continue;
    if ((*item)->track) (*item)->track->DestroyComponent();
    if ((*item)->direction) (*item)->direction->DestroyComponent();
    if ((*item)->onGround) (*item)->onGround->DestroyComponent();
    // The points are objects of their own under the wheel, which stays, so they must be destroyed
    // separately from the components.
    if ((*item)->front) (*item)->front->Destroy();
    if ((*item)->back) (*item)->back->Destroy();
    item->reset();
  }
  _carWheel = {};
  _frontWheel = _middleWheel = _rearWheel = {};
}

int CarWheelSleighActivator::RunnerCount() const {
  return (frontWheelItem ? 1 : 0) + (middleWheelItem ? 1 : 0) + (rearWheelItem ? 1 : 0);
}

CarWheelSleighItem CarWheelSleighActivator::BuildSleighItem(SceneObject& wheel) {
  CarWheelSleighItem item;
  item.track = wheel.AddComponent<SleighTrack>();
  item.direction = wheel.AddComponent<SleighDirection>();
  item.onGround = wheel.AddComponent<SleighOnGround>();
  float d = 0;
  if (auto circle = wheel.GetComponent<CircleCollider>()) {
    // The diameter in the world, if the wheel's parents are unscaled: radius 0.5 at scale 1 gives
    // 1, which puts the back point 0.6 below the centre and makes the trail 1.05 wide.
    d = 2 * circle->Radius() * wheel.LocalScale().x;
  }
  item.front = SceneObject::Create("front", &wheel);
  item.front->SetPosition(wheel.Position());
  item.back = SceneObject::Create("back", &wheel);
  item.back->SetPosition(wheel.Position() - Vec3(0, d - PointOffset, 0));
  for (const Ref<SceneObject>& point : {item.front, item.back}) {
    point->AddComponent<SleighFixRotation>();
    point->AddComponent<GizmoPoint>();
  }
  SleighTrack& track = *item.track;
  track.TrackWidth = d * TrackWheelScaler;
  track.ForwardFrontPoint = track.BackwardFrontPoint = item.front;
  track.ForwardBackPoint = track.BackwardBackPoint = item.back;
  track.TrailMaterial = engine::Material::Create(ShaderName);
  track.TrailMaterial->SetFloat("_StencilMask", 2);
  track.ForegroundTrailColor = Color(1, 253 / 255.f, 1, 1);
  track.BackgroundTrailColor = Color(210 / 255.f, 241 / 255.f, 239 / 255.f, 1);
  track.BackgroundSortingOrder = -1;
  track.ForegroundSortingOrder = 6;
  return item;
}

}  // namespace Cars
