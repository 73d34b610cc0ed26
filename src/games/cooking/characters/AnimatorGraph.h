// Walks a character's animation machine through a chain of named states. A copy of the machine's
// graph (`AnimatorData`) gives the shortest way from the current state through every state asked
// for; each step sets exactly the parameters that its transition asks for, after putting every
// parameter back to its default, and waits for the reached state's clip.
#pragma once

#include <map>
#include <optional>

#include "engine/animation/Animator.h"
#include "games/cooking/common/ShuffleBag.h"
#include "kit/Config.h"

namespace Cooking {

enum class AnimatorTransitionConditionType {
  If = 0,
  IfNot = 1,
  Greater = 2,
  Less = 3,
  Equals = 4,
  NotEqual = 5
};

struct Condition {
  Condition() = default;
  Condition(std::string mode, std::string parameterName, float threshold)
      : _parameterName(std::move(parameterName)), _mode(std::move(mode)), _threshold(threshold) {}

  // One of the names of `AnimatorTransitionConditionType`.
  std::string _parameterName, _mode;
  float _threshold = 0;

  void LogInfo() const;

  ENGINE_RECORD(Condition, Fields((_parameterName, "parameterName"), (_mode, "mode"),
                                  (_threshold, "threshold")));
};

struct Transition {
  std::string _destinationStateName;
  // It waits for the end of the clip that plays.
  bool _hasExitTime = true;
  std::vector<Condition> _conditions;

  void LogInfo() const;

  ENGINE_RECORD(Transition, Fields((_destinationStateName, "destinationStateName"),
                                   (_hasExitTime, "hasExitTime"), (_conditions, "conditions")));
};

struct State {
  const std::string& Name() const { return _name; }
  const std::string& ClipName() const { return _clipName; }
  float ClipDuration() const { return _clipDuration; }
  const std::vector<Transition>& Transitions() const { return _transitions; }
  // The layer's transitions that may leave from any state.
  const std::vector<Transition>& AnyStateTransitions() const { return _anyStateTransitions; }
  void LogName() const;
  void LogInfo() const;

  std::string _name, _clipName;
  float _clipDuration = 0;
  std::vector<Transition> _transitions, _anyStateTransitions;

  ENGINE_RECORD(State, Fields((_name, "name"), (_clipName, "clipName"),
                              (_clipDuration, "clipDuration"), (_transitions, "transitions"),
                              (_anyStateTransitions, "anyStateTransitions")));
};

struct Layer {
  std::string _name;
  // The first of a name stands for every state of that name.
  std::vector<State> _states;

  const State* Find(std::string_view name) const;

  ENGINE_RECORD(Layer, Fields((_name, "name"), (_states, "states")));
};

struct LayerAdjacencyList {
  std::string _name;
  // The states one transition away from each state, in the order that a search visits them.
  std::map<std::string, std::vector<std::string>, std::less<>> _states;

  ENGINE_RECORD(LayerAdjacencyList, Fields((_name, "name"), (_states, "states")));
};

struct ParameterValue {
  // 1 float, 3 int, 4 bool, 9 trigger.
  int Type = 1;
  bool BoolValue = false;
  float FloatValue = 0;
  int IntValue = 0;

  ENGINE_RECORD(ParameterValue, Fields(Type, BoolValue, FloatValue, IntValue));
};

struct AnimatorParametersContainer {
  std::map<std::string, ParameterValue, std::less<>>& Parameters() { return _parameters; }
  const std::map<std::string, ParameterValue, std::less<>>& Parameters() const {
    return _parameters;
  }
  void LogInfo() const;

  std::map<std::string, ParameterValue, std::less<>> _parameters;

  ENGINE_RECORD(AnimatorParametersContainer, Fields((_parameters, "parameters")));
};

struct RandomClipData {
  std::string _stateName;
  std::vector<std::shared_ptr<AnimationClip>> _clips;

  ENGINE_RECORD(RandomClipData, Fields((_stateName, "stateName"), (_clips, "clips")));
};

// The graph of a character's machine. Given `machine`, it is read from that machine the first time
// that it is asked for, unless it was written out.
class AnimatorData : public ConfigAsset {
 public:
  const AnimatorParametersContainer& GetAnimatorParametersContainer() const;
  const std::vector<Layer>& CachedLayers() const;
  const std::vector<LayerAdjacencyList>& CachedLayerAdjacencyLists() const;
  const std::vector<RandomClipData>& RandomClips() const { return _randomClips; }

