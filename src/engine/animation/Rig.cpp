/*
 * Mixes clips into channels, one for each property, and writes the results to the objects. In a
 * step, `Mix` gathers the changes of a layer's clips, `EndLayer` adds them to the result so far,
 * `Pass` queues the calls that the time went over, and `Apply` writes everything and then runs the
 * calls. Clips are looked up at first use and stay bound until `Unbind`. Each channel keeps a rest
 * value to return to when no clip drives it any more.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/SceneReader.h"

namespace engine {
namespace {

// A discrete value shows when its clip has at least this weight.
constexpr float DecidingWeight = 0.5f;

// `chosen` on the given axes, and `other` on the rest.
Vec4 Select(Property::Axes axes, Vec4 chosen, Vec4 other) {
  for (int i = 0; i < 4; ++i) {
    if (axes >> i & 1) other[i] = chosen[i];
  }
  return other;
}

}  // namespace

void Rig::Check(SceneObject& root, const AnimationClip& clip) {
  for (const Track& track : clip.Tracks()) {
    Property property = Property::Find(root, track).property;
    for (const Track::Key& key : track.keys) property.Check(key.discrete);
  }
  // Binds the calls only for the exceptions that this may throw.
  for (const ClipCall& call : clip.Calls()) BindCall(root, call);
}

Rig::Call Rig::BindCall(SceneObject& root, const ClipCall& call) {
  auto found = SceneReader::FindOperation(Property::FindObject(root, call.path), call.operation);
  if (!found.target) throw std::runtime_error(found.problem);
  SceneReader reader(call.pack);
  const Json* argument = call.argument ? &*call.argument : nullptr;
  return {call.seconds, found.target,
          std::make_shared<BoundOperation>(*found.operation, argument, nullptr, Json(), reader)};
}

const Rig::Binding& Rig::BindingOf(const Clip& clip) {
  auto known = std::ranges::find(_bindings, clip, &Binding::clip);
  if (known != _bindings.end()) return *known;

  // Listed before its tracks are looked up, so what is not found is not sought again until
  // `Unbind`.
  Binding& binding = _bindings.emplace_back(clip);
  for (const Track& track : clip->Tracks()) {
    Guarded("a clip's keys", &_player, [&] {
      auto [property, axes] = Property::Find(_player.Object(), track);
      binding.links.push_back({&track, &ChannelOf(property), axes});
    });
  }
  for (const ClipCall& call : clip->Calls()) {
    Guarded("a clip's call", &_player,
            [&] { binding.calls.push_back(BindCall(_player.Object(), call)); });
  }
  return binding;
}

Rig::Channel& Rig::ChannelOf(const Property& property) {
  for (Channel& channel : _channels) {
    if (channel.property.IsSameAs(property)) return channel;
  }
  // Links keep the channel's address, so the container must not move its elements as it grows.
  return _channels.emplace_back(property);
}

void Rig::Unbind() {
  // With nothing touched or wanted, `Apply` takes all channels as released and puts them back to
  // rest.
  for (Channel& channel : _channels) {
    channel.touched = 0;
    channel.wanted = nullptr;
  }
  Apply(Released::Returns);
  _bindings.clear();
}

void Rig::BeginMix(Channel& channel) {
  Vec4 now = channel.property.Get();
  // If others moved an added-to value, its rest moves along: rest 2, written 5, now 6 gives rest
  // 3. Under absolute keys the rest stays, and axes that were not driven rest where they are now.
  Vec4 followed = channel.rest + (now - channel.written);
  channel.rest = Select(channel.driven, Select(channel.absolute, channel.rest, followed), now);
  channel.mixed = channel.rest;
}

void Rig::Mix(const Clip& clip, double normalizedTime, float weight) {
  if (weight <= 0) return;
  float seconds = clip->SecondsAt(normalizedTime);
  for (auto [track, channel, axes] : BindingOf(clip).links) {
    if (!channel->property.Exists()) continue;
    if (channel->property.IsDiscrete()) {
      if (weight >= DecidingWeight) channel->wanted = &track->KeyAt(seconds).discrete;
      continue;
    }
    if (!channel->touched) BeginMix(*channel);
    // Forgets the last step's mode of axes first touched in this one. `BeginMix` still needs it,
    // so it comes before.
    channel->absolute &= ~(axes & ~channel->touched);
    channel->touched |= axes;

    Vec4 change = clip->Sample(*track, seconds);
    if (track->mode == Track::Mode::Absolute) {
      channel->absolute |= axes;
      // The distance from the layers below, which stays the same throughout a layer, so the order
      // of its clips does not matter. From 10, clips at 20 and 30 with weights 0.25 and 0.75 add
      // 2.5 and 15, which makes 27.5.
      change -= channel->mixed;
    } else if (channel->property.IsScale()) {
      // Added scale is a proportion: 0.5 on a scale of 2 adds 1.
      change *= channel->mixed;
    }
    channel->layerChange += Select(axes, change * weight, {});
  }
}

void Rig::EndLayer() {
  for (Channel& channel : _channels) channel.mixed += std::exchange(channel.layerChange, {});
}

void Rig::Pass(const Clip& clip, double from, double to) {
  const std::vector<Call>& calls = BindingOf(clip).calls;
  if (calls.empty() || to <= from) return;
  int64_t first = clip->Loops() ? std::floor(from) : 0, last = clip->Loops() ? std::floor(to) : 0;
  for (int64_t round = first; round <= last; ++round) {
    for (const Call& call : calls) {
      double share = call.seconds / clip->Seconds(), at = round + share;
      // A call runs when the time leaves it, so one on the border of two steps runs once. A call
      // at the very end runs on arrival instead, since a clip that stops there never goes past it.
      if (share < 1 ? from <= at && at < to : from < at && at <= to) _due.push_back(call);
    }
  }
}

void Rig::WriteNumbers(Channel& channel, Released released) {
  if (!channel.touched && !channel.driven) return;
  if (!channel.touched) BeginMix(channel);
  // Axes under absolute keys that no clip touches any more may keep their present value; added
  // ones return to rest even then.
  Property::Axes staying = released == Released::Stays ? channel.absolute & ~channel.touched : 0;
  Vec4 now = channel.property.Get();
  Vec4 value = Select((channel.touched | channel.driven) & ~staying, channel.mixed, now);
  channel.driven = std::exchange(channel.touched, 0);
  channel.absolute &= channel.driven;
  channel.written = value;
  // Equal values are not set, as setting has effects of its own, such as `OnFieldsChanged`.
  if (value != now) channel.property.Set(value);
}

void Rig::WriteDiscrete(Channel& channel, Released released) {
  const DiscreteValue* wanted = std::exchange(channel.wanted, nullptr);
  // Compares keys by address: a key is written once when it begins to show, not with each step.
  if (wanted == channel.shown) return;
  // Taken only when no key is showing, or an earlier key's value would pass for the rest.
  if (!channel.shown) channel.discreteRest = channel.property.GetDiscrete();
  channel.shown = wanted;
  if (wanted || released == Released::Returns) {
    channel.property.SetDiscrete(wanted ? *wanted : channel.discreteRest);
  }
}

void Rig::Apply(Released released) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    Channel& channel = _channels[i];
    if (!channel.property.Exists()) continue;
    (channel.property.IsDiscrete() ? WriteDiscrete : WriteNumbers)(channel, released);
  }
  while (_nextDue < _due.size()) {
    // Moved out and counted before it runs: if the operation leads back to `Apply`, that goes on
    // with the next call and may clear the list.
    Call call = std::move(_due[_nextDue++]);
    if (!call.target) continue;
    Guarded("a clip's call", call.target.Get(),
            [&] { call.operation->Call(*call.target, nullptr); });
  }
  _due.clear();
  _nextDue = 0;
}

}  // namespace engine
