#pragma once

#include <utility>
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

    // Set when it is found, since pairs are sorted by it: the first's id, then the second's with
    // the kind in its lowest bits. Ids are counted from one and never come near the top bits.
    using Id = std::pair<uint64_t, uint64_t>;
    Id key;

    const auto& Key() const { return key; }
    Pair Reversed() const { return {kind, second, first, point, -normal, -relativeVelocity}; }
  };

  static ContactList& Instance();

  // A pair may be found many times in a step, and either way round.
  void Found(const Pair& pair);
  void FindTriggerOverlaps();
  void Report();

  // Whether the collider's object, or its body's, has a component that hears contacts of that kind.
  bool MayHear(const AnyCollider& collider, Kind kind) const {
    return MayHear(collider, false, kind) || MayHear(collider, true, kind);
  }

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
  // Whether the collider's object, or its body's, has a component that hears contacts of that
  // kind, so that the others are not searched. Kept until components or bodies come or go.
  bool MayHear(const AnyCollider& collider, bool ofBody, Kind kind) const;
  void End(Pair& pair);
  bool Tell(const Pair& pair, Moment moment, bool reversed = false) const;

  // Handlers may end pairs, but only `Report` adds or removes any.
  std::vector<Pair> _pairs, _found;
  // The found in order, each pair once, until they become the pairs.
  std::vector<Pair> _sorted;
  // Its exit waits until both sides have heard the enter or stay.
  const Pair* _beingReported = nullptr;
};

}  // namespace engine
