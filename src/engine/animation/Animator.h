#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateMachine.h"

namespace engine {

// Runs a state machine on its object and the children. What no playing state keys returns to rest.
// Disabling it freezes it; deactivating its object also resets states and parameters.
//
// A parameter or state that the machine lacks is warned of once, and otherwise ignored.
class Animator : public ClipPlayer {
 public:
  // The first layer that has the state.
  static constexpr int AnyLayer = -1;

  const std::shared_ptr<StateMachine>& Machine() const { return _machine; }
  void SetMachine(std::shared_ptr<StateMachine> machine);
  // Back to the rest pose, the first states and the parameters' first values; the clips' objects
  // are looked up anew.
  void Rebind();
  // Only looks up the clips' objects anew: the states, times and parameters stay.
  void RebindObjects();
  void SetKeepsStateWhenInactive(bool keeps) { _keepsStateWhenInactive = keeps; }

  bool HasParameter(AnimationName name) const { return _machine && _machine->FindParameter(name); }
  void SetFloat(AnimationName name, float value);
  void SetInt(AnimationName name, int value) { SetFloat(name, value); }
  void SetBool(AnimationName name, bool value) { SetFloat(name, value); }
  // For scene events, which pass one argument.
  void SetTrue(AnimationName name) { SetBool(name, true); }
  void SetFalse(AnimationName name) { SetBool(name, false); }
  // It stays set until a transition uses it.
  void SetTrigger(AnimationName name) { SetBool(name, true); }
  void ResetTrigger(AnimationName name) { SetBool(name, false); }
  float GetFloat(AnimationName name);
  int GetInt(AnimationName name) { return RoundToInt(GetFloat(name)); }
  bool GetBool(AnimationName name) { return GetFloat(name) != 0; }

  // These change the state at once, and the pose with the next step. A state that is playing and
  // has not reached its end goes on, except with `PlayFrom`.
  void Play(AnimationName state) { CrossFade(state, 0); }
  void PlayOnLayer(AnimationName state, int layer) { CrossFade(state, 0, layer); }
  void CrossFade(AnimationName state, float seconds, int layer = AnyLayer);
  void PlayFrom(AnimationName state, float normalizedTime, int layer = AnyLayer);

  // During a cross-fade, the state that is fading in.
  AnimatorStateInfo CurrentState(int layer = 0);
  bool IsInTransition(int layer = 0);
  bool HasState(AnimationName state, int layer = AnyLayer) const;

  int LayerCount() const { return _machine ? _machine->Layers().size() : 0; }
  // -1 when there is none.
  int LayerIndex(AnimationName name) const;
  float LayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);

  // Plays `clip` wherever the machine has the clip of that name; null undoes it.
  void OverrideClip(AnimationName name, std::shared_ptr<AnimationClip> clip);
  // The override, or the machine's own; null when there is neither.
  std::shared_ptr<AnimationClip> FindClip(AnimationName name) const;

  void CheckData() override;

 private:
  using State = StateMachine::State;
  using Transition = StateMachine::Transition;

  struct Playback {
    const State* state = nullptr;
    double time = 0;
    // Of a state that is fading out: its part among all that are.
    float share = 0;
  };
  struct LayerRun {
    Playback current;
    std::vector<Playback> leaving;
    float weight = 1;
    // The weight of `current`, and how long it takes from 0 to 1.
    float faded = 1, fadeSeconds = 0;
  };
  // The two clips that a state mixes, and the second's weight.
  struct Blend {
    const Rig::Clip &first, &second;
    float amount;

    float Seconds() const { return Lerp(first->Seconds(), second->Seconds(), amount); }
    const Rig::Clip& Leading() const { return amount > 0.5f ? second : first; }
  };
  struct Notice {
    std::shared_ptr<StateBehaviour> behaviour;
    bool entered;
    AnimatorStateInfo state;
    int layer;
  };
  struct Place {
    int layer;
    const State* state;
  };

  void OnDisable() override;
  void Step(float seconds) override;

  void Start();
  void CopyBehaviours();
  LayerRun* FindLayer(int layer);
  float* FindValue(std::string_view name);
  std::optional<Place> FindState(std::string_view name, int layer) const;
  void WarnOnce(std::string_view what, std::string_view name);
  template <class Visit>
  void ForEachMotion(Visit visit) const;

  const Rig::Clip& ClipOf(const StateMachine::Motion& motion) const;
  Blend BlendOf(const State& state) const;
  AnimatorStateInfo InfoOf(const Playback& playback) const;

  void MoveOn(Playback& playback, float seconds) const;
  void StepLayer(int layer, float seconds);
  const Transition* ChooseTransition(int layer, double timeBefore) const;
  bool IsTrigger(const StateMachine::Condition& condition) const;
  void Enter(Place place, double time, float fadeSeconds);
  void MixLayer(const LayerRun& run);
  void QueueNotices(int layer, bool entered);
  void DeliverNotices();

  std::shared_ptr<StateMachine> _machine;
  std::map<std::string, Rig::Clip, std::less<>> _overrides;
  bool _keepsStateWhenInactive = false;

  bool _started = false, _bound = false;
  std::vector<float> _values;
  std::vector<int> _usedTriggers;
  std::vector<LayerRun> _layers;
  // This animator's copies, by the machine's originals.
  std::map<const StateBehaviour*, std::shared_ptr<StateBehaviour>> _behaviours;
  // Behaviours run after the step, when they are free to change anything.
  std::vector<Notice> _notices;
  std::set<std::string, std::less<>> _warnedOf;

  ENGINE_COMPONENT(Animator, ClipPlayer, Fields(_machine, _overrides, _keepsStateWhenInactive),
                   Operations(SetTrigger, ResetTrigger, SetTrue, SetFalse, Play, Rebind,
                              SetMachine));
};

}  // namespace engine
