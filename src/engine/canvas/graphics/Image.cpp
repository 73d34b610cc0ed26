/*
 * Draws a sprite, or a plain colour, in one of several modes. `Area` decides where it goes, and
 * `Draw` then splits: filled images become a polygon, images without a sprite one quad, and the
 * rest is left to the sprite in the mode that `ModeFor` picks. Fill outlines are made in a unit
 * square, so the same points serve for both position and texture.
 */
#include "engine/canvas/graphics/Image.h"

namespace engine::canvas {
namespace {

// A polygon in a square from 0 to 1, as a fan around its first point.
struct Outline {
  // Eight are enough: a full radial sweep takes seven, for the centre, the start, four corners and
  // the end.
  std::array<Vec2, 8> points;
  size_t count = 0;

  void Add(Vec2 point) { points[count++] = point; }
};

Outline StraightFill(ImageFill from, float amount) {
  // Only the side opposite the start moves: `Right` with 0.3 covers x from 0.7 to 1, and all of y.
  Vec2 low(from == ImageFill::Right ? 1 - amount : 0, from == ImageFill::Top ? 1 - amount : 0);
  Vec2 high(from == ImageFill::Left ? amount : 1, from == ImageFill::Bottom ? amount : 1);
  return {{low, {high.x, low.y}, high, {low.x, high.y}}, 4};
}

Outline RadialFill(ImageFill from, float amount, bool clockwise) {
  // In turns, clockwise from the top.
  float start = (static_cast<int>(from) - static_cast<int>(ImageFill::RadialTop)) / 4.f;
  auto onEdge = [&](float turns) {
    float angle = (start + (clockwise ? turns : -turns)) * 2 * Pi;
    Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the direction out from the centre to the edge of the
    // square, so an eighth of a turn from the top lands on the corner (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  Outline outline{{Vec2(0.5f), onEdge(0)}, 2};
  // Starts are in the middle of a side, so corners come after an eighth of a turn and then at
  // every quarter. `RadialTop` with 0.3 clockwise gives the centre, (0.5, 1), the corner (1, 1)
  // and about (1, 0.34).
  for (float corner = 0.125f; corner < amount; corner += 0.25f) outline.Add(onEdge(corner));
  outline.Add(onEdge(amount));
  return outline;
}

// In canvas units: the left and right borders together, and the bottom and top ones.
Vec2 BordersOf(const Sprite& sprite) {
  Vec4 border = sprite.Border() / sprite.PixelsPerUnit() * Graphic::UnitsPerSpriteUnit;
  return {border.x + border.z, border.y + border.w};
}

}  // namespace

DrawMode Image::ModeFor(const Sprite& sprite) const {
  if (_type == ImageType::Tiled) return DrawMode::Tiled;
  bool slices = _type == ImageType::Sliced || (_type == ImageType::Auto && !_preserveAspect);
  return slices && sprite.Border() != Vec4() ? DrawMode::Sliced : DrawMode::Simple;
}

Rect Image::Area() const {
  const Rect& rect = GetRect().LocalRect();
  const Sprite* sprite = Shown();
  if (!_preserveAspect || !sprite || ModeFor(*sprite) != DrawMode::Simple) return rect;
  // The tighter axis sets the scale: a 1 by 1 sprite in 200 by 100 becomes 100 by 100. It is laid
  // out around the pivot at the origin, so a pivot x of 0 makes it span 0 to 100, and 1 makes it
  // span -100 to 0.
  Vec2 room = rect.Size() / sprite->Size(), size = sprite->Size() * std::min(room.x, room.y);
  Vec2 low = -size * GetRect().Pivot();
  return Rect::FromCorners(low, low + size);
}

void Image::SetNativeSize() {
  if (Shown()) TakeSize(Shown()->Size() * UnitsPerSpriteUnit);
}

LayoutSizes Image::Sizes(int axis) const {
  // A sliced sprite is a backdrop, which takes whatever size it is given.
  if (!_sprite || ModeFor(*_sprite) != DrawMode::Simple) return {};
  return {.preferred = _sprite->Size()[axis] * UnitsPerSpriteUnit};
}

void Image::Draw(Batcher& batcher, Color color) {
  Rect area = Area();
  if (area.width <= 0 || area.height <= 0) return;
  if (_type == ImageType::Filled) return DrawFilled(batcher, Color32::From(color));

  const Mat4& matrix = Object().LocalToWorld();
  const Material* material = SharedMaterial().get();
  const Sprite* sprite = Shown();
  if (!sprite) {
    return batcher.AddQuad({nullptr, material, !material && color.a >= 1}, matrix, area,
                           {0, 0, 1, 1}, Color32::From(color));
  }
  float scale = _borderScale;
  // Both axes share the smaller scale, so corners are not distorted. Borders of 80 together in a
  // width of 60 bring a scale of 1 down to 0.75 for the height too.
  for (int axis : {0, 1}) {
    float borders = BordersOf(*sprite)[axis];
    if (borders > 0) scale = std::min(scale, area.Size()[axis] / borders);
  }
  sprite->Draw(batcher, matrix, area,
               {color, material, ModeFor(*sprite), scale * UnitsPerSpriteUnit, _fillCenter});
}

void Image::DrawFilled(Batcher& batcher, Color32 color) const {
  float amount = Clamp01(_fillAmount);
  if (!(amount > 0)) return;
  // Relies on the order of `ImageFill`: straight fills come before `RadialTop`, and the radial
  // ones follow clockwise, a quarter turn apart.
  Outline outline = _fill < ImageFill::RadialTop ? StraightFill(_fill, amount)
                                                 : RadialFill(_fill, amount, _clockwise);
  const Sprite* sprite = Shown();
  Rect area = Area(), uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
  std::array<Vertex, 8> vertices;
  for (size_t i = 0; i < outline.count; ++i) {
    Vec2 point = outline.points[i];
    // Using the point for both crops the picture as it fills, where it would otherwise be
    // squeezed.
    vertices[i] = {{area.Min() + point * area.Size(), 0}, uv.Min() + point * uv.Size()};
  }
  Paint paint{.material = SharedMaterial().get()};
  if (sprite) {
    paint.texture = sprite->GetTexture().get();
    paint.texelsPerUnit = sprite->PixelRect().Size() / area.Size();
  }
  batcher.AddPolygon(paint, Object().LocalToWorld(), std::span(vertices).first(outline.count),
                     color);
}

}  // namespace engine::canvas
