#include "engine/physics/ContactList.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Notify.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

using Pair = ContactList::Pair;

bool BothArePresent(const Pair& pair) {
  return pair.first && pair.first->IsPresent() && pair.second && pair.second->IsPresent();
}

bool MayReport(const Collider& a, const Collider& b) {
  Body *one = a.BodyNow(), *other = b.BodyNow();
  if (one || other) return one != other;
  return &a.Object() != &b.Object() && (a.HasMoved() || b.HasMoved());
}
Vec2 Velocity(const Collider& collider) {
  Body* body = collider.BodyNow();
  return body ? body->Velocity() : Vec2();
}

bool MayReport(const Collider3D& a, const Collider3D& b) { return &a.Object() != &b.Object(); }

// How the solver sees a collider: as moved by forces, as moved by its velocity or by hand (for
// which it makes no contacts), or as standing still.
enum class Role { Pushed, Steered, Still };
Role RoleOf(const Collider& collider) {
  Body* body = collider.BodyNow();
  if (body) return body->Type() == BodyType::Dynamic ? Role::Pushed : Role::Steered;
  return collider.HasMoved() ? Role::Steered : Role::Still;
}
Role RoleOf(const Collider3D&) { return Role::Still; }

// Steered shapes meet each other and what stands still; the solver finds the rest.
bool MeetByShape(Role a, Role b) {
  return (a == Role::Steered || b == Role::Steered) && a != Role::Pushed && b != Role::Pushed;
}

const FrameStep forget(Phase::Shutdown, [] { ContactList::Instance() = {}; });

// Whether the collider is one upright box that fills its bounds.
bool IsUprightBox(const Collider& collider, const Bounds& bounds) {
  std::span<const Convex> pieces = collider.WorldPieces();
  if (pieces.size() != 1 || pieces[0].count != 4 || pieces[0].radius != 0) return false;
  return std::ranges::all_of(pieces[0].Points(), [&](Vec2 corner) {
    return (corner.x == bounds.min.x || corner.x == bounds.max.x) &&
           (corner.y == bounds.min.y || corner.y == bounds.max.y);
  });
}

// What a component hears depends on its class alone, and a search of its bases costs, so each
// class is searched once.
uint8_t KindsHeardBy(Component& component) {
  using Kind = ContactList::Kind;
  static std::vector<std::pair<const std::type_info*, uint8_t>> known;
  const std::type_info* type = &typeid(component);
  for (const auto& [each, kinds] : known) {
    if (each == type) return kinds;
  }
  uint8_t kinds = 0;
  if (dynamic_cast<TriggerHandler*>(&component)) kinds |= 1 << int(Kind::Trigger);
  if (dynamic_cast<CollisionHandler*>(&component)) kinds |= 1 << int(Kind::Collision);
  if (dynamic_cast<Trigger3DHandler*>(&component)) kinds |= 1 << int(Kind::Trigger3D);
  known.push_back({type, kinds});
  return kinds;
}

// Like `Notify`, but asks only the components whose class hears that kind.
template <class Handler, class Method, class... Args>
void NotifyHearing(const SceneObject& object, ContactList::Kind kind, Method method,
                   Args&&... args) {
  ForEachComponent(object, [&](Component& component) {
    if (!(KindsHeardBy(component) & 1 << int(kind))) return;
    if (auto* handler = dynamic_cast<Handler*>(&component)) {
      Guarded("a contact handler", &component, [&] { (handler->*method)(args...); });
    }
  });
}

}  // namespace

ContactList& ContactList::Instance() {
  static ContactList list;
  return list;
}

void ContactList::Found(const Pair& pair) {
  Pair& found = _found.emplace_back(
      pair.first->InstanceId() < pair.second->InstanceId() ? pair : pair.Reversed());
  found.key = {found.first.Lifetime().Id(),
               found.second.Lifetime().Id() << 2 | static_cast<uint64_t>(found.kind)};
}

void ContactList::FindTriggerOverlaps() {
  FindOverlaps<Collider>(Kind::Trigger);
  FindOverlaps<Collider3D>(Kind::Trigger3D);
}

