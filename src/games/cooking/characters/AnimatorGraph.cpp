/*
 * Turns a state machine into name-based tables, searches them for a route and drives an animator
 * along it. `Play` looks up the animator's current state, has `FindPath` join the routes between
 * the requested states, and hands the result to `PlayStates`. For each step that coroutine may
 * swap in a random clip, then has `SetParameters` write the values that open the transition, and
 * sleeps for the clip's duration. States are matched by name throughout, and the tables are filled
 * on first use by whichever getter runs first. One cancellation source is shared by all sequences
 * of a player.
 */
#include "games/cooking/characters/AnimatorGraph.h"

#include <cmath>
#include <deque>

namespace Cooking {

namespace {

// Indexed by the numeric value of a condition's test, so the order must follow that enum.
// `SetParameters` compares these exact strings, so a renamed entry would make its conditions have
// no effect.
constexpr std::string_view ModeNames[] = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// Replaces the machine's indices with names: a destination is an index into this layer's states, a
// parameter an index into the whole machine's list. An index out of range throws from `at`.
std::vector<Transition> Read(const StateMachine& machine,
                             const std::vector<StateMachine::Transition>& transitions,
                             const StateMachine::Layer& layer) {
  std::vector<Transition> read;
  for (const StateMachine::Transition& given : transitions) {
    Transition& transition = read.emplace_back();
    transition._destinationStateName = layer.states.at(given.destination).name;
    // Only the presence of an exit time is kept, not its value; `PlayStates` waits for the end of
    // the clip whenever this is set.
    transition._hasExitTime = given.exitTime.has_value();
    for (const StateMachine::Condition& condition : given.conditions)
      transition._conditions.emplace_back(std::string(ModeNames[static_cast<int>(condition.test)]),
                                          machine.Parameters().at(condition.parameter).name,
                                          condition.threshold);
  }
  return read;
}

}  // namespace

void Condition::LogInfo() const {
  Log::Info("[Condition]\t{}\t{}\t{}", _mode, _parameterName, _threshold);
}

void Transition::LogInfo() const {
  Log::Info("[Transition]\t{}", _destinationStateName);
  for (const Condition& condition : _conditions) condition.LogInfo();
}

void State::LogName() const { Log::Info("[State]\t{}", _name); }

void State::LogInfo() const {
  LogName();
  for (const Transition& transition : _anyStateTransitions) transition.LogInfo();
  for (const Transition& transition : _transitions) transition.LogInfo();
}

// The result points into `_states`, so it is valid only while that vector is left unchanged. Null
// means that no state has the name.
const State* Layer::Find(std::string_view name) const {
  for (const State& state : _states)
    if (state._name == name) return &state;
  return nullptr;
}

void AnimatorParametersContainer::LogInfo() const {
  // A type other than 1 or 3 is printed through its bool value, triggers included.
  for (const auto& [name, value] : _parameters)
    Log::Info("[AnimatorParameters]\t{}\t{}\t{}", value.Type, name,
              value.Type == 1   ? fmt::format("{}", value.FloatValue)
              : value.Type == 3 ? fmt::format("{}", value.IntValue)
                                : fmt::format("{}", value.BoolValue));
}

const AnimatorParametersContainer& AnimatorData::GetAnimatorParametersContainer() const {
  Derive();
  return _animatorParametersContainerContainer;
}

const std::vector<Layer>& AnimatorData::CachedLayers() const {
  Derive();
  return _cachedLayers;
}

const std::vector<LayerAdjacencyList>& AnimatorData::CachedLayerAdjacencyLists() const {
  Derive();
  return _cachedLayerAdjacencyLists;
}

// Fills parameters, layers and adjacency lists together. It is const because the getters are,
// which is why those members are mutable.
void AnimatorData::Derive() const {
  // Layers that are already there, loaded or derived, also keep the parameters and adjacency lists
  // from being read again. Without a machine the tables stay as they were loaded.
  if (!_machine || !_cachedLayers.empty()) return;
  const StateMachine& machine = *_machine;
  for (const StateMachine::Parameter& parameter : machine.Parameters()) {
    ParameterValue& value = _animatorParametersContainerContainer._parameters[parameter.name];
    // The initial value is stored in all three forms and `Type` tells which one counts: 2.7
    // becomes the float 2.7, the int 2 and the bool true.
    value.Type = static_cast<int>(parameter.kind);
    value.FloatValue = parameter.initial;
    value.IntValue = static_cast<int>(parameter.initial);
    value.BoolValue = parameter.initial != 0;
  }
  for (const StateMachine::Layer& given : machine.Layers()) {
    Layer& layer = _cachedLayers.emplace_back();
    // Both vectors grow in the same pass, so one layer index fits both; `FindSinglePath` relies on
    // that.
    LayerAdjacencyList& adjacency = _cachedLayerAdjacencyLists.emplace_back();
    layer._name = adjacency._name = given.name;
    // Read once per layer, then copied into each of its states, so that a state alone is enough to
    // find every way out of it.
    std::vector<Transition> any = Read(machine, given.fromAnyState, given);
    for (const StateMachine::State& state : given.states) {
      State& read = layer._states.emplace_back();
      read._name = state.name;
      // Only the first motion counts. A state without motions, or whose first motion has no clip,
      // keeps a duration of 0, so the player does not linger on it.
      if (!state.motions.empty()) {
        read._clipName = state.motions.front().name;
        if (state.motions.front().clip) read._clipDuration = state.motions.front().clip->Seconds();
      }
      read._transitions = Read(machine, state.transitions, given);
      read._anyStateTransitions = any;
      // The entry is created even for a state with no way out. Destinations are listed once each,
      // the state's own transitions before those from any state, and this order settles ties in
      // the search.
      std::vector<std::string>& next = adjacency._states[state.name];
      for (const auto* list : {&read._transitions, &read._anyStateTransitions})
        for (const Transition& transition : *list)
          if (std::ranges::find(next, transition._destinationStateName) == next.end())
            next.push_back(transition._destinationStateName);
    }
  }
}

// Each part begins with the state where the last one ended, so its first element is dropped: A-B-C
// and C-D-E join into A-B-C-D-E. One unreachable target empties the whole result, while an empty
// sequence gives just the source.
std::vector<State> StatesPathFinder::FindPath(const State& source,
                                              const std::vector<State>& stateSequence,
                                              int layerIndex) {
  std::vector<State> path{source};
  const State* from = &source;
  for (const State& target : stateSequence) {
    std::vector<State> part = FindSinglePath(*from, target, layerIndex);
    if (part.empty()) return {};
    path.insert(path.end(), part.begin() + 1, part.end());
    from = &target;
  }
  return path;
}

std::vector<State> StatesPathFinder::FindSinglePath(const State& from, const State& to,
                                                    int layerIndex) {
  // A direct transition wins without a search. This also lets a state with a transition to itself
  // be played again; without one, the search below returns that state alone, which adds no step.
  for (const auto* list : {&from.AnyStateTransitions(), &from.Transitions()})
    for (const Transition& transition : *list)
      if (transition._destinationStateName == to.Name()) return {from, to};

  const Layer& layer = _data->CachedLayers().at(layerIndex);
  const LayerAdjacencyList& adjacency = _data->CachedLayerAdjacencyLists().at(layerIndex);
  // The helper map is a member that outlives the call, so this layer's entries must go back to
  // unvisited, or distances from the last search would block this one.
  for (const State& state : layer._states) _pathHelper[state.Name()] = PathHelper{};
  std::deque<std::string> queue{from.Name()};
  _pathHelper[from.Name()].Distance = 0;
  while (!queue.empty()) {
    std::string name = std::move(queue.front());
    queue.pop_front();
    int distance = _pathHelper[name].Distance;
    auto next = adjacency._states.find(name);
    if (next == adjacency._states.end()) continue;
    for (const std::string& neighbour : next->second) {
      PathHelper& helper = _pathHelper[neighbour];
      // The maximum distance marks a state as unvisited. With A to B and C, and both to D, B and C
      // get 1 and D gets 2 from B; when C then offers 2 as well, it is not smaller, so D keeps B.
      if (helper.Distance == std::numeric_limits<int>::max()) {
        helper = {name, distance + 1};
        queue.push_back(neighbour);
      } else if (distance + 1 < helper.Distance) {
        helper = {name, distance + 1};
      }
    }
  }
  if (_pathHelper[to.Name()].Distance == std::numeric_limits<int>::max()) return {};

  std::vector<State> path{to};
  const PathHelper* current = &_pathHelper[to.Name()];
  // Walks the predecessors back from the target. Only the source has distance 0, and each other
  // state reached has `From` set. The states are collected backwards, hence the reversal.
  while (current->Distance != 0) {
    const State* previous = layer.Find(*current->From);
    if (!previous) return {};
    path.push_back(*previous);
    current = &_pathHelper[previous->Name()];
  }
  std::ranges::reverse(path);
  return path;
}

void AnimatorParametersConfigurator::SetParameters(const std::vector<Condition>& conditions,
                                                   const AnimatorParametersContainer& container) {
  if (!_animator) return;
  // The defaults go in before the conditions, so values and pending triggers from an earlier step
  // cannot open another transition. In the reverse order this loop would wipe out what the
  // conditions had just set.
  for (const auto& [name, value] : container.Parameters()) {
    switch (value.Type) {
      case 1:
        _animator->SetFloat(name, value.FloatValue);
        break;
      case 3:
        _animator->SetInt(name, value.IntValue);
        break;
      case 4:
        _animator->SetBool(name, value.BoolValue);
        break;
      case 9:
        _animator->ResetTrigger(name);
        break;
      default:
        break;
    }
  }
  // Conditions on unknown parameters are skipped. Each one writes its value outright, so of
  // several on the same parameter the last that writes decides.
  for (const Condition& condition : conditions) {
    auto found = container.Parameters().find(condition._parameterName);
    if (found == container.Parameters().end()) continue;
    const std::string& name = condition._parameterName;
    const std::string& mode = condition._mode;
    float threshold = condition._threshold;
    int whole = static_cast<int>(std::trunc(threshold));
    switch (found->second.Type) {
      case 1:
        // The number must lie beyond the threshold, not on it: for 0.5, "Greater" sets 1.5 and
        // "Less" sets -0.5.
        if (mode == "Greater") _animator->SetFloat(name, threshold + ThresholdCrossValue);
        if (mode == "Less") _animator->SetFloat(name, threshold - ThresholdCrossValue);
        break;
      case 3:
        // The threshold is cut to a whole number first. For 2, "Equals" sets 2, "Greater" and
        // "NotEqual" set 3, and "Less" sets 1.
        if (mode == "Equals") _animator->SetInt(name, whole);
        if (mode == "Greater" || mode == "NotEqual") _animator->SetInt(name, whole + 1);
        if (mode == "Less") _animator->SetInt(name, whole - 1);
        break;
      case 4:
        if (mode == "If") _animator->SetBool(name, true);
        if (mode == "IfNot") _animator->SetBool(name, false);
        break;
      case 9:
        if (mode == "If") _animator->SetTrigger(name);
        break;
      default:
        break;
    }
  }
}

bool AnimatorParametersConfigurator::HasParameter(std::string_view parameterName,
                                                  const AnimatorParametersContainer& container) {
  return !parameterName.empty() && container.Parameters().contains(parameterName);
}

void SequentialAnimatorStatePlayer::OnCreate() {
  if (!_data) return;
  // States without an entry here keep their own clip. A second entry for the same state replaces
  // the first.
  for (const RandomClipData& clips : _data->RandomClips())
    _randomClips[clips._stateName] = ShuffleBag(clips._clips);
}

const Layer* SequentialAnimatorStatePlayer::BaseLayer() const {
  if (!_data || _data->CachedLayers().empty()) return nullptr;
  return &_data->CachedLayers()[BaseLayerIndex];
}

// Looks up the animator's current state by name in the graph's base layer, so both must use the
// same names. It returns a copy, or logs an error and returns nothing if the animator, the graph
// or the name is missing.
std::optional<State> SequentialAnimatorStatePlayer::GetCurrentState() {
  const Layer* layer = BaseLayer();
  if (layer && _animator)
    if (const State* state = layer->Find(_animator->CurrentState(BaseLayerIndex).name))
      return *state;
  Log::Error("Failed to find current state");
  return std::nullopt;
}

// `onPlayed` runs only for a sequence that was started, whether it finishes, is cancelled or
// fails. The early returns, including the one for a single state that is already current, do not
// call it.
Task<> SequentialAnimatorStatePlayer::Play(std::vector<std::string> stateNames,
                                           Callback<> onPlayed) {
  std::optional<State> current = GetCurrentState();
  if (!current) co_return;
  if (stateNames.size() == 1 && stateNames.front() == current->Name()) co_return;
  std::vector<State> states;
  for (const std::string& name : stateNames) {
    const State* state = BaseLayer()->Find(name);
    if (!state) {
      Log::Error("Failed to find state for '{}'", name);
      co_return;
    }
    states.push_back(*state);
  }
  std::vector<State> path =
      _pathFinder ? _pathFinder->FindPath(*current, states, BaseLayerIndex) : std::vector<State>{};
  if (path.empty()) {
    Log::Error("Failed to find path to state '{}'", Join(stateNames, ","));
    co_return;
  }
  // Reached only once a path exists, so a request that cannot be played leaves the running
  // sequence alone. The cancel must come before `emplace`, which replaces the source through which
  // the older sequence is stopped.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  CancellationToken token = _cancellationTokenSource.emplace().Token();
  try {
    co_await PlayStates(std::move(path), token);
  } catch (...) {
    // Cancellation arrives here as an exception too; the caller is told that playing is over, and
    // the exception is then passed on.
    onPlayed();
    throw;
  }
  onPlayed();
}

void SequentialAnimatorStatePlayer::CancelPlay() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

Task<> SequentialAnimatorStatePlayer::PlayStates(std::vector<State> states,
                                                 CancellationToken token) {
  if (states.size() >= 2) {
    const Transition* first = GetTransition(states[0], states[1]);
    if (first && first->_hasExitTime && _animator) {
      float normalized = _animator->CurrentState(BaseLayerIndex).normalizedTime;
      // Whole loops are dropped from the normalized time: at 2.25 on a 2 second clip, 0.75 of it
      // is left, so the wait is 1.5 seconds. Later steps need no such wait, because each ends by
      // waiting for its clip's duration.
      co_await Seconds((1 - (normalized - std::floor(normalized))) * states[0].ClipDuration(),
                       token);
    }
  }
  for (size_t i = 0; i + 1 < states.size(); ++i) {
    token.ThrowIfCancelled();
    // The character went while the walk waited.
    if (!_animator) co_return;
    // The clip is swapped before the parameters are set, so it is in place when the transition
    // into the state opens.
    RandomizeAnimation(states[i + 1]);
    const Transition* transition = GetTransition(states[i], states[i + 1]);
    if (!transition) throw std::runtime_error("no transition");
    if (_configurator)
      _configurator->SetParameters(transition->_conditions,
                                   _data->GetAnimatorParametersContainer());
    co_await Seconds(states[i + 1].ClipDuration(), token);
  }
}

// Searches in the same order as `FindSinglePath`, so when both kinds of transition lead to the
// destination, the one from any state supplies the conditions. The result points into `source` and
// must not outlive it.
const Transition* SequentialAnimatorStatePlayer::GetTransition(const State& source,
                                                               const State& destination) const {
  for (const auto* list : {&source.AnyStateTransitions(), &source.Transitions()})
    for (const Transition& transition : *list)
      if (transition._destinationStateName == destination.Name()) return &transition;
  Log::Error("Failed to find transition between '{}' and '{}'", source.Name(), destination.Name());
  return nullptr;
}

// The override is keyed by the name of the state's own clip, so `ClipName` must stay the original
// name however often the clip is swapped.
void SequentialAnimatorStatePlayer::RandomizeAnimation(const State& state) {
  auto bag = _randomClips.find(state.Name());
  if (bag != _randomClips.end() && _animator)
    _animator->OverrideClip(state.ClipName(), bag->second.Next());
}

}  // namespace Cooking
