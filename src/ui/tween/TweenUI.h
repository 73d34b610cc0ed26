// The tweens of the book player and the interface. Unlike the engine's `Tweens` they wait for
// `Start`, run on through scene loads, and are found again by target or tag.
//
//   TweenUI::Move(panel, 0.2f)->ToY(0)->Ease(TweenUI::EaseType::easeOutBack)->Tags("hud")->Start();
//   TweenUI::Value(0.5f)->To(volume)->OnUpdate(this, &Music::SetVolume)->Start(this);
//   TweenUI::Stop("hud");
#pragma once

#include <span>

#include "ui/tween/TweenVector3.h"

namespace TweenUI {

using Handle = std::shared_ptr<Base>;

// --- New tweens, not yet started. A target is an object or one of its components. ---

template <class Kind>
std::shared_ptr<Kind> Make(Ref<const Owner> target, float time, float delay = 0) {
  auto tween = std::make_shared<Kind>();
  tween->Target(target)->Time(time);
  tween->runningTime = -delay;
  return tween;
}

std::shared_ptr<TweenMove> Move(Ref<const Owner> target, float time = Settings::DefaultSeconds,
                                float delay = 0);
std::shared_ptr<TweenRotate> Rotate(Ref<const Owner> target, float time = Settings::DefaultSeconds,
                                    float delay = 0);
std::shared_ptr<TweenScale> Scale(Ref<const Owner> target, float time = Settings::DefaultSeconds,
                                  float delay = 0);
// From 0 to 1, linear.
std::shared_ptr<TweenValue> Value(float time = Settings::DefaultSeconds, float delay = 0);
Handle Delay(float time, engine::Callback<> action);
Handle Delay(float time, auto* owner, auto call) { return Delay(time, {owner, call}); }

// --- Running tweens: by the very owner that was given as target and, unless it is empty, a tag; or
// by any of some tags. A component and its object are different targets. ---

void Stop(Ref<const Owner> target, std::string_view tag = {});
void Stop(const TagList& tags);
void StopAll();
void Finish(Ref<const Owner> target, std::string_view tag = {});
void Pause(Ref<const Owner> target, std::string_view tag = {});
void Pause(const TagList& tags);
void Unpause(Ref<const Owner> target, std::string_view tag = {});
void Unpause(const TagList& tags);

// This one goes by the target's object, and counts a tween until the frame after it has stopped.
bool IsRunning(Ref<const Owner> target, std::string_view tag = {});
bool IsRunning(const TagList& tags);

// Visits the running tweens of the target, or all of them for none.
void Iterate(Ref<const Owner> target, const std::function<void(Base&)>& visit);
// Those that stopped since the last frame are still among them.
std::span<const Handle> GetTweens();

// Stops the target's tweens of exactly that kind, but for `kept`.
template <class Kind>
void Stop(const Handle& kept, Ref<const Owner> target) {
  if (!target) return;
  Iterate(target, [&](Base& tween) {
    if (&tween != kept.get() && typeid(tween) == typeid(Kind)) tween.Stop();
  });
}

// --- Several at once ---

// Starts the tweens; those without a target get this one.
void Callback(std::span<const Handle> tweens, Ref<const Owner> target);

template <class... Args>
void Callback(const std::vector<engine::Callback<Args...>>& actions,
              std::type_identity_t<Args>... args) {
  for (const auto& action : actions) action(args...);
}

}  // namespace TweenUI
