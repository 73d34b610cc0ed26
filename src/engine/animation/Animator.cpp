#include "engine/animation/Animator.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// A state that is fading out is dropped below this weight.
constexpr float LeastShare = 0.001f;

// In a loop, an exit time of up to 1 comes round again and again; otherwise it stays passed.
bool HasReached(double exitTime, double before, double now, bool loops) {
  if (!loops || exitTime > 1 || exitTime <= 0) return now >= exitTime;
  return now >= exitTime && std::floor(now - exitTime) > std::floor(before - exitTime);
}

}  // namespace

template <class Visit>
void Animator::ForEachMotion(Visit visit) const {
  for (int layer = 0; layer < LayerCount(); ++layer) {
    for (const State& state : _machine->Layers()[layer].states) {
      for (const StateMachine::Motion& motion : state.motions) visit(motion);
    }
  }
}

void Animator::CheckData() {
  std::set<std::string_view> names;
  ForEachMotion([&](const StateMachine::Motion& motion) {
    Rig::Check(Object(), *ClipOf(motion));
    names.insert(motion.name);
  });
  for (const auto& [name, clip] : _overrides) {
    if (!names.contains(name)) throw std::runtime_error("no clip '" + name + "' to override");
  }
}

void Animator::SetMachine(std::shared_ptr<StateMachine> machine) {
  Rebind();
  _machine = std::move(machine);
  _started = false;
  _notices.clear();
  _behaviours.clear();
}

void Animator::Rebind() {
  GetRig().Unbind();
  _started = _bound = false;
}

void Animator::RebindObjects() {
  GetRig().Unbind();
  _bound = false;
}

void Animator::OnDisable() {
  if (!Object().IsActive() && !_keepsStateWhenInactive) _started = false;
}

// Put off until first needed, so that an animator answers also before its object was ever active.
void Animator::Start() {
  if (std::exchange(_started, true)) return;
  _values.clear();
  _layers.clear();
  _notices.clear();
  if (!_machine) return;

  for (const auto& parameter : _machine->Parameters()) _values.push_back(parameter.initial);
  if (_behaviours.empty()) CopyBehaviours();
  for (const StateMachine::Layer& layer : _machine->Layers()) {
    const State& first = layer.states.front();
    _layers.push_back(
        {.current{&first, BlendOf(first).first->PickStart()}, .weight = layer.weight});
    QueueNotices(_layers.size() - 1, true);
  }
}

void Animator::CopyBehaviours() {
  Copier copier;
  for (const StateMachine::Layer& layer : _machine->Layers()) {
    for (const State& state : layer.states) {
      for (const auto& original : state.behaviours) {
        auto& copy = _behaviours[original.get()];
        copy = detail::Downcast<StateBehaviour>(detail::CopyPolymorphic(*original, copier), {});
        Guarded("OnCreate", copy.get(), [&] { copy->OnCreate(); });
      }
    }
  }
}

void Animator::WarnOnce(std::string_view what, std::string_view name) {
  if (_warnedOf.contains(name)) return;
  _warnedOf.emplace(name);
  Log::Warning("{} has no {} '{}'", LogName(), what, name);
}

float* Animator::FindValue(std::string_view name) {
  Start();
  if (auto index = _machine ? _machine->FindParameter(name) : std::nullopt) return &_values[*index];
  WarnOnce("parameter", name);
  return nullptr;
}

void Animator::SetFloat(AnimationName name, float value) {
  if (float* kept = FindValue(name)) *kept = value;
}

float Animator::GetFloat(AnimationName name) {
  float* kept = FindValue(name);
  return kept ? *kept : 0;
}

Animator::LayerRun* Animator::FindLayer(int layer) {
  Start();
  return layer >= 0 && layer < LayerCount() ? &_layers[layer] : nullptr;
}

int Animator::LayerIndex(AnimationName name) const {
  for (int layer = 0; layer < LayerCount(); ++layer) {
    if (_machine->Layers()[layer].name == name) return layer;
  }
  return -1;
}

