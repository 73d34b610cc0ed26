#pragma once

#include <optional>

#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/jumblo/drag/DragController.h"

namespace Jumblo {

// The drag that every piece goes through: one finger picks it up, it trails that finger, and where
// the finger lets go it is pasted, over its own zone, or else sent back. A game's piece says how
// each of those looks. It can be picked up while its collider is on.
class DraggablePiece : public Component,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
 public:
  using PasteTweenType = DragController::PasteTweenType;
  static constexpr float TimeTween = 0.3f;

  bool IsHeld() const { return _finger.has_value(); }
  bool CanBePickedUp() const { return !IsHeld() && IsActiveAndEnabled() && Handle().IsEnabled(); }
  // Where it belongs, in the world, for the tutorial hand to show.
  virtual Vec3 Destination() const { return Object().Position(); }

  Event<> DragStarted;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  virtual std::string ZoneName() const = 0;
  // Before each of these three, the piece's motions are stopped.
  virtual void OnPickedUp() = 0;
  // Its collider is off by now.
  virtual void OnPasted(Vec2 finger) = 0;
  // Its collider is on by now. When the touch was `cancelled`, the child has made no mistake.
  virtual void OnMissed(bool cancelled) = 0;

  // An override calls this one.
  void OnDisable() override;

  // `_collider2D`, or else the collider on its object.
  Collider& Handle() const { return _collider2D ? *_collider2D : *GetComponent<Collider>(); }
  SortingGroup& Sorting() const { return *GetComponent<SortingGroup>(); }

  // Makes a tween one of the piece's motions, which end when it is picked up, let go or hidden.
  template <class T>
  T Motion(T tween) {
    std::erase_if(_motions, [](const Tween& motion) { return !motion.IsActive(); });
    _motions.push_back(tween);
    return tween;
  }
  void StopMotions();

  // These are motions already. Positions are the world's.

  // Grows a little past `scale`, and settles on it; each half takes `seconds`.
  Sequence PopIn(float scale, float seconds, Ease out, Ease back);
  Tween FlyTo(Vec3 place, PasteTweenType how = PasteTweenType::Move);
  // What is joined to the sequence plays along with the way home.
  Sequence ShakeAndReturn(Vec3 home);

  static Vec3 Flat(float scale) { return {scale, scale, 0}; }
  // By how much `PopIn` overshoots.
  static constexpr float PopMargin = 0.2f;

 private:
  void LetGo();

  Ref<Collider> _collider2D;
  std::optional<int> _finger;
  Tween _follow;
  std::vector<Tween> _motions;

  ENGINE_COMPONENT(DraggablePiece, Component, Fields(_collider2D, DragStarted));
};

}  // namespace Jumblo
