// What makes heroes bored now and then, and picks random variants inside their state machines.
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "games/dressing/hero/DressingHero.h"
#include "kit/utils/Randomizers.h"
#include "ui/widgets/URandom.h"

namespace Dressing {

using namespace Messages;

// Picks a hero to be bored, and now and then a second one.
class BoredAnimationDispatcher : public Component {
 public:
  // Draws for a second hero at most this many times, so that a randomizer which keeps returning
  // the same index cannot hang the game.
  static constexpr int MaxSecondHeroDraws = 16;

  void SetRandomMax() { _randomizer->SetMax(static_cast<int>(_heroNames.size())); }

  void SetHeroBored() {
    if (_heroNames.empty()) return;
    int index = GetHeroBored();
    DispatchHeroName(index);
    if (IsMultipleHeroBored()) SetMultipleHeroBored(index);
  }

  int GetHeroBored() { return _randomizer->GetIndex(); }

  void DispatchHeroName(int index) {
    if (index >= 0 && index < static_cast<int>(_heroNames.size()))
      Signals::Get<SetHeroBoredSignal>().Dispatch(_heroNames[index]);
  }

  bool IsMultipleHeroBored() {
    return _multipleBoredChance >= _multipleBoredRandomizer->GetIndex();
  }

  void SetMultipleHeroBored(int denyHeroNumber) {
    if (_heroNames.size() < 2) return;
    for (int draw = 0; draw < MaxSecondHeroDraws; ++draw) {
      int index = _randomizer->GetIndex();
      if (index != denyHeroNumber) return DispatchHeroName(index);
    }
  }

 private:
  std::vector<HeroName> _heroNames;
  Ref<kit::IRandomizer> _randomizer;
  int _multipleBoredChance = 0;
  Ref<kit::IRandomizer> _multipleBoredRandomizer;

  ENGINE_COMPONENT(BoredAnimationDispatcher, Component,
                   Fields(_heroNames, _randomizer, _multipleBoredChance, _multipleBoredRandomizer),
                   Operations(SetRandomMax, SetHeroBored));
};

class CurrentHeroBoredAnimationDispatcher : public Component {
 public:
  void Dispatch() {
    if (!_dressingEvents) return;
    if (Ref<DressingHero> hero = _dressingEvents->Hero())
      Signals::Get<SetHeroBoredSignal>().Dispatch(hero->Name());
  }

 private:
  void OnCreate() override { _dressingEvents = DressingEvents::Instance; }

  Ref<DressingEvents> _dressingEvents;

  ENGINE_COMPONENT(CurrentHeroBoredAnimationDispatcher, Component, Operations(Dispatch));
};

// On entering its state, sets an integer to the next of `animationCount` variants, each once a
// round in random order.
class DressingRandomAnimationPlay : public StateBehaviour {
 public:
  void OnCreate() override { _uRandom.emplace(0, animationCount - 1); }
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    if (_uRandom) animator.SetInt(_parameter, _uRandom->Next());
  }

 private:
  std::string _parameter = "RandomIndex";
  int animationCount = 1;
  std::optional<URandom> _uRandom;

  ENGINE_TYPE(DressingRandomAnimationPlay, StateBehaviour,
              Fields(_parameter, (animationCount, AtLeast(0))));
};

}  // namespace Dressing
