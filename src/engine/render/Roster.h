#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// All components of one class, oldest first. They join as they are constructed, so that a derived
// class is free to override any hook.
template <class T>
class Roster {
 public:
  static void Join(T& member) {
    // Without this the list would grow for ever in a run that never draws.
    if (_members.size() == _members.capacity() && _walks == 0) {
      Prune();
      _members.reserve(2 * _members.size());
    }
    _members.push_back(member);
  }

  template <class Visit>
  static void ForEachEnabled(Visit visit) {
    bool anyGone = false;
    Walk walk;
    for (size_t i = 0; i < _members.size(); ++i) {
      T* member = _members[i].Get();
      anyGone |= !member;
      if (member && member->IsActiveAndEnabled()) visit(*member);
    }
    if (anyGone && _walks == 1) Prune();
  }

 private:
  // Members keep their places while another walk is under way.
  struct Walk {
    Walk() { ++_walks; }
    ~Walk() { --_walks; }
  };

  static void Prune() {
    std::erase_if(_members, [](const Ref<T>& member) { return !member; });
  }

  static inline std::vector<Ref<T>> _members;
  static inline int _walks = 0;
};

}  // namespace engine
