/*
 * Turns the notation of a state machine into a graph of layers, states, motions and transitions.
 * `OnLoaded` reads the parameters first and then gives each layer to a `LayerReader`, which lists
 * the layer's states by name before it reads what they contain. Names of parameters and states
 * become indices into their vectors on the way, so the finished graph can be followed without
 * comparing text. An unknown name fails at the place in the data that used it.
 */
#include "engine/animation/StateMachine.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

using Parameter = StateMachine::Parameter;
using Condition = StateMachine::Condition;
using Transition = StateMachine::Transition;
using State = StateMachine::State;
using Layer = StateMachine::Layer;

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
  auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

template <class Named>
int Require(const std::vector<Named>& list, std::string_view name, std::string_view what,
            const Json& place) {
  if (auto index = IndexOf(list, name)) return *index;
  std::vector<std::string> names;
  for (const Named& each : list) names.push_back(each.name);
  place.Fail(fmt::format("unknown {} '{}'{}", what, name, DidYouMean(name, names)));
}

// A value gives both kind and start: `false` is a Bool at 0, `3` an Int at 3, `0.5` a Float. A
// text such as `trigger` names the kind, in any case of letters, and the start is then 0.
Parameter ReadParameter(const std::string& name, const Json& data) {
  using enum Parameter::Kind;
  if (data.IsBool()) return {name, Bool, static_cast<float>(data.AsBool())};
  if (data.IsNumber()) return {name, data.IsInteger() ? Int : Float, data.AsFloat()};
  for (Parameter::Kind kind : {Float, Int, Bool, Trigger}) {
    if (EqualsIgnoringCase(EnumName(kind), data.AsText())) return {name, kind};
  }
  data.Fail("expected trigger, bool, int, float or a first value");
}

class LayerReader {
 public:
  LayerReader(const std::vector<Parameter>& parameters, float fadeSeconds, DataReader& reader)
      : _parameters(parameters), _fadeSeconds(fadeSeconds), _reader(reader) {}

  Layer Read(std::string name, float weight, const Json& states, const Json& any) {
    _layer = {std::move(name), weight};
    if (states.Members().empty()) states.Fail("a layer needs a state");
    // All names go in before any state is read, so that a transition can lead to a state further
    // down. The vector also must not grow during the next loop, which holds references into it.
    for (const auto& [stateName, data] : states.Members()) _layer.states.push_back({stateName});
    for (State& state : _layer.states) ReadState(state, states[state.name]);
    ReadTransitions(_layer.fromAnyState, any);
    return std::move(_layer);
  }

 private:
  void ReadState(State& state, const Json& data) {
    // A bare text is the name of a clip; speed, transitions and the rest keep their defaults.
    if (data.IsText()) return AddMotion(state, 0, data);

    // The keys that are not the state's own are those of a clip written in place.
    Json clip = data.IsNull() ? Json::Map{} : data;
    for (auto key :
         {"clip", "blend", "clips", "speed", "time", "to", "then", "behaviours", "tag"}) {
      clip.Remove(key);
    }
    if (data.Find("clip") || data.Find("blend")) clip.AllowOnly({});
    if (data.Find("blend") || data.Find("clips")) {
      ReadBlend(state, data);
    } else {
      AddMotion(state, 0, data.Find("clip") ? data["clip"] : clip);
    }

    if (data["speed"].IsText()) {
      state.speedBy = ParameterAt(data["speed"]);
    } else if (state.speed = data["speed"].Or(1.f); state.speed < 0) {
      data["speed"].Fail("a state's speed cannot be negative");
    }
    if (data.Find("time")) state.timeBy = ParameterAt(data["time"]);
    if (const Json* tag = data.Find("tag")) state.tag = tag->AsText();
    ReadTransitions(state.transitions, data["to"]);
    // `then: Idle` is a transition without conditions that waits for normalized time 1, the end of
    // the first pass. It comes after those of "to" in the list.
    if (const Json* next = data.Find("then")) {
      state.transitions.push_back({StateAt(next->AsText(), *next), {}, 1, _fadeSeconds});
    }
    for (const Json& behaviour : data["behaviours"].Items()) {
      state.behaviours.push_back(detail::Downcast<StateBehaviour>(
          detail::ReadPolymorphic(behaviour, typeid(StateBehaviour), _reader), behaviour));
    }
  }

  void ReadBlend(State& state, const Json& data) {
    state.blendBy = ParameterAt(data.At("blend"));
    for (const auto& [label, clip] : data.At("clips").Members()) {
      auto threshold = ParseNumber<float>(label);
      // Thresholds must rise strictly, which gives `motions` its ascending order: 0, 0.5, 1
      // passes, while 0, 2, 1 fails at the 1.
      if (!threshold || (!state.motions.empty() && *threshold <= state.motions.back().threshold)) {
        clip.Fail("a blend's clips are listed under rising numbers");
      }
      AddMotion(state, *threshold, clip);
    }
    if (state.motions.empty()) data.Fail("a blend needs clips");
  }

