/*
 * Decides which colliders may meet and keeps their ignore lists, which hold each pair on both
 * sides so that either one can undo it.
 */
#include "engine/physics/colliders/AnyCollider.h"

#include <algorithm>

#include "engine/physics/ContactList.h"

namespace engine {

bool AnyCollider::CanMeet(const AnyCollider& other) const {
  return _touches.Contains(other.Object().Layer()) && other._touches.Contains(Object().Layer()) &&
         std::ranges::find(_ignored, &other, &Ref<AnyCollider>::Get) == _ignored.end();
}

void AnyCollider::Ignore(AnyCollider& other, bool ignore) {
  for (auto [one, another] : {std::pair(this, &other), std::pair(&other, this)}) {
    // Clearing the old entry and dead references first means that ignoring twice leaves one entry.
    std::erase_if(one->_ignored, [&](const auto& each) { return !each || each.Get() == another; });
    if (ignore) one->_ignored.push_back(another);
  }
}

bool AnyCollider::IsTouching(const AnyCollider& other) const {
  return ContactList::Instance().AreTouching(*this, other);
}

void AnyCollider::OnDisable() {
  // The list is emptied before the loop because Ignore edits both colliders' lists, this one
  // included.
  for (const Ref<AnyCollider>& other : std::exchange(_ignored, {})) {
    if (other) Ignore(*other, false);
  }
  ContactList::Instance().EndAllOf(*this);
}

}  // namespace engine
