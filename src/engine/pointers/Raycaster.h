#pragma once

#include <vector>

#include "engine/render/Sorting.h"
#include "engine/render/view/Camera.h"

namespace engine {

class Raycaster;
struct PointerEvent;

// Something that lies under a pointer. The one in front is that of no camera or of the camera drawn
// last, then of the highest place, then the nearest, then of the highest depth, then found first.
struct PointerHit {
  Ref<SceneObject> object;
  // None for what is drawn straight on the screen, over all cameras.
  Ref<Camera> camera;
  SortingPlace place;
  float distance = 0;
  int depth = 0;
  Vec3 worldPosition, worldNormal;
  // Filled in for the raycaster.
  Ref<Raycaster> raycaster;

  explicit operator bool() const { return static_cast<bool>(object); }
  bool IsInFrontOf(const PointerHit& other) const;
};

// Tells which objects of one kind lie under a pointer. Every enabled raycaster is asked.
class Raycaster : public Component {
 public:
  // Appends to `hits`, which holds what other raycasters have found so far.
  virtual void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) = 0;
  // Whether what it finds is user interface, which keeps gestures from the world behind it.
  virtual bool FindsInterface() const { return false; }

  // Replaces `hits` with what all raycasters find, front first. These need no event system.
  static void RaycastAll(const PointerEvent& pointer, std::vector<PointerHit>& hits);
  static std::vector<PointerHit> RaycastAll(Vec2 screenPosition);
  static bool IsInterfaceAt(Vec2 screenPosition);

 protected:
  Raycaster();

 private:
  ENGINE_COMPONENT(Raycaster, Component);
};

}  // namespace engine