  bool IsOverrideAnimatorController = false;

 private:
  void Derive() const;

  mutable AnimatorParametersContainer _animatorParametersContainerContainer;
  mutable std::vector<Layer> _cachedLayers;
  mutable std::vector<LayerAdjacencyList> _cachedLayerAdjacencyLists;
  std::vector<RandomClipData> _randomClips;
  std::shared_ptr<StateMachine> _machine;

  ENGINE_TYPE(AnimatorData, ConfigAsset,
              Fields((_animatorParametersContainerContainer, "parameters"),
                     (_cachedLayers, "layers"), (_cachedLayerAdjacencyLists, "adjacency"),
                     _randomClips, _machine, IsOverrideAnimatorController));
};

struct IStatesPathFinder {
  virtual ~IStatesPathFinder() = default;
  // From `source` through every state of the sequence in turn; empty when one cannot be reached.
  virtual std::vector<State> FindPath(const State& source, const std::vector<State>& stateSequence,
                                      int layerIndex) = 0;
};

struct IParametersConfigurator {
  virtual ~IParametersConfigurator() = default;
  virtual void SetParameters(const std::vector<Condition>& conditions,
                             const AnimatorParametersContainer& container) = 0;
  virtual bool HasParameter(std::string_view parameterName,
                            const AnimatorParametersContainer& container) = 0;
};

struct IStatePlayer {
  virtual ~IStatePlayer() = default;
  virtual Task<> Play(std::vector<std::string> stateNames, Callback<> onPlayed) = 0;
  virtual void CancelPlay() = 0;
  virtual std::optional<State> GetCurrentState() = 0;
};

// A breadth-first search over the graph; ties keep the predecessor found first.
class StatesPathFinder : public Component, public IStatesPathFinder {
 public:
  std::vector<State> FindPath(const State& source, const std::vector<State>& stateSequence,
                              int layerIndex) override;

 private:
  struct PathHelper {
    std::optional<std::string> From;
    int Distance = std::numeric_limits<int>::max();
  };
  std::vector<State> FindSinglePath(const State& from, const State& to, int layerIndex);

  kit::Config<AnimatorData> _data;
  std::map<std::string, PathHelper, std::less<>> _pathHelper;

  ENGINE_COMPONENT(StatesPathFinder, Component, Fields(_data));
};

// Makes a transition's conditions hold.
class AnimatorParametersConfigurator : public Component, public IParametersConfigurator {
 public:
  // How far past a threshold a number is pushed.
  static constexpr float ThresholdCrossValue = 1.0f;

  void SetParameters(const std::vector<Condition>& conditions,
                     const AnimatorParametersContainer& container) override;
  bool HasParameter(std::string_view parameterName,
                    const AnimatorParametersContainer& container) override;

 private:
  Ref<Animator> _animator;

  ENGINE_COMPONENT(AnimatorParametersConfigurator, Component, Fields(_animator));
};

// Plays one chain of states at a time: a newer one that can be played stops the one before.
class SequentialAnimatorStatePlayer : public Component, public IStatePlayer {
 public:
  static constexpr int BaseLayerIndex = 0;

  Task<> Play(std::vector<std::string> stateNames, Callback<> onPlayed) override;
  void CancelPlay() override;
  std::optional<State> GetCurrentState() override;
  // For scene data: plays the states, in order.
  void PlaySequence(std::vector<std::string> stateNames) { Play(std::move(stateNames), {}); }
  // Lets go of the current sequence's source without cancelling it.
  void Dispose() { _cancellationTokenSource.reset(); }

 private:
  void OnCreate() override;
  void OnDestroy() override { Dispose(); }
  Task<> PlayStates(std::vector<State> states, CancellationToken token);
  const Transition* GetTransition(const State& source, const State& destination) const;
  void RandomizeAnimation(const State& state);
  const Layer* BaseLayer() const;

  kit::Config<AnimatorData> _data;
  Ref<Animator> _animator;
  Ref<IParametersConfigurator> _configurator;
  Ref<IStatesPathFinder> _pathFinder;
  std::map<std::string, ShuffleBag<std::shared_ptr<AnimationClip>>, std::less<>> _randomClips;
  std::optional<CancellationSource> _cancellationTokenSource;

  ENGINE_COMPONENT(SequentialAnimatorStatePlayer, Component,
                   Fields(_data, _animator, _configurator, _pathFinder),
                   Operations(PlaySequence, CancelPlay));
};

}  // namespace Cooking