  void AddMotion(State& state, float threshold, const Json& data) {
    auto clip = ReadValue<std::shared_ptr<AnimationClip>>(data, _reader);
    if (!clip) data.Fail("expected a clip");
    // Clips written in place within one blend all get the state's name, so an override cannot tell
    // them apart by it.
    state.motions.push_back({threshold, clip, data.IsText() ? clip->Name() : state.name});
  }

  // A map from destinations to conditions, or to {when, exit, fade}.
  void ReadTransitions(std::vector<Transition>& list, const Json& data) {
    for (const auto& [destination, rule] : data.Members()) {
      Transition transition{StateAt(destination, rule), {}, {}, rule["fade"].Or(_fadeSeconds)};
      if (rule.IsMap()) rule.AllowOnly({"when", "exit", "fade"});
      if (rule.Find("exit")) transition.exitTime = rule["exit"].AsFloat();
      const Json& when = rule.IsMap() ? rule["when"] : rule;
      if (when.IsNull()) list.push_back(transition);
      if (!when.IsNull()) ReadAlternatives(list, transition, when);
    }
  }

  // "Jump or Speed > 2 and not Tired" makes two transitions.
  void ReadAlternatives(std::vector<Transition>& list, const Transition& plain, const Json& text) {
    // "or" starts another copy of `plain`, with the same destination, exit time and fade, and
    // "and" adds to the latest copy. The example gives one transition with Jump, and a second with
    // both Speed > 2 and not Tired; "and" thus binds tighter. A side left empty, as in "Jump and",
    // reaches `ReadCondition` without words and fails there.
    list.push_back(plain);
    std::vector<std::string> words;
    auto endCondition = [&] {
      list.back().conditions.push_back(ReadCondition(std::exchange(words, {}), text));
    };
    for (const std::string& word : Split(text.AsText(), ' ')) {
      if (word == "and" || word == "or") {
        endCondition();
        if (word == "or") list.push_back(plain);
      } else if (!word.empty()) {
        words.push_back(word);
      }
    }
    endCondition();
  }

  // Words are told apart by blanks alone: "Speed > 2" is a comparison, but "Speed>2" is one word
  // and is looked up as a parameter of that name.
  Condition ReadCondition(const std::vector<std::string>& words, const Json& place) const {
    using enum Condition::Test;
    static const std::map<std::string, Condition::Test> Comparisons{
        {">", Greater}, {"<", Less}, {"==", Equals}, {"!=", NotEqual}};
    auto parameter = [&](int word) {
      return Require(_parameters, words[word], "parameter", place);
    };

    if (words.size() == 1) return {parameter(0), If};
    if (words.size() == 2 && words[0] == "not") return {parameter(1), IfNot};
    if (words.size() == 3 && Comparisons.contains(words[1])) {
      if (auto number = ParseNumber<float>(words[2])) {
        return {parameter(0), Comparisons.at(words[1]), *number};
      }
    }
    place.Fail("a condition is 'Name', 'not Name', or 'Name > 1' with >, <, == or !=");
  }

  int ParameterAt(const Json& name) const {
    return Require(_parameters, name.AsText(), "parameter", name);
  }
  int StateAt(std::string_view name, const Json& place) const {
    return Require(_layer.states, name, "state", place);
  }

  const std::vector<Parameter>& _parameters;
  float _fadeSeconds;
  DataReader& _reader;
  Layer _layer;
};

}  // namespace

// `If` and `IfNot` are read without a number, so their threshold stays 0: "Jump" holds for any
// value but 0, and "not Jump" for 0. Equality is exact, without a tolerance.
bool StateMachine::Condition::HoldsFor(float value) const {
  switch (test) {
    case Test::Greater:
      return value > threshold;
    case Test::Less:
      return value < threshold;
    case Test::Equals:
    case Test::IfNot:
      return value == threshold;
    case Test::NotEqual:
    case Test::If:
      return value != threshold;
  }
}

std::optional<int> StateMachine::Layer::FindState(std::string_view stateName) const {
  return IndexOf(states, stateName);
}

std::optional<int> StateMachine::FindParameter(std::string_view name) const {
  return IndexOf(_parameters, name);
}

void StateMachine::OnLoaded() {
  // The readers are valid no longer than this call, so they are moved into locals and the members
  // are left without them.
  UnreadData states = std::exchange(_givenStates, {}), layers = std::exchange(_givenLayers, {});
  for (const auto& [name, data] : _givenParameters.Members()) {
    _parameters.push_back(ReadParameter(name, data));
  }
  // A reader is present once "states" has been read. That short form makes a layer "Base" of
  // weight 1, which comes before those under "layers".
  if (states.reader) {
    _layers.push_back(
        LayerReader(_parameters, _fade, *states.reader).Read("Base", 1, states.data, _givenAny));
  } else if (!_givenAny.IsNull()) {
    _givenAny.Fail("'any' belongs beside 'states'");
  }
  for (const auto& [name, data] : layers.data.Members()) {
    data.AllowOnly({"weight", "fade", "states", "any"});
    _layers.push_back(LayerReader(_parameters, data["fade"].Or(_fade), *layers.reader)
                          .Read(name, data["weight"].Or(1.f), data.At("states"), data["any"]));
  }
}

}  // namespace engine