float Animator::LayerWeight(int layer) {
  LayerRun* run = FindLayer(layer);
  return run ? run->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerRun* run = FindLayer(layer)) run->weight = Clamp01(weight);
}

std::optional<Animator::Place> Animator::FindState(std::string_view name, int layer) const {
  for (int index = 0; index < LayerCount(); ++index) {
    if (layer != AnyLayer && layer != index) continue;
    const StateMachine::Layer& candidate = _machine->Layers()[index];
    if (auto state = candidate.FindState(name)) return Place{index, &candidate.states[*state]};
  }
  return std::nullopt;
}

bool Animator::HasState(AnimationName state, int layer) const {
  return FindState(state, layer).has_value();
}

void Animator::CrossFade(AnimationName state, float seconds, int layer) {
  auto place = FindState(state, layer);
  if (!place) return WarnOnce("state", state);
  AnimatorStateInfo now = CurrentState(place->layer);
  if (now.IsName(state) && (now.loops || now.normalizedTime < 1)) return;
  Enter(*place, 0, seconds);
}

void Animator::PlayFrom(AnimationName state, float normalizedTime, int layer) {
  auto place = FindState(state, layer);
  if (!place) return WarnOnce("state", state);
  Start();
  Enter(*place, normalizedTime, 0);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
  LayerRun* run = FindLayer(layer);
  return run ? InfoOf(run->current) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
  LayerRun* run = FindLayer(layer);
  return run && run->faded < 1;
}

void Animator::OverrideClip(AnimationName name, std::shared_ptr<AnimationClip> clip) {
  _overrides[std::string(name)] = std::move(clip);
}

std::shared_ptr<AnimationClip> Animator::FindClip(AnimationName name) const {
  Rig::Clip found;
  ForEachMotion([&](const StateMachine::Motion& motion) {
    if (!found && motion.name == name) found = ClipOf(motion);
  });
  return found;
}

const Rig::Clip& Animator::ClipOf(const StateMachine::Motion& motion) const {
  auto found = _overrides.find(motion.name);
  return found != _overrides.end() && found->second ? found->second : motion.clip;
}

Animator::Blend Animator::BlendOf(const State& state) const {
  float value = state.blendBy ? _values[*state.blendBy] : 0;
  auto above = std::ranges::upper_bound(state.motions, value, {}, &StateMachine::Motion::threshold);
  const auto& first = above == state.motions.begin() ? *above : above[-1];
  const auto& second = above == state.motions.end() ? first : *above;
  return {ClipOf(first), ClipOf(second), InverseLerp(first.threshold, second.threshold, value)};
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
  Blend blend = BlendOf(*playback.state);
  return {playback.state->name, static_cast<float>(playback.time), blend.Seconds(),
          blend.Leading()->Loops(), playback.state->tag};
}

void Animator::Step(float seconds) {
  Start();
  Rig& rig = GetRig();
  if (!std::exchange(_bound, true)) {
    ForEachMotion([&](const StateMachine::Motion& motion) { rig.Bind(ClipOf(motion)); });
  }
  for (int layer = 0; layer < LayerCount(); ++layer) StepLayer(layer, seconds);
  // Only now, so that one trigger can move several layers.
  for (int trigger : _usedTriggers) _values[trigger] = 0;
  _usedTriggers.clear();

  for (const LayerRun& run : _layers) MixLayer(run);
  rig.Apply(Rig::Released::Returns);
  DeliverNotices();
}

void Animator::MoveOn(Playback& playback, float seconds) const {
  const State& state = *playback.state;
  float speed = state.speedBy ? _values[*state.speedBy] : state.speed;
  playback.time = state.timeBy ? _values[*state.timeBy]
                               : playback.time + seconds * speed / BlendOf(state).Seconds();
}

