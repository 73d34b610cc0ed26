// What the engine adds to the cost of drawing, and what a typical screen costs.
#include <benchmark/benchmark.h>
#include <time.h>

#include <array>
#include <span>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Surface.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/WorldText.h"
#include "engine/window/Window.h"

namespace {

constexpr Vec2Int ScreenSize{1280, 720};
constexpr int SpriteCount = 5000, SpritePixels = 32;
constexpr Color32 HalfTransparent{255, 160, 40, 128};

// A window and an empty scene, in which a unit is a pixel.
struct Stage {
  Stage() {
    Screen::Resize(ScreenSize);
    Ref<SceneObject> eye = SceneObject::Create("Camera");
    eye->SetPosition({Vec2(ScreenSize) / 2.f, -10});
    eye->AddComponent<Camera>()->SetOrthographicSize(ScreenSize.y / 2.f);
  }

  SceneObject& Add(std::shared_ptr<Sprite> sprite, Vec2 position) {
    Ref<SceneObject> object = SceneObject::Create("Sprite");
    object->SetPosition({position, 0});
    object->AddComponent<SpriteRenderer>()->SetSprite(std::move(sprite));
    return *object;
  }

  void RunFrame() {
    loop.Simulate(Time::FrameSeconds);
    graphics.DrawFrame();
    graphics.Finish();
    loop.Finish();
  }

  // Runs the benchmark's frames, each after `move`, and counts the heap allocations in them.
  template <class Move>
  void Measure(benchmark::State& state, Move move) {
    RunFrame();
    int64_t inFrames = 0;
    for (auto _ : state) {
      move();
      int64_t before = HeapAllocations();
      RunFrame();
      inFrames += HeapAllocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(inFrames);
  }

  Window window{{.size = ScreenSize, .headless = true}};
  Graphics graphics{window};
  FrameLoop loop;
};

std::vector<Vec2> Scatter(int count, float margin) {
  Random::Seed(1);
  std::vector<Vec2> places(count);
  for (Vec2& place : places) {
    for (int axis : {0, 1}) place[axis] = Random::Range(margin, ScreenSize[axis] - margin);
  }
  return places;
}

// Adds up, phase by phase, what a whole frame costs the main thread in processor time, which the
// machine's load hardly moves, and how long it waits for the rasteriser's threads in real time.
class Phases {
 public:
  // Reports to `state` when given, at the end of the benchmark's loop.
  explicit Phases(benchmark::State* state = nullptr) : _state(state) {}
  ~Phases() {
    if (!_state) return;
    for (const auto& [name, microseconds] : std::span(_totals).first(_count)) {
      _state->counters[std::string(name)] =
          microseconds / static_cast<double>(_state->iterations());
    }
  }

  // Ends the phase before, which began at the last call.
  void Begin() { _last = ThreadMicroseconds(); }
  void End(std::string_view phase) {
    double now = ThreadMicroseconds();
    TotalOf(phase) += now - _last;
    _last = now;
  }
  // Waits for the device, and says how long that took in real time.
  void Finish(std::string_view phase) {
    auto start = std::chrono::steady_clock::now();
    glFinish();
    TotalOf(phase) +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    Begin();
  }

 private:
  static double ThreadMicroseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e6 + time.tv_nsec / 1e3;
  }

  // Kept without the heap, so that the frames' allocations are the engine's own.
  double& TotalOf(std::string_view phase) {
    for (auto& [name, total] : std::span(_totals).first(_count)) {
      if (name == phase) return total;
    }
    _totals.at(_count) = {phase, 0};
    return _totals[_count++].second;
  }

  benchmark::State* _state;
  std::array<std::pair<std::string_view, double>, 8> _totals;
  size_t _count = 0;
  double _last = 0;
};

// 5,000 sprites, scattered, that all move every frame.
struct MovingSprites {
  explicit MovingSprites(Stage& stage) {
    auto sprite = Sprite::Create(Texture::Create(Image(Vec2Int(SpritePixels), HalfTransparent)),
                                 {.pixelsPerUnit = 1});
    for (Vec2 place : Scatter(SpriteCount, SpritePixels))
      objects.push_back(&stage.Add(sprite, place));
  }

