/*
 * Times whole steps of the frame loop over a scene filled with one kind of component, and counts
 * the heap allocations made in them. The replaced `operator new` raises a counter, which the loop
 * here reads before and after each step and which HeapAllocations() hands to the other benchmarks.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/scene/FrameLoop.h"

namespace {

// Only ever grows, so a reader takes the difference of two readings. Work done on other threads
// does not show in it.
thread_local int64_t allocations = 0;

struct Idle : Component {};

// Does a little of everything that must not allocate once it runs.
class Busy : public Component {
  void OnFirstFrame() override {
    _lamp = SceneObject::Create("Lamp", Object());
    _lamp->AddComponent<Idle>();
    Blinked.Add(this, [this] { _lamp->SetActive(!_lamp->IsActiveSelf()); });
    Tweens::Sequence().Append(Tweens::Move(Object(), {1, 1, 0}, 0.2f)).Loops(Forever);
    StartRoutine(Blink());
  }
  void OnFrame() override { _lamp->SetPosition(GetComponent<Busy>()->Object().Position()); }

  Task<> Blink() {
    while (true) {
      co_await Seconds(0.1f);
      Blinked();
    }
  }

  Event<> Blinked;
  Ref<SceneObject> _lamp;
};

// The cost of a frame, without drawing, with so many objects of one kind.
template <class Kind>
void Frames(benchmark::State& state) {
  FrameLoop loop;
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Thing")->AddComponent<Kind>();
  // Sixty frames off the clock, so that what the objects set up in their first frames is not
  // counted.
  for (int i = 0; i < 60; ++i) loop.Step(Time::FrameSeconds);

  int64_t inFrames = 0;
  for (auto _ : state) {
    int64_t before = allocations;
    loop.Step(Time::FrameSeconds);
    inFrames += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(inFrames);
}

BENCHMARK(Frames<Idle>)->Name("Frame/idle")->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);
// Each busy thing makes a lamp of its own, so 1'000 here means 2'000 objects.
BENCHMARK(Frames<Busy>)->Name("Frame/busy")->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int64_t HeapAllocations() { return allocations; }

// The sanitizers bring their own.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for a failure here, so an empty request takes one
  // byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
#endif
