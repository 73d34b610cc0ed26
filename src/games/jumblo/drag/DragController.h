#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/view/Camera.h"

namespace Jumblo {

// Where fingers are in the world, and which drop zone lies under them. One to a scene.
class DragController : public Component {
 public:
  enum class PasteTweenType { Move, Jump };
  // The values of these three are the names of drop zones.
  enum class DragSide { Right, Left };
  enum class PositionPaste { First, Second, Third };
  enum class SideAnimal { Up, Middle, Down };
  enum class DirectionSwipe { Right, Left };

  static inline Ref<Camera> currentCamera;
  // The screen's top right corner, in the world.
  static inline Vec3 cameraBorder;
  // How many pieces are being dragged.
  static inline int dragTouches = 0;

  // The screen's bottom left corner when that finger is not down.
  static Vec2 GetTouchWorldPosition(int pointerId);
  // A short move, so that a piece trails the finger when this is called at each step of a drag.
  static Tween FollowTouchOffset(Ref<SceneObject> transform, int pointerId);
  // The first collider under the point that is the zone of that name; none when there is none.
  static Ref<Collider> RaycastDetect(std::string_view side, Vec2 point);
  // A zone's name is the tag of its `PositionProperty` or, without one, its object's name.
  static bool CheckDetection(std::string_view side, const Collider& collider);

 private:
  void OnFirstFrame() override;
  static void TakeCamera();

  ENGINE_COMPONENT(DragController, Component);
};

// Names a drop zone, or marks the place of a piece.
class PositionProperty : public Component {
 public:
  std::string tag;
  Ref<SceneObject> positionPoint;
  // A piece sits here.
  bool isTaken = false;

 private:
  void OnCreate() override { positionPoint = Object(); }

  ENGINE_COMPONENT(PositionProperty, Component, Fields(tag, isTaken));
};

// The drop zones that are there only while something is dragged, so that they never lie between a
// finger and a piece.
class ColliderSwitcher : public Component {
 public:
  static inline Ref<ColliderSwitcher> instance;

  void SwitchCollider(bool on) {
    for (const Ref<Collider>& zone : _sideColliders2D) zone->SetEnabled(on);
  }

 private:
  void OnFirstFrame() override {
    if (!instance) instance = this;
  }

  std::vector<Ref<Collider>> _sideColliders2D;

  ENGINE_COMPONENT(ColliderSwitcher, Component, Fields(_sideColliders2D),
                   Operations(SwitchCollider));
};

}  // namespace Jumblo
