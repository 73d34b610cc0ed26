#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Property.h"
#include "engine/describe/BoundOperation.h"

namespace engine {

// Joins clips to the objects under one player, and mixes them. A frame is any number of layers,
// each some `Mix` calls and `EndLayer`, and then `Apply`.
//
// A property's rest value is what it had when clips began to drive it. While clips only add to it,
// changes by others move the rest value along, so that a bobbing thing can still be dragged.
class Rig {
 public:
  using Clip = std::shared_ptr<AnimationClip>;
  // What becomes of a property that clips have set, once none does.
  enum class Released { Returns, Stays };

  explicit Rig(Component& player) : _player(player) {}

  // Throws `std::runtime_error` for a path, field or operation that is not under `root`.
  static void Check(SceneObject& root, const AnimationClip& clip);

  // Finds the clip's targets now rather than at its first use; they may then move in the tree.
  void Bind(const Clip& clip) { BindingOf(clip); }
  // Returns everything to rest, and forgets what was found.
  void Unbind();

  void Mix(const Clip& clip, double normalizedTime, float weight);
  void EndLayer();
  // Notes the calls from one time up to, but not at, the other; a clip's very end counts as passed
  // when it is reached.
  void Pass(const Clip& clip, double from, double to);
  // Writes the mix, then makes the calls.
  void Apply(Released released);

 private:
  struct Channel {
    Property property;
    Vec4 rest, written, mixed, layerChange;
    // The axes that are away from rest, those mixed in this frame, and those last set outright.
    Property::Axes driven = 0, touched = 0, absolute = 0;
    DiscreteValue discreteRest;
    const DiscreteValue *wanted = nullptr, *shown = nullptr;
  };
  struct Call {
    float seconds;
    Ref<Owner> target;
    std::shared_ptr<BoundOperation> operation;
  };
  struct Binding {
    struct Link {
      const Track* track;
      Channel* channel;
      Property::Axes axes;
    };
    Clip clip;
    std::vector<Link> links;
    std::vector<Call> calls;
  };

  static Call BindCall(SceneObject& root, const ClipCall& call);
  const Binding& BindingOf(const Clip& clip);
  Channel& ChannelOf(const Property& property);
  static void BeginMix(Channel& channel);
  static void WriteNumbers(Channel& channel, Released released);
  static void WriteDiscrete(Channel& channel, Released released);

  Component& _player;
  // They never move or go, since writing one can run game code that comes back here.
  std::deque<Channel> _channels;
  std::vector<Binding> _bindings;
  std::vector<Call> _due;
  size_t _nextDue = 0;
};

}  // namespace engine
