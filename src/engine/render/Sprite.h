#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"

namespace engine {

// How a sprite fills an area that is not its own size.
enum class DrawMode {
  Simple,  // stretched
  Sliced,  // the border keeps its thickness and the middle stretches
  Tiled,   // the border keeps its thickness and the middle repeats
};

// Lengths are pixels of the texture.
struct SpriteLayout {
  // From the bottom left. Empty for the whole texture.
  Rect rect;
  // The point that lies on the object's position, from 0 to 1.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
  // Left, bottom, right, top.
  Vec4 border;
  // No pixel is transparent.
  bool opaque = false;
  // A convex outline around all that is not transparent, from the rectangle's corner. Optional.
  std::vector<Vec2> hull;
  // What is shown, concave where the picture is, traced when it was packed, from the rectangle's
  // corner. Optional.
  std::vector<Vec2> outline;
};

struct SpriteStyle {
  Color color;
  const Material* material = nullptr;
  DrawMode mode = DrawMode::Simple;
  // Multiplies the size of borders and tiles, which is their pixels over `PixelsPerUnit`.
  float borderScale = 1;
  bool fillsCenter = true;
};

// A rectangle of a texture, with a pivot and a size in the world. Built in: "white", a square of
// one unit.
class Sprite : public Asset {
 public:
  static constexpr std::string_view Kind = "sprite";

  // Throws `std::invalid_argument` without a texture, or without a positive size.
  explicit Sprite(std::shared_ptr<Texture> texture, SpriteLayout layout = {});
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                        SpriteLayout layout = {}) {
    return std::make_shared<Sprite>(std::move(texture), std::move(layout));
  }

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  const Rect& PixelRect() const { return _layout.rect; }
  const Rect& Uv() const { return _uv; }
  Vec2 Pivot() const { return _layout.pivot; }
  float PixelsPerUnit() const { return _layout.pixelsPerUnit; }
  Vec4 Border() const { return _layout.border; }

  // In units.
  Vec2 Size() const { return _size; }
  // Where it lies around its pivot, at its own size or another.
  Rect Area() const { return Area(_size); }
  Rect Area(Vec2 size) const { return {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y}; }
  // A convex outline of what is not transparent, in units around the pivot.
  std::vector<Vec2> Outline() const;
  // The outline traced when it was packed, concave where the picture is, in units around the
  // pivot; empty for a sprite that was made without one.
  std::vector<Vec2> TracedOutline() const;
  // The colour at a place in the sprite that runs from 0 to 1. It unpacks the whole texture.
  Color Sample(Vec2 place) const;

  // Fills `area`, which is in the local units of `matrix`.
  void Draw(Batcher& batcher, const Mat4& matrix, const Rect& area,
            const SpriteStyle& style) const {
    Draw(batcher, matrix, area, style, Color32::From(style.color));
  }
  // The same with the style's colour already in bytes, as a frame keeps it.
  void Draw(Batcher& batcher, const Mat4& matrix, const Rect& area, const SpriteStyle& style,
            Color32 color) const;

 private:
  // From pixels of the rectangle's corner.
  std::vector<Vec2> InUnits(std::vector<Vec2> pixels) const;
  void DrawPatches(Batcher& batcher, Paint paint, const Mat4& matrix, const Rect& area,
                   const SpriteStyle& style, Color32 color) const;

  std::shared_ptr<Texture> _texture;
  SpriteLayout _layout;
  Rect _uv;
  Vec2 _size;
  // The polygon that is drawn, with positions from 0 to 1.
  std::vector<Vertex> _shape;
};

}  // namespace engine
