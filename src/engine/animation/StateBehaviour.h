#pragma once

#include <string_view>

#include "engine/describe/Describe.h"

namespace engine {

class Animator;

// Where one layer of an animator stands.
struct AnimatorStateInfo {
  // Empty without a machine. Valid for as long as the machine is.
  std::string_view name;
  // In lengths of the state; it goes on rising past 1.
  float normalizedTime = 0;
  // The length of its clip.
  float seconds = 0;
  bool loops = false;
  // The state's tag, empty without one.
  std::string_view tag;

  bool IsName(std::string_view other) const { return name == other; }
  bool IsTag(std::string_view other) const { return !tag.empty() && tag == other; }
};

// Code that a state carries: `behaviours: [{type: PickRandomIndex, count: 3}]`. Every animator has
// copies of its own. A derived class ends with ENGINE_TYPE.
class StateBehaviour : public Owner {
 public:
  // Its fields have been set.
  virtual void OnCreate() {}
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
};

}  // namespace engine
