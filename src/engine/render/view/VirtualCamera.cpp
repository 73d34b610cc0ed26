/*
 * Moves a camera's object after its target in the late-frame hook. A frame settles where easing
 * starts, eases the body toward the place that puts the target at its screen point, passes the
 * state through the extensions, and writes the result to the object and the camera. The body is
 * kept apart from what the extensions add, so their shifts do not feed into the next frame's
 * easing.
 */
#include "engine/render/view/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tasks/Time.h"

namespace engine {

namespace {

// A damping of d seconds closes all but 1% of a gap in d seconds, whatever the frame rate.
constexpr float GapLeftAfterDamping = 0.01f;
// In world units. A smaller difference between the position written and the one read back counts
// as rounding, not as a move.
constexpr float MovedByHand = 1e-4f;

float Eased(float from, float to, float damping, float seconds) {
  // Tested before the time, so that an undamped axis arrives even in a frame of no length.
  if (damping <= 0) return to;
  if (seconds <= 0) return from;
  // With damping 0.5 and frames of 0.25, a tenth of the gap is kept each time: from 0 toward 10
  // gives 9, then 9.9, just as one frame of 0.5 would.
  float kept = std::pow(GapLeftAfterDamping, seconds / damping);
  return to + (from - to) * kept;
}

}  // namespace

void CameraOffset::Adjust(CameraStage stage, CameraState& state, float) {
  if (stage == applyAfter) state.position += state.rotation * offset;
}

Rect CameraConfiner::WorldBox() const {
  if (!bounds) return {};
  // Without the abs, a mirrored object would swap the box's corners.
  Vec2 scale = abs(Vec2(bounds->WorldScale()));
  Vec2 middle = Vec2(bounds->Position()) + center * scale;
  Vec2 extent = size * scale;
  return Rect::FromCorners(middle - extent / 2.f, middle + extent / 2.f);
}

void CameraConfiner::Adjust(CameraStage stage, CameraState& state, float) {
  if (stage != applyAfter || !bounds) return;
  float halfHeight = state.orthographicSize;
  if (!state.orthographic) {
    float depth = bounds->Position().z - state.position.z;
    // A plane level with the camera or behind it has no visible height to work with, so the
    // position stays as it is.
    if (depth <= 0) return;
    halfHeight = depth * std::tan(state.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
  }
  Vec2 half{halfHeight * state.aspect, halfHeight};
  Rect box = WorldBox();
  for (int axis : {0, 1}) {
    // The centre may roam the box less half a view at each end: a box from 0 to 100 and a half
    // view of 20 allow 20 to 80. A half view of 60 gives 60 to 40, which std::clamp must not be
    // given, so the centre 50 is used.
    float low = box.Min()[axis] + half[axis], high = box.Max()[axis] - half[axis];
    state.position[axis] =
        low > high ? box.Center()[axis] : std::clamp(state.position[axis], low, high);
  }
}

void VirtualCamera::Extend(CameraStage stage, CameraState& state, float seconds) {
  for (const auto& extension : _extensions) {
    if (extension) extension->Adjust(stage, state, seconds);
  }
}

void VirtualCamera::OnLateFrame() {
  Ref<Camera> camera = GetComponent<Camera>();
  SceneObject& self = Object();
  float seconds = _snap ? 0 : Time::Delta();
  // A move of the camera's object by anybody else is where the body eases on from.
  if (glm::distance(self.Position(), _written) > MovedByHand) _body = self.Position() - _shift;
  if (_snap) {
    // Without a target this is the final body. Taking the last shift out keeps the extensions from
    // adding it twice.
    _body = self.Position() - _shift;
    for (const auto& extension : _extensions) {
      if (extension) extension->Reset();
    }
  }

  CameraState state;
  state.rotation = self.Rotation();
  state.fieldOfView = _lens.fieldOfView;
  state.orthographicSize = _lens.orthographicSize;
  if (camera) {
    state.aspect = camera->Aspect();
    state.orthographic = camera->IsOrthographic();
  }

  if (_follow) {
    // Where the target would stand on the screen if the camera stood on it, and back.
    float distance = _framing.cameraDistance;
    Vec2 half{0};
    if (camera) {
      float aspect = state.aspect;
      float halfHeight =
          state.orthographic
              ? state.orthographicSize
              : distance * std::tan(state.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
      half = {halfHeight * aspect, halfHeight};
    }
    // At screen height 0.4 and half height 10 this is -2: the target belongs 2 units below the
    // view's centre, so the camera goes 2 above it.
    Vec2 shift = (_framing.screenPosition - Vec2(0.5f)) * 2.f * half;
    Vec3 wanted = _follow->Position() - state.rotation * Vec3(shift, distance);
    if (_snap) {
      _body = wanted;
    } else {
      Vec3 damping = _framing.damping;
      _body = {Eased(_body.x, wanted.x, damping.x, seconds),
               Eased(_body.y, wanted.y, damping.y, seconds),
               Eased(_body.z, wanted.z, damping.z, seconds)};
      // The soft zone is measured on the camera's own axes, at the target's distance.
      Vec3 lag = glm::inverse(state.rotation) * (_body - wanted);
      for (int axis : {0, 1}) {
        float zone = _framing.softZone[axis];
        if (zone >= FramingFollower::Unbounded || half[axis] <= 0) continue;
        float most = zone * half[axis];
        // A zone of 0.5 with a half height of 10 allows 5 units of lag either way. Depth is left
        // to the damping alone.
        lag[axis] = std::clamp(lag[axis], -most, most);
      }
      _body = wanted + state.rotation * lag;
    }
  }
  // Cleared before the extensions run, so a Snap that one of them asks for holds for the next
  // frame.
  _snap = false;

  state.position = _body;
  Extend(CameraStage::Body, state, seconds);
  Extend(CameraStage::Aim, state, seconds);
  Extend(CameraStage::Finish, state, seconds);

  self.SetPosition(state.position);
  _written = state.position;
  _shift = state.position - _body;
  self.SetRotation(state.rotation);
  if (camera) {
    camera->SetFieldOfView(state.fieldOfView);
    camera->SetOrthographicSize(state.orthographicSize);
  }
}

}  // namespace engine
