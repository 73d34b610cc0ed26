/*
 * Counts heap allocations by replacing the global operator new, then checks that redrawing a scene
 * that has already been drawn makes none. The counter is per thread, so work on other threads does
 * not disturb the result.
 */
#include <cstdlib>
#include <new>

#include "engine/scene/SceneObject.h"
#include "support/RenderTest.h"

namespace {

// Heap allocations on the calling thread.
thread_local int64_t allocations = 0;

class SteadyFrameTest : public RenderTest {};

// Once a scene has been drawn, drawing it again, moved, reuses the memory of the draw list, its
// batches, culling, sorting and masks.
TEST_F(SteadyFrameTest, DrawsAgainWithoutAllocating) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers count allocations of their own";
#endif
  // Mixes masks, slicing, tiling, sorting groups, lines, meshes and a second camera, so that each
  // of these has its buffers filled before the count.
  LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5}]}
- name: Hud
  position: [0, 0, -10]
  components: [Camera: {size: 5, depth: 1, clear: false, layers: [UI]}]
- {name: Mask, components: [SpriteMask: {sprite: white, size: 4}]}
- name: Inside
  components: [SpriteRenderer: {sprite: white, size: 6, maskInteraction: Inside, color: '#ff000080'}]
- name: Sliced
  position: [-3, 2]
  components: [SpriteRenderer: {sprite: white, drawMode: Sliced, size: [3, 1]}]
- name: Tiled
  position: [3, 2]
  components: [SpriteRenderer: {sprite: white, drawMode: Tiled, size: [3, 1]}]
- name: Group
  components: [SortingGroup: {order: 2}]
  children: [{name: Member, components: [SpriteRenderer: {sprite: white, order: 1}]}]
- name: Line
  components: [LineRenderer: {points: [[-4, -4], [4, -3]], width: 0.5, roundEnds: true}]
- {name: Mesh, position: [2, -2], components: [MeshRenderer: {mesh: quad}]}
- {name: Label, layer: UI, components: [SpriteRenderer: {sprite: white}]}
)");
  SceneObject& sliced = Get("Sliced");
  DrawFrame();
  sliced.SetLocalPosition({-3, 1, 0});
  DrawFrame();

  sliced.SetLocalPosition({-3, 2, 0});
  // Read after the move, so only DrawFrame is measured. The two frames before it have already
  // drawn both positions.
  int64_t before = allocations;
  FrameStats stats = DrawFrame();
  EXPECT_EQ(allocations - before, 0);
  // Guards against passing with no allocations merely because nothing was drawn.
  EXPECT_GE(stats.drawCalls, 4);
}

}  // namespace

#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
  ++allocations;
  // malloc(0) may return null, which would look like a failure here, while operator new must
  // return a non-null pointer even for size 0.
  void* memory = std::malloc(size ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}
#endif
