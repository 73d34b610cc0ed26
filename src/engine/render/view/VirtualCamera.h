// A rig that drives the camera on its own object: it follows a target, keeping it at a point of
// the screen at a distance, eases in x, y and z by its damping, lets its extensions adjust the
// result (a lead offset, a box that the view keeps inside; a composer that turns the view would be
// more), and sets the lens.
//
//   - VirtualCamera:
//       follow: /Plane
//       lens: {fieldOfView: 40}
//       framing: {screenPosition: [0.5, 0.4], cameraDistance: 30, damping: [0.5, 0.5, 0]}
//       extensions:
//         - {type: CameraOffset, offset: [2, 0, 0]}
//         - {type: CameraConfiner, bounds: /Bounds, size: [400, 120]}
#pragma once

#include <memory>
#include <vector>

#include "engine/render/view/Camera.h"

namespace engine {

// What the rig makes of a frame, stage by stage, before it is put on the camera.
struct CameraState {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
  float orthographicSize = 5;
  // Of the camera that the rig drives: width over height, and its projection.
  float aspect = 1;
  bool orthographic = false;
};

// In pipeline order. The body places the camera after the target; the aim turns it.
enum class CameraStage { Body, Aim, Finish };

// A step after one of the rig's stages. A derived class ends with ENGINE_TYPE.
class CameraExtension : public Owner {
 public:
  // `seconds` is the frame's time, 0 when the camera is put straight into place.
  virtual void Adjust(CameraStage stage, CameraState& state, float seconds) = 0;
  // Forget what was eased so far.
  virtual void Reset() {}
};

// Shifts the camera after a stage, in its own axes: the view leads without the damping lagging.
class CameraOffset : public CameraExtension {
 public:
  Vec3 offset{0};
  CameraStage applyAfter = CameraStage::Aim;

  void Adjust(CameraStage stage, CameraState& state, float seconds) override;

  ENGINE_TYPE(CameraOffset, CameraExtension, Fields(offset, applyAfter));
};

// Keeps all that the camera shows inside a box of the world, so that nothing beyond the world's
// edges comes into view: the box is `size` about `bounds`' place plus `center`, both scaled by that
// object, on the plane at its depth; moving the object moves the box. A view larger than the box
// is centred on it. For a camera that looks straight along z.
class CameraConfiner : public CameraExtension {
 public:
  Ref<SceneObject> bounds;
  Vec2 size{0};
  Vec2 center{0};
  CameraStage applyAfter = CameraStage::Finish;

  void Adjust(CameraStage stage, CameraState& state, float seconds) override;
  // Where the box stands now: its lower left corner and its size.
  Rect WorldBox() const;

  ENGINE_TYPE(CameraConfiner, CameraExtension,
              Fields(bounds, (size, AtLeast(0)), center, applyAfter));
};

struct CameraLens {
  // Vertical, in degrees, for a perspective camera.
  float fieldOfView = 60;
  // Half the visible height, for an orthographic one.
  float orthographicSize = 5;

  ENGINE_RECORD(CameraLens, Fields((fieldOfView, Between(1, 179)), (orthographicSize, AtLeast(0))));
};

// Keeps the target at `screenPosition` (0 to 1 from the bottom left) and `cameraDistance` in
// front of the camera.
struct FramingFollower {
  Vec2 screenPosition{0.5f, 0.5f};
  float cameraDistance = 10;
  // Per axis, about the seconds in which the camera makes up a jump of the target; 0 follows at
  // once. A target moving steadily is lagged by its speed times a fifth of this.
  Vec3 damping{0};
  // Shares of the screen's width and height about `screenPosition` that the damping may let the
  // target drift within; at its edge the camera keeps up at once, and 0 locks the target in place.
  // From `Unbounded` on, the damping alone decides.
  Vec2 softZone{Unbounded};
  static constexpr float Unbounded = 2;

  float XDamping() const { return damping.x; }
  float YDamping() const { return damping.y; }
  void SetXDamping(float seconds) { damping.x = std::max(0.f, seconds); }
  void SetYDamping(float seconds) { damping.y = std::max(0.f, seconds); }

  ENGINE_RECORD(FramingFollower, Fields(screenPosition, (cameraDistance, AtLeast(0)), damping,
                                        (softZone, AtLeast(0))));
};

class VirtualCamera : public Component {
 public:
  Ref<SceneObject> Follow() const { return _follow; }
  // The camera eases toward a new target by its damping; none leaves it where it is.
  void SetFollow(Ref<SceneObject> target) { _follow = target; }

  CameraLens& Lens() { return _lens; }
  float FieldOfView() const { return _lens.fieldOfView; }
  void SetFieldOfView(float degrees) { _lens.fieldOfView = Clamp(degrees, 1.f, 179.f); }

  FramingFollower& Framing() { return _framing; }

  // The first extension of that class, or null.
  template <class T>
  T* Extension() const {
    for (const auto& extension : _extensions) {
      if (auto* found = dynamic_cast<T*>(extension.get())) return found;
    }
    return nullptr;
  }
  void AddExtension(std::unique_ptr<CameraExtension> extension) {
    _extensions.push_back(std::move(extension));
  }

  // Puts the camera where it is to be, without easing, at the end of this frame.
  void Snap() { _snap = true; }
  // Where the body stage put the camera last, before the extensions.
  Vec3 BodyPosition() const { return _body; }

 private:
  void OnEnable() override {
    _snap = true;
    _written = Object().Position();
    _shift = Vec3(0);
  }
  void OnLateFrame() override;
  void Extend(CameraStage stage, CameraState& state, float seconds);

  Ref<SceneObject> _follow;
  CameraLens _lens;
  FramingFollower _framing;
  std::vector<std::unique_ptr<CameraExtension>> _extensions;

  Vec3 _body{0};
  // What it put on its object last, and how far the extensions had moved that from the body.
  Vec3 _written{0}, _shift{0};
  bool _snap = true;

  ENGINE_COMPONENT(VirtualCamera, Component, Fields(_follow, _lens, _framing, _extensions),
                   Operations(SetFollow, SetFieldOfView, Snap));
};

}  // namespace engine
