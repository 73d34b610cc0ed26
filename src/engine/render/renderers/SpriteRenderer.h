#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite laid out on an object, with its pivot on the object's position: what `SpriteRenderer`
// and `SpriteMask` have in common.
class SpriteShape : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Flips mirror it about the pivot.
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  DrawMode GetDrawMode() const { return _drawMode; }
  void SetDrawMode(DrawMode mode) { _drawMode = mode; }

  // The width and height that are drawn, in local units.
  Vec2 Size() const;
  // A sliced or tiled sprite takes exactly this size. A simple one has its own size for (0, 0), and
  // keeps its proportions when one side is 0, or when both are equal: that is then its longer side.
  void SetSize(Vec2 size) { _size = size; }

  // In local units, with flips.
  Rect LocalRect() const;
  // Its convex outline in local units: the shape for a collider that is given none.
  std::vector<Vec2> LocalOutline() const;

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override;
  bool IsBlank() const override { return !_sprite || _color.a <= 0; }

 protected:
  SpriteShape() = default;

 private:
  Vec2 Mirror() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }

  std::shared_ptr<Sprite> _sprite;
  Color _color;
  Vec2 _size;
  bool _flipX = false, _flipY = false;
  DrawMode _drawMode = DrawMode::Simple;
  // Multiplies the size of borders and tiles.
  float _borderScale = 1;

  ENGINE_COMPONENT(SpriteShape, Renderer,
                   Fields(_sprite, _color, _size, _flipX, _flipY, _drawMode, _borderScale),
                   Operations(SetSprite, SetColor, SetAlpha, SetFlipX, SetFlipY));
};

// Shows a sprite.
//
//   SpriteRenderer: {sprite: apple, size: 2, order: 10}
//   SpriteRenderer: {sprite: fence, drawMode: Tiled, size: [20, 1.5], color: "#ffffff80"}
class SpriteRenderer : public SpriteShape {
  ENGINE_COMPONENT(SpriteRenderer, SpriteShape);
};

}  // namespace engine
