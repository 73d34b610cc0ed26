// The second way a finger reaches the boats scenes, beside the drag touches: pushing the sea,
// taps on the water, the hero's drag and the island games. Each target registers with a
// priority (lowest first) and whether it swallows the touch, and gets began, moved, ended,
// cancelled and click calls for the fingers that began on it. A touch that begins over an
// enabled drag target is left to the drag touches.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Boats {

// Positions are screen pixels.
class ITouchTarget {
 public:
  virtual ~ITouchTarget() = default;
  // True when the target takes the touch.
  virtual bool TouchBegan(Vec2 position, int fingerId) = 0;
  virtual void TouchMoved(Vec2 position, int fingerId) = 0;
  virtual void TouchEnded(Vec2 position, int fingerId) = 0;
  virtual void TouchCanceled(Vec2 position, int fingerId) = 0;
  virtual void TouchClick(Vec2 position, int fingerId) = 0;
};

struct TouchTargetInfo {
  static constexpr float ClickDelayMax = 0.15f;
  static constexpr int MaxFingers = 10;

  int curTouchNumber = 0;
  std::array<int, MaxFingers> fingerId{};
  bool swallowsTouches = false;
  int touchPriority = 0;
  Vec2 StartPos{0}, Position{0};
  double _startTime = 0;

  // Short, and no further from where it began than a tenth of the screen's height.
  bool IsClick() const;
};

class TouchTargetDispatcher : public Component {
 public:
  static inline Ref<TouchTargetDispatcher> Instance;

  // With the scene's dispatcher, when it has one: for a target's enable, and its disable and
  // destruction.
  static void Join(Ref<ITouchTarget> target, int priority, bool swallows) {
    if (Instance) Instance->AddTargetedDelegate(std::move(target), priority, swallows);
  }
  static void Leave(Ref<ITouchTarget> target) {
    if (Instance) Instance->RemoveDelegate(std::move(target));
  }

  // Registers at once, after those of lower or equal priority. A target whose removal is pending
  // stays registered.
  void AddTargetedDelegate(Ref<ITouchTarget> intarget, int inTouchPriority, bool inswallowsTouches);
  // The removal takes effect at the end of the next step, so a target may ask for it from inside
  // its own calls.
  void RemoveDelegate(Ref<ITouchTarget> intarget);
  void RemoveAllDelegates();
  // What a target does as it is enabled and disabled: join the scene's dispatcher, not swallowing
  // touches, and leave it. Without a dispatcher, nothing.
  static void Register(ITouchTarget& target, int priority);
  static void Unregister(ITouchTarget& target);

  // A touch that begins over these targets, in the order the pick found them; false when it is
  // not the dispatcher's.
  bool TouchBeganOver(const std::vector<Ref<ITouchTarget>>& hits, Vec2 position, int fingerId);
  void TouchMoved(Vec2 position, int fingerId);
  void TouchEnded(Vec2 position, int fingerId);
  void TouchCanceled(Vec2 position, int fingerId);
  // The registered targets in their order.
  std::vector<Ref<ITouchTarget>> Targets() const;
  // The step: the touches of this frame, then the pending removals.
  void Step();
  // The mouse as finger 1.
  void MakeDetectionMouse();

  float touchRadiusFilter = 100;

 private:
  struct Registration {
    Ref<ITouchTarget> target;
    TouchTargetInfo info;
  };

  void OnCreate() override;
  void OnFrame() override { Step(); }

  void MakeDetectionTouch();
  bool TouchBegan(const Touch& touch);
  void EndTouch(Vec2 position, int fingerId, bool canceled);
  int IndexOf(const Ref<ITouchTarget>& target) const;
  LayerMask Mask();

  std::vector<Registration> _registrations;
  std::deque<Ref<ITouchTarget>> targetedHandlersToDel;
  LayerMask _touchMask;
  bool _touchMaskSet = false;
  bool _mouseReleased = true;

  ENGINE_COMPONENT(TouchTargetDispatcher, Component,
                   Fields((touchRadiusFilter, AtLeast(0)), _touchMask));
};

}  // namespace Boats
