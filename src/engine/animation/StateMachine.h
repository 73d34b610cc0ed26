#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

// Data that is kept as written until `OnLoaded`, for parts that must be read together.
struct UnreadData {
  Json data;
  // Valid until then.
  DataReader* reader = nullptr;
};

template <>
struct Codec<UnreadData> : PlainCodec<UnreadData> {
  static void Read(UnreadData& value, const Json& data, DataReader& reader) {
    value = {data, &reader};
  }
};

// The graph that an `Animator` runs; docs/engine/animation.md has the notation. It does not change
// once loaded, and is open to be read by whoever plans a way through it.
class StateMachine : public ConfigAsset {
 public:
  struct Parameter {
    enum class Kind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    std::string name;
    Kind kind = Kind::Float;
    float initial = 0;
  };

  struct Condition {
    enum class Test { If, IfNot, Greater, Less, Equals, NotEqual };
    bool HoldsFor(float value) const;

    int parameter = 0;
    Test test = Test::If;
    float threshold = 0;
  };

  struct Transition {
    int destination = 0;
    std::vector<Condition> conditions;
    // The normalized time that it waits for.
    std::optional<float> exitTime;
    float fadeSeconds = 0;
  };

  struct Motion {
    float threshold = 0;
    std::shared_ptr<AnimationClip> clip;
    // What an override calls it: the asset's name, or the state's for a clip written in place.
    std::string name;
  };

  struct State {
    std::string name;
    // A label that several states may share, for code that asks what kind of state plays.
    std::string tag;
    // One, or those of a blend by ascending threshold.
    std::vector<Motion> motions;
    float speed = 1;
    // The parameters that blend its motions, multiply its speed, and set its normalized time.
    std::optional<int> blendBy, speedBy, timeBy;
    std::vector<Transition> transitions;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
  };

  struct Layer {
    std::optional<int> FindState(std::string_view stateName) const;

    std::string name;
    float weight = 1;
    // It starts in the first.
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
  };

  const std::vector<Parameter>& Parameters() const { return _parameters; }
  std::optional<int> FindParameter(std::string_view name) const;
  const std::vector<Layer>& Layers() const { return _layers; }

  void OnLoaded() override;

 private:
  std::vector<Parameter> _parameters;
  std::vector<Layer> _layers;

  UnreadData _givenStates, _givenLayers;
  Json _givenParameters, _givenAny;
  float _fade = 0.1f;

  ENGINE_TYPE(StateMachine, ConfigAsset,
              Fields((_givenParameters, "parameters"), (_givenStates, "states"), (_givenAny, "any"),
                     (_givenLayers, "layers"), _fade));
};

}  // namespace engine