// Sweeps from left to right, so that only neighbours are compared.
template <class Shape>
void ContactList::FindOverlaps(Kind kind) {
  struct Entry {
    Shape* collider;
    Role role;
    Bounds bounds;
  };
  static std::vector<Entry> entries;
  entries.clear();
  // Shapes that forces move meet only triggers here, which find them in the solver's own tree.
  // They are marked as they are walked, so that a trigger need not ask each again.
  static uint64_t sweeps = 0;
  uint64_t sweep = ++sweeps;
  ForEachPresent<Shape>({}, [&](Shape& collider) {
    Role role = RoleOf(collider);
    if (role == Role::Pushed) collider._pushedInSweep = sweep;
    if (role != Role::Pushed || collider.IsTrigger()) entries.push_back({&collider, role});
  });
  if (std::ranges::none_of(entries, [](const Entry& entry) {
        return entry.collider->IsTrigger() || entry.role == Role::Steered;
      })) {
    return;
  }

  for (Entry& entry : entries) entry.bounds = entry.collider->WorldBounds();
  if constexpr (std::is_same_v<Shape, Collider>) {
    static std::vector<Simulation::SolidNear> near;
    for (const Entry& entry : entries) {
      if (!entry.collider->IsTrigger() || std::isnan(entry.bounds.min.x)) continue;
      Shape& trigger = *entry.collider;
      Simulation::FindSolidsIn(entry.bounds, IsUprightBox(trigger, entry.bounds), near);
      // What forces move has a body, so that only the trigger's own body is left out.
      Body* own = trigger.BodyNow();
      for (auto [other, inside] : near) {
        if (other->_pushedInSweep != sweep || (own && other->BodyNow() == own)) continue;
        if (!trigger.CanMeet(*other)) continue;
        if (inside || trigger.Overlaps(*other)) Found({kind, trigger, *other});
      }
    }
  }
  std::erase_if(entries, [](const Entry& entry) { return std::isnan(entry.bounds.min.x); });
  std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });
  for (auto a = entries.begin(); a != entries.end(); ++a) {
    for (auto b = a + 1; b != entries.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
      Shape &one = *a->collider, &other = *b->collider;
      bool solid = !one.IsTrigger() && !other.IsTrigger();
      if (solid && (kind != Kind::Trigger || !MeetByShape(a->role, b->role))) continue;
      if (a->bounds.min.y > b->bounds.max.y || b->bounds.min.y > a->bounds.max.y) continue;
      if (!MayReport(one, other) || !one.CanMeet(other)) continue;
      if (!solid) {
        if (one.Overlaps(other)) Found({kind, one, other});
      } else if constexpr (std::is_same_v<Shape, Collider>) {
        if (auto contact = one.ContactWith(other)) {
          Found({Kind::Collision, one, other, contact->point, contact->normal,
                 Velocity(other) - Velocity(one)});
        }
      }
    }
  }
}

void ContactList::Report() {
  // Sorted by their keys alone, which are small to move, keeping the last found of each pair.
  // While both halves of every key fit in 32 bits, as they do for a long time, a key is one number.
  _sorted.clear();
  auto sortFound = [&](auto& order, auto key) {
    order.clear();
    for (uint32_t i = 0; i < _found.size(); ++i) order.push_back({key(_found[i].Key()), ~i});
    std::ranges::sort(order);
    for (size_t i = 0; i < order.size(); ++i) {
      if (i == 0 || order[i].first != order[i - 1].first) {
        _sorted.push_back(_found[~order[i].second]);
      }
    }
  };
  bool small = std::ranges::all_of(
      _found, [](const Pair& pair) { return (pair.key.first | pair.key.second) >> 32 == 0; });
  if (small) {
    static std::vector<std::pair<uint64_t, uint32_t>> order;
    sortFound(order, [](Pair::Id id) { return id.first << 32 | id.second; });
  } else {
    static std::vector<std::pair<Pair::Id, uint32_t>> order;
    sortFound(order, [](Pair::Id id) { return id; });
  }
  _found.clear();

  // Both are sorted, so a walk through them matches the old pairs with the new. The exits come
  // first, since their handlers may end other pairs.
  auto match = [&](auto visit) {
    auto found = _sorted.begin();
    for (Pair& old : _pairs) {
      while (found != _sorted.end() && found->Key() < old.Key()) ++found;
      visit(old, found != _sorted.end() && found->Key() == old.Key() ? &*found : nullptr);
    }
  };
  match([&](Pair& old, Pair* found) {
    if (!found) End(old);
  });
  match([](Pair& old, Pair* found) {
    if (found) found->entered = old.entered;
  });
  // Each list keeps its storage, which grows only with the most pairs ever found.
  _pairs.swap(_sorted);
  _sorted.clear();

  for (Pair& pair : _pairs) {
    bool present = BothArePresent(pair);
    if (present) {
      Moment moment = std::exchange(pair.entered, true) ? Stay : Enter;
      _beingReported = &pair;
      bool told = Tell(pair, moment);
      told |= Tell(pair, moment, true);
      _beingReported = nullptr;
      // Only a handler can have taken either away.
      if (told) present = BothArePresent(pair);
    }
    if (!present) End(pair);
  }
}

