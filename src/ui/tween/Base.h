#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/curves/Curve.h"
#include "ui/tween/EaseType.h"

namespace TweenUI {

// One tag or several: "fade", or {"fade", sceneTag}.
struct TagList : std::vector<std::string> {
  TagList() = default;
  TagList(const char* tag) : vector{tag} {}
  TagList(std::string tag) : vector{std::move(tag)} {}
  TagList(std::initializer_list<std::string> tags) : vector(tags) {}
  TagList(std::vector<std::string> tags) : vector(std::move(tags)) {}

  bool Contains(std::string_view tag) const { return std::find(begin(), end(), tag) != end(); }
};

// The object itself, or that of a component; none for any other owner.
Ref<SceneObject> ObjectOf(const Ref<const Owner>& target);

// What every tween is told before it starts.
struct Settings : std::enable_shared_from_this<Settings> {
  static constexpr float DefaultSeconds = 0.5f;

  void SetTarget(Ref<const Owner> newTarget);

  TagList tags;
  // Seconds of one pass.
  float time = DefaultSeconds;
  bool loop = false;
  bool pingpong = false;
  bool useRealTime = false;
  // What the selectors know it by: an object, a component, or any other owner as a mere key.
  Ref<const Owner> target;
  // The target's object, if it has one.
  Ref<SceneObject> transform;
  std::function<float(float)> ease = Ease::easeInOutQuad;
  engine::Callback<> onStart, onComplete, onStop, onFinal, onUpdate, onRepeat, onReverse;
};

// The setters of every tween, each returning it as a `Self`. They also work while it runs.
template <class Self, class Parent>
class Chained : public Parent {
 public:
  using Handle = std::shared_ptr<Self>;
  using Action = engine::Callback<>;

  Handle Once() { return SetLoop(false)->SetPingPong(false); }
  Handle Loop() { return SetLoop(true); }
  // There and back again; with `Loop`, for ever.
  Handle PingPong() { return SetPingPong(true); }
  Handle SetLoop(bool on) { return Set(this->loop, on); }
  Handle SetPingPong(bool on) { return Set(this->pingpong, on); }
  Handle RealTime() { return Set(this->useRealTime, true); }
  Handle Time(float seconds) { return Set(this->time, std::max(seconds, 0.f)); }
  Handle Tags(TagList list) { return Set(this->tags, std::move(list)); }
  Handle Target(Ref<const Owner> owner) {
    this->SetTarget(owner);
    return This();
  }

  Handle Ease(std::function<float(float)> function) { return Set(this->ease, std::move(function)); }
  Handle Ease(EaseType type) { return Ease(GetEaseFunction(type)); }
  Handle Ease(Curve curve) {
    return Ease([curve = std::move(curve)](float t) { return curve.Evaluate(t); });
  }

  // Each replaces the earlier one. A tween that reaches its end runs `OnFinal`, `OnStop` and then
  // `OnComplete`; one that is stopped runs the first two.
  Handle OnStart(Action action) { return Set(this->onStart, std::move(action)); }
  Handle OnUpdate(Action action) { return Set(this->onUpdate, std::move(action)); }
  Handle OnReverse(Action action) { return Set(this->onReverse, std::move(action)); }
  Handle OnRepeat(Action action) { return Set(this->onRepeat, std::move(action)); }
  Handle OnFinal(Action action) { return Set(this->onFinal, std::move(action)); }
  Handle OnStop(Action action) { return Set(this->onStop, std::move(action)); }
  Handle OnComplete(Action action) { return Set(this->onComplete, std::move(action)); }
  Handle OnStart(auto* owner, auto call) { return OnStart({owner, call}); }
  Handle OnUpdate(auto* owner, auto call) { return OnUpdate({owner, call}); }
  Handle OnReverse(auto* owner, auto call) { return OnReverse({owner, call}); }
  Handle OnRepeat(auto* owner, auto call) { return OnRepeat({owner, call}); }
  Handle OnFinal(auto* owner, auto call) { return OnFinal({owner, call}); }
  Handle OnStop(auto* owner, auto call) { return OnStop({owner, call}); }
  Handle OnComplete(auto* owner, auto call) { return OnComplete({owner, call}); }

 protected:
  Handle This() { return std::static_pointer_cast<Self>(this->shared_from_this()); }

  template <class T>
  Handle Set(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    return This();
  }

  // A call that takes the tween's value goes to `withValue`; any other is a plain `OnUpdate`.
  template <class T, class Listener, class Call>
  Handle SetOnUpdate(engine::Callback<T>& withValue, Listener* owner, Call call) {
    if constexpr (std::is_invocable_v<Call, T> || std::is_invocable_v<Call, Listener*, T>) {
      return Set(withValue, {owner, std::move(call)});
    } else {
      return OnUpdate({owner, std::move(call)});
    }
  }
};

// A tween's course in time; each kind adds what is written. The running list shares it with whoever
// keeps the handle, so a callback must not capture its own tween's handle.
class Base : public Chained<Base, Settings> {
 public:
  virtual ~Base() = default;

  // Without a delay the first value is written at once, and a tween of no length also ends. One
  // that was stopped part-way takes up its time where it left off.
  Handle Start();
  Handle Start(float delay);
  Handle Start(Ref<const Owner> owner) { return Target(owner)->Start(); }
  Handle Start(Ref<const Owner> owner, float delay) { return Target(owner)->Start(delay); }

  void Stop();
  // Jumps to the end of this pass and stops. One that is paused or still delayed only stops.
  void Finish();
  void Pause() { paused = true; }
  void Unpause() { paused = false; }
  // Writes the value for that progress, in a tween that has started before.
  void SetProgress(float progress);
  // Back to the defaults, but for the target and `paused`.
  virtual void Reset();

  bool stop = true;
  bool paused = false;
  // On the way back of a ping-pong.
  bool reverse = false;
  // Seconds into the pass; below zero during the delay.
  float runningTime = 0;
  float percentage = 0;
  float easevalue = 0;

 protected:
  // Captures the start and end values.
  virtual void Init() {}
  // Writes the value for `easevalue`.
  virtual void Apply() {}
  // Runs at every `Stop`, also of a stopped tween.
  virtual void Cancel() {}
  virtual void Updateable();
  virtual void Update();
  // Whether this tween, as it begins, must stop `other`.
  virtual bool Displaces(const Base& other) const { return false; }

  float FrameSeconds() const;
  void Complete();

  // What a callback throws is logged, and the tween goes on.
  template <class... Args>
  static void Run(const engine::Callback<Args...>& callback, Args... args) {
    Guarded("a tween's callback", callback.GetOwner(), [&] { callback(args...); });
  }

 private:
  friend class Driver;

  void Begin();
  void Write();
  void EndPass();

  bool _listed = false;
  bool _finishing = false;
};

// A timer. Finishing it early runs its action.
class TweenDelay : public Base {
  void Update() override;
};

// Hands a number to a callback.
class TweenValue : public Chained<TweenValue, Base> {
 public:
  TweenValue() { ease = Ease::linear; }

  Handle From(float value) { return Set(start, value); }
  Handle To(float value) { return Set(end, value); }
  Handle OnUpdate(auto* owner, auto call) { return SetOnUpdate(onUpdateFloat, owner, call); }
  Handle OnUpdate(engine::Callback<float> call) { return Set(onUpdateFloat, std::move(call)); }
  void Reset() override;

  float start = 0, end = 1;
  engine::Callback<float> onUpdateFloat;

 private:
  void Apply() override;
};

}  // namespace TweenUI
