#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Vec2 SpriteShape::Size() const {
  if (!_sprite) return _size;
  Vec2 own = _sprite->Size();
  if (_size == Vec2()) return own;
  if (_drawMode != DrawMode::Simple) return _size;
  if (_size.x == _size.y) return own * (_size.x / std::max(own.x, own.y));
  if (_size.x == 0) return own * (_size.y / own.y);
  if (_size.y == 0) return own * (_size.x / own.x);
  return _size;
}

Rect SpriteShape::LocalRect() const {
  if (!_sprite) return {};
  Rect area = _sprite->Area(Size());
  Vec2 from = area.Min() * Mirror(), to = area.Max() * Mirror();
  return Rect::FromCorners(min(from, to), max(from, to));
}

std::vector<Vec2> SpriteShape::LocalOutline() const {
  if (!_sprite) return {};
  std::vector<Vec2> outline = _sprite->Outline();
  for (Vec2& point : outline) point *= Size() / _sprite->Size() * Mirror();
  return outline;
}

Bounds SpriteShape::WorldBounds() const {
  Rect rect = LocalRect();
  return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(Object().LocalToWorld());
}

void SpriteShape::Draw(Batcher& batcher) {
  if (!_sprite) return;
  SpriteStyle style{_color, SharedMaterial().get(), _drawMode, _borderScale};
  const Mat4& world = Object().LocalToWorld();
  if (!_flipX && !_flipY) return _sprite->Draw(batcher, world, _sprite->Area(Size()), style);
  Mat4 matrix = world;
  matrix[0] *= Mirror().x;
  matrix[1] *= Mirror().y;
  _sprite->Draw(batcher, matrix, _sprite->Area(Size()), style);
}

}  // namespace engine