void ContactList::EndAllOf(const AnyCollider& collider) {
  for (Pair& pair : _pairs) {
    if (pair.first == &collider || pair.second == &collider) End(pair);
  }
}

bool ContactList::AreTouching(const AnyCollider& one, const AnyCollider& other) const {
  if (std::ranges::any_of(_pairs, [&](const Pair& pair) {
        return pair.entered && ((pair.first == &one && pair.second == &other) ||
                                (pair.first == &other && pair.second == &one));
      })) {
    return true;
  }
  // The solver's collisions are kept only for those who hear them.
  auto *a = dynamic_cast<const Collider*>(&one), *b = dynamic_cast<const Collider*>(&other);
  return a && b && !a->IsTrigger() && !b->IsTrigger() && a->IsPresent() && b->IsPresent() &&
         Simulation::SolidsTouch(*a, *b);
}

bool ContactList::MayHear(const AnyCollider& collider, bool ofBody, Kind kind) const {
  auto& hearing = collider._hearing;
  std::pair source(Component::Generation(), Body::Generation());
  if (std::exchange(hearing.source, source) != source) {
    auto kinds = [](const SceneObject& object) {
      uint8_t found = 0;
      ForEachComponent(object, [&](Component& component) { found |= KindsHeardBy(component); });
      return found;
    };
    hearing.own = kinds(collider.Object());
    auto* plane = dynamic_cast<const Collider*>(&collider);
    Body* body = plane ? plane->BodyNow() : nullptr;
    hearing.body = body ? kinds(body->Object()) : 0;
  }
  return (ofBody ? hearing.body : hearing.own) & (1 << int(kind));
}

void ContactList::End(Pair& pair) {
  if (&pair == _beingReported || !std::exchange(pair.entered, false)) return;
  Tell(pair, Exit);
  Tell(pair, Exit, true);
}

// Tells the first of the pair about the second, or the second about the first. Whether it asked
// anyone.
bool ContactList::Tell(const Pair& pair, Moment moment, bool reversed) const {
  const Ref<AnyCollider>& first = reversed ? pair.second : pair.first;
  const Ref<AnyCollider>& second = reversed ? pair.first : pair.second;
  if (!first || !second) return false;
  // Most colliders have no one who hears, which is cheaper to know than anything else here.
  bool flat = pair.kind != Kind::Trigger3D;
  if (flat && !MayHear(*first, false, pair.kind) && !MayHear(*first, true, pair.kind)) {
    return false;
  }
  // A scene that is going away has no use for exits.
  if (!first->Object().GetScene().IsLoaded()) return false;
  Ref<SceneObject> object = first->Object();

  if (pair.kind == Kind::Trigger3D) {
    using Handler = Trigger3DHandler;
    std::array methods{&Handler::OnTriggerEnter3D, &Handler::OnTriggerStay3D,
                       &Handler::OnTriggerExit3D};
    NotifyHearing<Handler>(*object, pair.kind, methods[moment], static_cast<Collider3D&>(*second));
    return true;
  }

  auto& own = static_cast<Collider&>(*first);
  auto& other = static_cast<Collider&>(*second);
  Body* body = own.BodyNow();
  Ref<SceneObject> bodyObject = body ? &body->Object() : nullptr;
  for (Ref<SceneObject> listener : {object, bodyObject == object ? nullptr : bodyObject}) {
    if (!listener || !MayHear(own, listener != object, pair.kind)) continue;
    if (pair.kind == Kind::Trigger) {
      using Handler = TriggerHandler;
      std::array methods{&Handler::OnTriggerEnter, &Handler::OnTriggerStay,
                         &Handler::OnTriggerExit};
      NotifyHearing<Handler>(*listener, pair.kind, methods[moment], other);
    } else {
      using Handler = CollisionHandler;
      float sign = reversed ? -1 : 1;
      std::array methods{&Handler::OnCollisionEnter, &Handler::OnCollisionStay,
                         &Handler::OnCollisionExit};
      NotifyHearing<Handler>(
          *listener, pair.kind, methods[moment],
          Collision{own, other, pair.point, sign * pair.normal, sign * pair.relativeVelocity});
    }
  }
  return true;
}

}  // namespace engine
