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
  SpriteDrawing drawing;
  CopyDrawing(drawing);
  drawing.Draw(batcher, Object().LocalToWorld());
}

void SpriteShape::CopyDrawing(SpriteDrawing& drawing) const {
  drawing.current = true;
  drawing.shown = !IsBlank();
  drawing.mirrored = _flipX || _flipY;
  drawing.maskInteraction = GetMaskInteraction();
  drawing.place = Place();
  drawing.sprite = _sprite.get();
  drawing.style = {_color, SharedMaterial().get(), _drawMode, _borderScale};
  drawing.area = _sprite ? _sprite->Area(Size()) : Rect();
  drawing.localRect = LocalRect();
  drawing.mirror = Mirror();
}

void SpriteDrawing::Draw(Batcher& batcher, const Mat4& world) const {
  if (!mirrored) return sprite->Draw(batcher, world, area, style);
  Mat4 matrix = world;
  matrix[0] *= mirror.x;
  matrix[1] *= mirror.y;
  sprite->Draw(batcher, matrix, area, style);
}

SpriteRenderer::SpriteRenderer() : SpriteShape(Unlisted()), _place(Table().size()) {
  Table().push_back({.renderer = this, .id = InstanceId()});
}

SpriteRenderer::~SpriteRenderer() {
  Table()[_place] = {};
  ++_gone;
}

std::vector<SpriteDrawing>& SpriteRenderer::Table() {
  // Never freed, since objects may outlive any static.
  static auto* table = new std::vector<SpriteDrawing>;
  return *table;
}

void SpriteRenderer::Compact() {
  std::vector<SpriteDrawing>& table = Table();
  // Dropping a few would move many, and touch each of their renderers.
  if (_gone == 0 || _gone * 8 < table.size()) return;
  std::erase_if(table, [](const SpriteDrawing& drawing) { return !drawing.renderer; });
  for (size_t place = 0; place < table.size(); ++place) table[place].renderer->_place = place;
  _gone = 0;
}

void SpriteRenderer::OnEnable() {
  SpriteDrawing& drawing = Table()[_place];
  drawing.object = &Object();
  drawing.running = true;
  drawing.current = false;
}

void SpriteRenderer::OnDisable() { Table()[_place].running = false; }

void SpriteRenderer::DrawingChanged() { Table()[_place].current = false; }

}  // namespace engine
