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
  void End(Pair& pair);
  static void Tell(const Pair& pair, Moment moment);

  // Handlers may end pairs, but only `Report` adds or removes any.
  std::vector<Pair> _pairs, _found;
  // Its exit waits until both sides have heard the enter or stay.
  const Pair* _beingReported = nullptr;
};

}  // namespace engine
