#pragma once

#include "engine/Engine.h"

namespace BookPlayer {

// Awaits an operation whose last parameter is its completion callback:
//
//   co_await Reported(effect, &BaseEffect::Process);
//   co_await Reported([&](Callback<> done) { assets->Load(scene, done); });
Task<> Reported(auto start) {
  CompletionSource<> done;
  start(Callback<>(&WholeRun(), [done] { done.SetResult(); }));
  return done.GetTask();
}

template <class T>
Task<> Reported(const Ref<T>& target, auto method, auto... arguments) {
  return Reported([&](Callback<> done) { ((*target).*method)(arguments..., done); });
}

}  // namespace BookPlayer
