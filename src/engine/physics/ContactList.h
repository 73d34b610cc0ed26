#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/colliders/AnyCollider.h"

namespace engine {

// Remembers which colliders touch, and turns each step's findings into enter, stay and exit.
class ContactList {
 public:
  enum class Kind { Trigger, Collision, Trigger3D };

  struct Pair {
    Kind kind;
    Ref<AnyCollider> first, second;
    // Of a collision, as the first sees it.
    Vec2 point, normal, relativeVelocity;
    // Between its enter and its exit.
    bool entered = false;

    auto Key() const { return std::tuple(first.Lifetime().Id(), second.Lifetime().Id(), kind); }
    Pair Reversed() const { return {kind, second, first, point, -normal, -relativeVelocity}; }
  };

  static ContactList& Instance();

  // A pair may be found many times in a step, and either way round.
  void Found(const Pair& pair);
  void FindTriggerOverlaps();
  void Report();

  void EndAllOf(const AnyCollider& collider);
  bool AreTouching(const AnyCollider& one, const AnyCollider& other) const;
  // Those that touch it as of the last step.
  template <class Visit>
  void ForEachTouching(const AnyCollider& collider, Visit visit) const {
    for (const Pair& pair : _pairs) {
      if (!pair.entered || !pair.first || !pair.second) continue;
      if (pair.first == &collider) visit(*pair.second);
      if (pair.second == &collider) visit(*pair.first);
    }
  }

 private:
  enum Moment { Enter, Stay, Exit };

  template <class Shape>
  void FindOverlaps(Kind kind);
  // Which objects of this step's pairs have a component that hears contacts of each kind, so that
  // the others are not searched. As of the start of the report.
  void FindListeners();
  bool MayHear(const SceneObject& object, Kind kind) const;
  void End(Pair& pair);
  void Tell(const Pair& pair, Moment moment) const;

  // Handlers may end pairs, but only `Report` adds or removes any.
  std::vector<Pair> _pairs, _found;
  // Only while a report runs.
  std::vector<std::pair<const SceneObject*, uint8_t>> _listeners;
  // Its exit waits until both sides have heard the enter or stay.
  const Pair* _beingReported = nullptr;
};

}  // namespace engine