  // Every one of them, or one in `every`.
  void Move(size_t every = 1) {
    step = -step;
    for (size_t i = 0; i < objects.size(); i += every) {
      objects[i]->SetLocalPosition(objects[i]->LocalPosition() + step);
    }
  }

  std::vector<SceneObject*> objects;
  Vec3 step{1.5f, 0.5f, 0};
};

void SceneSprites(benchmark::State& state) {
  Stage stage;
  MovingSprites sprites(stage);
  stage.Measure(state, [&] { sprites.Move(); });
}

// Only the engine's part of that: culling, sorting and writing the draw list, with no device.
void SceneFrameBuilding(benchmark::State& state) {
  Stage stage;
  MovingSprites sprites(stage);
  FrameBuilder builder;
  builder.BuildFrame();
  int64_t inFrames = 0;
  for (auto _ : state) {
    sprites.Move();
    int64_t before = HeapAllocations();
    benchmark::DoNotOptimize(builder.BuildFrame().vertices.data());
    inFrames += HeapAllocations() - before;
  }
  state.counters["allocations"] = static_cast<double>(inFrames);
}

// The same, timed within whole frames: after the rasteriser's turn, the scene has to come back from
// memory, which doubles the cost. A game's screen mostly stands still: with `Every` above 1, only
// one sprite in that many moves.
template <size_t Every>
void SceneFrameBuildingInFrames(benchmark::State& state) {
  Stage stage;
  MovingSprites sprites(stage);
  FrameBuilder builder;
  gpu::Device& device = *gpu::Device::Current();
  device.Play(builder.BuildFrame());
  glFinish();
  int64_t inFrames = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int64_t before = HeapAllocations();
    sprites.Move(Every);
    const DrawList& list = builder.BuildFrame();
    inFrames += HeapAllocations() - before;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    device.Play(list);
    glFinish();
  }
  state.counters["allocations"] = static_cast<double>(inFrames);
}

// What the main thread does in each whole frame of `Sprites/scene` before it waits for the
// rasteriser: moving the sprites, building the list and handing it to the device. On many cores
// this, and not the rasteriser's share, is what the engine adds to the bare floor.
void SceneMainThread(benchmark::State& state) {
  Stage stage;
  MovingSprites sprites(stage);
  stage.RunFrame();
  int64_t inFrames = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int64_t before = HeapAllocations();
    sprites.Move();
    stage.loop.Simulate(Time::FrameSeconds);
    stage.graphics.DrawFrame();
    inFrames += HeapAllocations() - before;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    stage.graphics.Finish();
    stage.loop.Finish();
  }
  state.counters["allocations"] = static_cast<double>(inFrames);
}

// The frames of `Sprites/scene`, phase by phase: the counters are the main thread's processor time
// in each, in microseconds (`device` is the driver's work on the list: its vertices shaded and its
// triangles sorted into tiles), and `rasteriser_wait` the real time spent waiting for the pixels.
void ScenePhases(benchmark::State& state) {
  Stage stage;
  MovingSprites sprites(stage);
  FrameBuilder builder;
  gpu::Device& device = *gpu::Device::Current();
  auto frame = [&](Phases& phases) {
    phases.Begin();
    sprites.Move();
    phases.End("move");
    stage.loop.Simulate(Time::FrameSeconds);
    phases.End("frame_loop");
    const DrawList& list = builder.BuildFrame(device.MapBuffers());
    phases.End("build");
    device.Play(list);
    phases.End("device");
    phases.Finish("rasteriser_wait");
    stage.loop.Finish();
    phases.End("frame_loop");
  };
  Phases warmUp;
  frame(warmUp);
  Phases phases(&state);
  int64_t inFrames = 0;
  for (auto _ : state) {
    int64_t before = HeapAllocations();
    frame(phases);
    inFrames += HeapAllocations() - before;
  }
  state.counters["allocations"] = static_cast<double>(inFrames);
}

