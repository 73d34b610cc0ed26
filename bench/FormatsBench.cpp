#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "formats/BOR.h"
#include "formats/BinMsg.h"

namespace formats {
namespace {

using namespace engine;

// Mostly small tables with repeated keys, which are the costly part; every eighth node has a mesh.
Hashtable MakeNode(int id) {
  Hashtable component{{"type", "sprite"},
                      {"texture", fmt::format("images/{:08x}.webp", id * 2654435761u)},
                      {"color", Color32{255, 240, 200, 255}},
                      {"opacity", 1.f}};
  if (id % 8 == 0) {
    component.Set("vertices", std::vector<Vec3>(24));
    component.Set("uv", std::vector<Vec2>(24));
    component.Set("triangles", std::vector<int>(66, 20));
  }
  if (id % 16 == 1) component.Set("text", fmt::format("Жил-был на свете котёнок номер {}.", id));

  ArrayList keys;
  for (float time : {0.f, 0.5f}) {
    keys.Add(Hashtable{{"time", time}, {"value", Vec3(time)}, {"ease", "easeInOutQuad"}});
  }
  return {{"id", id},
          {"name", fmt::format("Node {}", id)},
          {"position", Vec3(id, 1, 0)},
          {"rotation", Vec3(0)},
          {"scale", Vec3(1)},
          {"visible", true},
          {"components", ArrayList{component}},
          {"timeline", Hashtable{{id, keys}}}};
}

Value MakeBook() {
  constexpr int Scenes = 40, NodesInScene = 200;
  ArrayList scenes;
  for (int scene = 0; scene < Scenes; ++scene) {
    ArrayList nodes;
    for (int i = 0; i < NodesInScene; ++i) nodes.Add(MakeNode(scene * NodesInScene + i));
    scenes.Add(Hashtable{{"id", scene}, {"children", nodes}});
  }
  return Hashtable{{"converter_version", 2}, {"scenes", scenes}};
}

// Freeing the tree is not timed: it happens when the book is closed. With `fresh_pages` its memory
// goes back to the system, so the next round also pays for page faults, as a first book does.
void DecodeBook(benchmark::State& state, const Bytes& data, Value (*decode)(ByteView)) {
  constexpr size_t KeptBytes = 64 << 20;
  mallopt(M_TRIM_THRESHOLD, KeptBytes);
  for (auto _ : state) {
    Value book = decode(data);
    state.PauseTiming();
    book = nullptr;
    // A large request makes the allocator merge the freed blocks now, off the clock.
    Bytes large(64 << 10);
    benchmark::DoNotOptimize(large.data());
    if (state.range(0)) malloc_trim(0);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * data.size());
  state.counters["file_bytes"] = data.size();
}
BENCHMARK_CAPTURE(DecodeBook, BOR, BOR::Encode(MakeBook()), BOR::Decode)
    ->ArgName("fresh_pages")
    ->DenseRange(0, 1);
BENCHMARK_CAPTURE(DecodeBook, BinMsg, BinMsg::Encode(MakeBook()), BinMsg::Decode)
    ->ArgName("fresh_pages")
    ->DenseRange(0, 1);

}  // namespace
}  // namespace formats
