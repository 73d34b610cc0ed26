// The level games' pointer router: each frame it follows the fingers on the screen, hands the
// piece under a new finger its pointer-down, and then feeds that one piece drags and the up until
// its finger is lifted. One piece is held at a time; further fingers grab nothing meanwhile.
#pragma once

#include <climits>
#include <set>

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace Shapes::Input {

// Screen points are pixels from the bottom left.
class ITouchEntity {
 public:
  virtual ~ITouchEntity() = default;
  virtual void OnPointerDown(Vec2 screenPoint) = 0;
  virtual void OnPointerUp(Vec2 screenPoint) = 0;
  virtual void OnPointerDrag(Vec2 screenPoint) = 0;
};

class TouchManager : public Component {
 public:
  static inline Ref<TouchManager> instance;
  static constexpr int NoFinger = INT_MIN;

  // While true it follows nothing.
  bool isPause = false;

  ITouchEntity* GetTouchEntity(Vec2 screenPoint) const;

 private:
  void OnCreate() override { instance = this; }
  void OnFrame() override;
  void ProcessFinger(int fingerId, Vec2 position);

  Ref<Camera> mCamera;
  LayerMask mLayerMask;
  // Pieces under those of `mLayerMask` that only answer a touch (the holes): found where no piece
  // of `mLayerMask` is under the finger.
  LayerMask mTapLayerMask{0};
  // The component behind the held piece, so that a destroyed one reads as gone.
  Ref<Component> mActiveComponent;
  ITouchEntity* mActiveEntity = nullptr;
  int mActiveFingerId = NoFinger;
  Vec2 mActivePosition;
  std::set<int> mFingers, mRemoveFingersId;

  ENGINE_COMPONENT(TouchManager, Component, Fields(mCamera, mLayerMask, mTapLayerMask));
};

}  // namespace Shapes::Input
