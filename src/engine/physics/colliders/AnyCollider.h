#pragma once

#include <optional>
#include <vector>

#include "engine/render/Roster.h"
#include "engine/render/Sorting.h"

namespace engine {

// What queries and fingers see unless told otherwise.
inline constexpr LayerMask RaycastLayers = ~LayerMask::Only(Layers::IgnoreRaycast);

// What the colliders of the plane and those of space have in common.
class AnyCollider : public Component {
 public:
  // A trigger stops nothing; it only reports what overlaps it.
  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger) { _trigger = trigger; }

  // Whether contacts, queries and fingers find it.
  virtual bool IsPresent() const { return IsActiveAndEnabled(); }
  // An upright box around it, also while it is disabled.
  virtual Bounds WorldBounds() const = 0;

  // Two colliders meet when each touches the other's layer and neither ignores the other.
  bool CanMeet(const AnyCollider& other) const;
  void SetTouchedLayers(LayerMask layers) { _touches = layers; }
  // It holds for both, until either is disabled.
  void Ignore(AnyCollider& other, bool ignore = true);
  // As of the last physics step.
  bool IsTouching(const AnyCollider& other) const;

  // Where it stands among the colliders under a finger, if not where its object is drawn.
  const std::optional<SortingPlace>& PickPlace() const { return _pick; }
  void SetPickPlace(std::optional<SortingPlace> place) { _pick = place; }

 protected:
  AnyCollider() = default;
  void OnDisable() override;

 private:
  friend class ContactList;

  bool _trigger = false;
  LayerMask _touches;
  std::optional<SortingPlace> _pick;
  std::vector<Ref<AnyCollider>> _ignored;
  // Which kinds of contact the components of its object, and of its body's, hear: worked out again
  // when components or bodies have come or gone.
  mutable struct {
    std::pair<uint64_t, uint64_t> source;
    uint8_t own = 0, body = 0;
  } _hearing;
  // The last trigger sweep that found it present and moved by forces.
  uint64_t _pushedInSweep = 0;

  ENGINE_COMPONENT(AnyCollider, Component, Fields(_trigger, _touches, _pick),
                   Operations(SetTrigger));
};

// Visits each `Collider` or each `Collider3D` that can be found on those layers, oldest first.
template <class Kind, class Visit>
void ForEachPresent(LayerMask layers, Visit visit) {
  Roster<Kind>::ForEachEnabled([&](Kind& collider) {
    if (layers.Contains(collider.Object().Layer()) && collider.IsPresent()) visit(collider);
  });
}

}  // namespace engine
