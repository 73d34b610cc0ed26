#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Jumblo {

// Draws the parameter "Random", from 1 to `maxRandom`, for the state's transitions to choose by.
class RandomAnim : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    animator.SetInt("Random", Random::Range(1, maxRandom + 1));
  }

  int maxRandom = 1;

  ENGINE_TYPE(RandomAnim, StateBehaviour, Fields(maxRandom));
};

}  // namespace Jumblo
