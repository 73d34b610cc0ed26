// Rings that spread over the face of a `WaterPool` where bodies cross its surface, drawn as light
// and shade in a texture of the pool's own renderer. The pool keeps its outline; the rings run in
// a field of heights a few texels to the unit, bounce off its sides and die away, and once they
// are gone the field and its texture are left alone.
//
//   - WaterPool: {top: [0, 0], bottom: [0, -1.5], left: [-3, -0.75], right: [3, -0.75]}
//   - MeshRenderer: {order: 40}
//   - WaterRipples: {texelsPerUnit: 10, shade: 0.25}
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Body.h"

namespace engine {

class Texture;
class WaterPool;

class WaterRipples : public Component {
 public:
  // Sizes the field to the pool as it is and gives its renderer the texture; again after the pool
  // has changed its size.
  void CreateTextures();
  // A ring at a place in the world, as deep as `strength`.
  void Drop(Vec2 position, float strength);
  // The ring of something thrown up out of the pool there, or of a body leaving it.
  void Splash(Vec2 position) { Drop(position, _strength * 4); }
  // Where a body left the pool, to ring there at the next step once `exitRipple` is set.
  Vec3 exitRipplePosition;
  bool exitRipple = false;

  bool IsMoving() const { return _moving; }
  Vec2Int FieldSize() const { return _size; }
  // Of the field, texel `x` from the left and `y` from the surface down.
  float HeightAt(int x, int y) const { return _heights[Index(x, y)]; }
  const std::shared_ptr<Texture>& RippleTexture() const { return _texture; }

 private:
  void OnCreate() override { CreateTextures(); }
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  int Index(int x, int y) const { return y * _size.x + x; }
  void DropAt(Vec2 local, float strength);
  void DropUnderBodies();
  void Step();
  void Paint();

  float _texelsPerUnit = 8;
  // Of a height, kept from one step to the next; and how strongly a body's vertical speed rings.
  float _damping = 0.96f, _strength = 0.08f;
  // How much lighter or darker the steepest ring draws at most, and the grey of the still face.
  float _shade = 0.3f, _rest = 0.85f;
  // Slower bodies cross without a ring.
  float _leastSpeed = 1;

  Ref<WaterPool> _pool;
  std::shared_ptr<Texture> _texture;
  Vec2Int _size{0, 0};
  std::vector<float> _heights, _previous;
  bool _moving = false, _painted = true;

  ENGINE_COMPONENT(WaterRipples, Component,
                   Fields(_texelsPerUnit, _damping, _strength, _shade, _rest, _leastSpeed),
                   Operations(CreateTextures));
};

}  // namespace engine