// The texture and the default program of the engine, set up by hand, for quads in pixels.
struct BareStage {
  BareStage() {
    std::vector pixels(SpritePixels * SpritePixels, HalfTransparent.Premultiplied());
    texture.Write({}, texture.Size(), pixels);
    for (const auto& uniform : program.Numbers()) {
      if (uniform.name == "_MainTexTiling") glUniform4f(uniform.location, 1, 1, 0, 0);
      if (uniform.name == "worldToClip") {
        glUniformMatrix4fv(uniform.location, 1, false,
                           &View::Overlay(ScreenSize).WorldToClip()[0].x);
      }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  // Position, then texture coordinates.
  void Send(const std::vector<Vec4>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vec4), vertices.data(), GL_STATIC_DRAW);
    for (size_t attribute : {0, 1}) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribPointer(attribute, 2, GL_FLOAT, false, sizeof(Vec4),
                            reinterpret_cast<void*>(attribute * sizeof(Vec2)));
    }
  }

  Window window{{.size = ScreenSize, .headless = true}};
  gpu::Surface texture{Vec2Int(SpritePixels)};
  gpu::Program program{Material(), false, false};
  gpu::GlBuffer buffer;
};

// The same quads, texture format and shader, standing still in one buffer and drawn in one call,
// or in calls of at most `PerCall` vertices. Mesa's rasteriser cuts a long call at an odd
// triangle and so loses its fast path for rectangles; the engine draws in short calls for that.
template <size_t PerCall>
void BareSprites(benchmark::State& state) {
  BareStage stage;
  std::vector<Vec4> vertices;
  for (Vec2 place : Scatter(SpriteCount, SpritePixels)) {
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
      vertices.emplace_back(place + (uv - 0.5f) * float{SpritePixels}, uv);
    }
  }
  stage.Send(vertices);

  auto draw = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    size_t perCall = PerCall ? PerCall : vertices.size();
    for (size_t first = 0; first < vertices.size(); first += perCall)
      glDrawArrays(GL_TRIANGLES, first, std::min(perCall, vertices.size() - first));
    glFinish();
  };
  draw();
  for (auto _ : state) draw();
}

// The same quads as four vertices each, drawn by index in calls as short as the engine's.
struct IndexedQuads {
  explicit IndexedQuads(BareStage& stage) {
    std::vector<Vec4> vertices;
    std::vector<uint32_t> indices;
    for (Vec2 place : Scatter(SpriteCount, SpritePixels)) {
      auto first = static_cast<uint32_t>(vertices.size());
      for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.emplace_back(place + (uv - 0.5f) * float{SpritePixels}, uv);
      }
      for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    stage.Send(vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                 GL_STATIC_DRAW);
    count = indices.size();
  }

  void Draw() const {
    constexpr size_t PerCall = 1020;
    glClear(GL_COLOR_BUFFER_BIT);
    for (size_t first = 0; first < count; first += PerCall) {
      glDrawElements(GL_TRIANGLES, std::min(PerCall, count - first), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(first * sizeof(uint32_t)));
    }
  }

  gpu::GlBuffer indexBuffer;
  size_t count = 0;
};

void BareIndexedSprites(benchmark::State& state) {
  BareStage stage;
  IndexedQuads quads(stage);
  auto draw = [&] {
    quads.Draw();
    glFinish();
  };
  draw();
  for (auto _ : state) draw();
}

// Its frames as `Sprites/scene_phases` counts them, for the device's share of each.
void BareIndexedPhases(benchmark::State& state) {
  BareStage stage;
  IndexedQuads quads(stage);
  auto frame = [&](Phases& phases) {
    phases.Begin();
    quads.Draw();
    phases.End("device");
    phases.Finish("rasteriser_wait");
  };
  Phases warmUp;
  frame(warmUp);
  Phases phases(&state);
  for (auto _ : state) frame(phases);
}

