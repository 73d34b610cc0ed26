// Binds each finger to the object it came down on and hands that object the finger's begin,
// moves, end and click, so several things can be dragged at once.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Vehicles::Reusable::Touchable {

// Positions are screen pixels with z 0.
class IDragTouchable {
 public:
  virtual ~IDragTouchable() = default;
  virtual void OnTouchBegan(Vec3 position, int fingerId) = 0;
  virtual void OnTouchMoved(Vec3 position, int fingerId) = 0;
  virtual void OnTouchEnded(Vec3 position, int fingerId) = 0;
  virtual void OnClick() = 0;
  virtual bool IsEnabled() const = 0;
};

class TouchSystem final : public Component {
 public:
  struct Fingered {
    Ref<IDragTouchable> Obj;
    Vec3 StartPos, Pos;
    int FingerId = 0;
    bool IsBoatDrag = false, IsBoatTouch = false;
    double _startTime = 0;

    static constexpr float ClickDelayMax = 0.15f;
    // Short, and no further than a tenth of the screen's height.
    bool IsClick() const;
  };

  static inline Ref<TouchSystem> instance;

  // Every hit under the first finger down, on the touchable layers.
  std::vector<RayHit> GetLastRaycastAll() const;
  // The same binding for the mouse alone, as finger 0.
  void MakeDetectionMouse();
  const std::vector<Fingered>& Fingereds() const { return fingereds; }

  bool IsActive = true;
  LayerMask touchMask;
  // Touches that begin wider than this, as a palm does, are ignored.
  float touchRadiusFilter = 100;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void MakeDetection();
  // A ray cast through a screen point; the touchable it hits, if any.
  Ref<IDragTouchable> TouchableAt(Vec2 screen, bool& hitSomething);
  Fingered* Find(int fingerId);
  void Bind(Ref<IDragTouchable> touchable, Vec3 position, int fingerId);

  bool _multiTouchBefore = true;
  std::vector<Fingered> fingereds;
  RayHit raycast;

  ENGINE_COMPONENT(TouchSystem, Component,
                   Fields(IsActive, touchMask, (touchRadiusFilter, AtLeast(0))));
};

}  // namespace Vehicles::Reusable::Touchable