void Animator::StepLayer(int layer, float seconds) {
  LayerRun& run = _layers[layer];
  double before = run.current.time;
  MoveOn(run.current, seconds);
  if (run.weight > 0)
    GetRig().Pass(BlendOf(*run.current.state).Leading(), before, run.current.time);

  for (Playback& playback : run.leaving) MoveOn(playback, seconds);
  if (run.faded < 1) run.faded = Clamp01(run.faded + std::abs(seconds) / run.fadeSeconds);
  if (run.faded == 1) run.leaving.clear();

  const Transition* transition = ChooseTransition(layer, before);
  if (!transition) return;
  for (const auto& condition : transition->conditions) {
    if (IsTrigger(condition)) _usedTriggers.push_back(condition.parameter);
  }
  Enter({layer, &_machine->Layers()[layer].states[transition->destination]}, 0,
        transition->fadeSeconds);
}

bool Animator::IsTrigger(const StateMachine::Condition& condition) const {
  return _machine->Parameters()[condition.parameter].kind == StateMachine::Parameter::Kind::Trigger;
}

const Animator::Transition* Animator::ChooseTransition(int layer, double timeBefore) const {
  const StateMachine::Layer& graph = _machine->Layers()[layer];
  const Playback& current = _layers[layer].current;
  auto holds = [&](const auto& condition) {
    return condition.HoldsFor(_values[condition.parameter]);
  };
  auto isOpen = [&](const Transition& transition) {
    return std::ranges::all_of(transition.conditions, holds) &&
           (!transition.exitTime ||
            HasReached(*transition.exitTime, timeBefore, current.time, InfoOf(current).loops));
  };

  for (const Transition& transition : graph.fromAnyState) {
    // A lasting condition would otherwise restart its state in every frame.
    bool mayEnter = &graph.states[transition.destination] != current.state ||
                    std::ranges::any_of(transition.conditions,
                                        [&](const auto& each) { return IsTrigger(each); });
    if (mayEnter && isOpen(transition)) return &transition;
  }
  auto found = std::ranges::find_if(current.state->transitions, isOpen);
  return found == current.state->transitions.end() ? nullptr : &*found;
}

void Animator::Enter(Place place, double time, float fadeSeconds) {
  LayerRun& run = _layers[place.layer];
  QueueNotices(place.layer, false);

  // An interrupted fade goes on from the mix that it had reached.
  for (Playback& playback : run.leaving) playback.share *= 1 - run.faded;
  run.leaving.push_back({run.current.state, run.current.time, run.faded});
  std::erase_if(run.leaving, [](const Playback& each) { return each.share < LeastShare; });
  run.current = {place.state, time};
  run.fadeSeconds = fadeSeconds;
  run.faded = fadeSeconds > 0 ? 0 : 1;
  QueueNotices(place.layer, true);
}

void Animator::MixLayer(const LayerRun& run) {
  Rig& rig = GetRig();
  auto mix = [&](const Playback& playback, float weight) {
    Blend blend = BlendOf(*playback.state);
    rig.Mix(blend.first, playback.time, run.weight * weight * (1 - blend.amount));
    rig.Mix(blend.second, playback.time, run.weight * weight * blend.amount);
  };
  for (const Playback& playback : run.leaving) mix(playback, playback.share * (1 - run.faded));
  mix(run.current, run.faded);
  rig.EndLayer();
}

void Animator::QueueNotices(int layer, bool entered) {
  const Playback& current = _layers[layer].current;
  for (const auto& original : current.state->behaviours) {
    _notices.push_back({_behaviours.at(original.get()), entered, InfoOf(current), layer});
  }
}

// Those that a behaviour causes wait for the next step, so that two cannot chase each other for
// ever.
void Animator::DeliverNotices() {
  std::shared_ptr<StateMachine> keepsNames = _machine;
  for (size_t left = _notices.size(); left > 0 && !_notices.empty() && IsAlive(); --left) {
    Notice notice = std::move(_notices.front());
    _notices.erase(_notices.begin());
    auto hook = notice.entered ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateExit;
    Guarded("a state's behaviour", this,
            [&] { (*notice.behaviour.*hook)(*this, notice.state, notice.layer); });
  }
}

}  // namespace engine