// An opaque sky, three wide layers of half the screen each, and forty turned round props.
void LayeredScene(benchmark::State& state) {
  Stage stage;
  auto sprite = [](Vec2Int size, SpriteLayout layout) {
    layout.pixelsPerUnit = 1.5f;
    return Sprite::Create(Texture::Create(Image(size, layout.opaque ? Color32() : HalfTransparent)),
                          layout);
  };
  stage.Add(sprite({2048, 1152}, {.opaque = true}), ScreenSize / 2);
  for (int layer = 0; layer < 3; ++layer)
    stage.Add(sprite({2048, 540}, {}), {640, 180 + 60 * layer});

  constexpr float PropPixels = 256;
  std::vector<Vec2> octagon;
  for (int i = 0; i < 8; ++i) {
    octagon.push_back((Vec2(std::cos(i * Pi / 4), std::sin(i * Pi / 4)) + 1.f) * PropPixels / 2.f);
  }
  auto prop = sprite(Vec2Int(PropPixels), {.hull = octagon});
  for (Vec2 place : Scatter(40, 0)) stage.Add(prop, place).SetAngles({0, 0, place.x});
  stage.Measure(state, [] {});
}

// What a busy game adds to its sprites: labels that move with their toys, and sparkles that are
// born and die all the time.
void TextAndParticles(benchmark::State& state) {
  constexpr int Labels = 200, Systems = 10, ParticlesEach = 200;
  constexpr float LabelPixels = 20, SparklePixels = 12, SparkleSeconds = 2;
  Stage stage;
  std::vector<SceneObject*> labels;
  for (int i = 0; Vec2 place : Scatter(Labels, 40)) {
    Ref<SceneObject> object = SceneObject::Create("Label");
    object->SetPosition({place, 0});
    Ref<WorldText> text = object->AddComponent<WorldText>();
    text->SetText(fmt::format("Star {}", i++));
    text->SetFontSize(LabelPixels);
    text->SetOutline(0.1f, Color::Black);
    labels.push_back(&*object);
  }
  auto sparkle =
      Sprite::Create(Texture::Create(Image(Vec2Int(16), HalfTransparent)), {.pixelsPerUnit = 16});
  for (Vec2 place : Scatter(Systems, 100)) {
    Ref<SceneObject> object = SceneObject::Create("Sparkles");
    object->SetPosition({place, 0});
    ParticleSettings& settings = object->AddComponent<ParticleSystem>()->Settings();
    settings.sprites = {sparkle};
    settings.rate = ParticlesEach / SparkleSeconds;
    settings.life = SparkleSeconds;
    settings.prewarm = true;
    settings.maxParticles = ParticlesEach;
    settings.speed = {20, 60};
    settings.size = SparklePixels;
    settings.spin = {-90, 90};
    settings.gravity = 10;
    settings.alphaOverLife = Curve::Linear(1, 0);
  }

  Vec3 step(1.5f, 0.5f, 0);
  stage.Measure(state, [&] {
    step = -step;
    for (SceneObject* object : labels) object->SetLocalPosition(object->LocalPosition() + step);
  });
}

void TimeWholeFrames(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(SceneSprites)->Name("Sprites/scene")->Apply(TimeWholeFrames);
BENCHMARK(SceneFrameBuilding)->Name("Sprites/scene_frame_building")->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneFrameBuildingInFrames<1>)
    ->Name("Sprites/scene_frame_building_in_frames")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneFrameBuildingInFrames<10>)
    ->Name("Sprites/scene_frame_building_in_frames_tenth_moving")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneMainThread)
    ->Name("Sprites/scene_main_thread")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ScenePhases)->Name("Sprites/scene_phases")->Apply(TimeWholeFrames);
BENCHMARK(BareSprites<0>)->Name("Sprites/bare")->Apply(TimeWholeFrames);
// As many vertices as the engine puts in one call.
BENCHMARK(BareSprites<1020>)->Name("Sprites/bare_short_calls")->Apply(TimeWholeFrames);
BENCHMARK(BareIndexedSprites)->Name("Sprites/bare_indexed")->Apply(TimeWholeFrames);
BENCHMARK(BareIndexedPhases)->Name("Sprites/bare_indexed_phases")->Apply(TimeWholeFrames);
BENCHMARK(LayeredScene)->Name("Sprites/layers")->Apply(TimeWholeFrames);
BENCHMARK(TextAndParticles)->Name("Sprites/text_and_particles")->Apply(TimeWholeFrames);

}  // namespace
