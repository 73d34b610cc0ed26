/*
 * Works out a sprite's size, flips and bounds, and keeps the results of every `SpriteRenderer` in
 * one shared table. A field change only marks the entry as out of date, and `Refresh` copies the
 * fields later. Movement takes another path: the object calls `ObjectChanged`, which marks the
 * entries chained to it, and `Locate` reads the matrix again. The three arrays of the table run in
 * parallel, so they must grow and shrink together.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Vec2 SpriteShape::Size() const {
  if (!_sprite) return _size;
  Vec2 own = _sprite->Size();
  if (_size == Vec2()) return own;
  if (_drawMode != DrawMode::Simple) return _size;
  // A sprite of 4 by 2 with a size of (2, 2) is scaled by 2 / 4 and becomes 2 by 1. A size of (0,
  // 1) gives the same through its height.
  if (_size.x == _size.y) return own * (_size.x / std::max(own.x, own.y));
  if (_size.x == 0) return own * (_size.y / own.y);
  if (_size.y == 0) return own * (_size.x / own.x);
  return _size;
}

Rect SpriteShape::LocalRect() const {
  if (!_sprite) return {};
  Rect area = _sprite->Area(Size());
  // A flip swaps the corners, so they are sorted again below: from -1 to 3 becomes from -3 to 1.
  Vec2 from = area.Min() * Mirror(), to = area.Max() * Mirror();
  return Rect::FromCorners(min(from, to), max(from, to));
}

std::vector<Vec2> SpriteShape::LocalOutline() const {
  if (!_sprite) return {};
  std::vector<Vec2> outline = _sprite->Outline();
  // A single flip also reverses the direction in which the outline runs.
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
  drawing.world = &Object().LocalToWorld();
  drawing.Draw(batcher);
}

// Leaves the matrix, layer, object and running state alone, since these do not come from the
// renderer's fields.
void SpriteShape::CopyDrawing(SpriteDrawing& drawing) const {
  drawing.current = true;
  drawing.shown = !IsBlank();
  drawing.mirrored = _flipX || _flipY;
  drawing.maskInteraction = GetMaskInteraction();
  drawing.place = Place();
  drawing.sprite = _sprite.get();
  drawing.style = {_color, SharedMaterial().get(), _drawMode, _borderScale};
  drawing.color = Color32::From(_color);
  drawing.area = _sprite ? _sprite->Area(Size()) : Rect();
  drawing.localRect = LocalRect();
  drawing.mirror = Mirror();
}

void SpriteDrawing::Draw(Batcher& batcher) const {
  if (!mirrored) return sprite->Draw(batcher, *world, area, style, color);
  // Flips the local axes on a copy, because `world` may point at the object's own matrix.
  Mat4 matrix = *world;
  matrix[0] *= mirror.x;
  matrix[1] *= mirror.y;
  sprite->Draw(batcher, matrix, area, style, color);
}

// The size before the entry is added is the index it will have.
SpriteRenderer::SpriteRenderer() : SpriteShape(Unlisted()), _place(_table->drawings.size()) {
  SceneObject::SetWatcher(&ObjectChanged);
  _table->drawings.push_back({.renderer = this, .id = InstanceId()});
  _table->watches.emplace_back();
  std::vector<Mat4>& copies = _table->copies;
  const Mat4* before = copies.data();
  copies.emplace_back();
  // Those drawn from a copy point into it.
  if (copies.data() != before) {
    // The new entry is left out, as it has no copy yet. Borrowed matrices belong to objects and
    // did not move.
    for (size_t place = 0; place + 1 < copies.size(); ++place) {
      if (_table->watches[place].placing == Placing::Copied) {
        _table->drawings[place].world = &copies[place];
      }
    }
  }
}

SpriteRenderer::~SpriteRenderer() {
  // Its age stays, so that the table stays in order of age for a frame that looks a run up in it.
  _table->drawings[_place] = {.id = InstanceId()};
  ++_gone;
}

// Closes the gaps once an eighth of the places are gone: of 800, 99 are left alone and 100 are
// dropped. All old marks must be cleared before the chains are built again, or they would lead to
// places that now belong to others.
void SpriteRenderer::Compact() {
  Table& table = *_table;
  // Dropping a few would move many, and touch each of their renderers.
  if (_gone == 0 || _gone * 8 < table.drawings.size()) return;
  size_t kept = 0;
  for (size_t place = 0; place < table.drawings.size(); ++place) {
    SpriteDrawing& drawing = table.drawings[place];
    if (!drawing.renderer) continue;
    // The marks on the objects name the old places, and the copies stay behind.
    if (drawing.running) drawing.object->SetWatchMark(0);
    // `kept` never passes `place`, so nothing unread is overwritten and the order of age remains.
    table.drawings[kept] = drawing;
    drawing.renderer->_place = kept++;
  }
  table.drawings.resize(kept);
  // Everything starts as `Changed`, so `Locate` replaces pointers into the old copies before they
  // are used.
  table.watches.assign(kept, {});
  table.copies.resize(kept);
  for (size_t place = 0; place < kept; ++place) {
    if (table.drawings[place].running) StartWatching(place);
  }
  _gone = 0;
}

void SpriteRenderer::ObjectChanged(SceneObject& object) {
  std::vector<Watch>& watches = _table->watches;
  for (uint32_t mark = object.WatchMark(); mark != 0; mark = watches[mark - 1].next) {
    watches[mark - 1].placing = Placing::Changed;
  }
}

// Puts the place at the head of its object's chain. If places 4 and 7 start in turn on one object,
// its mark is 8, place 7 leads on to 5, and place 4 ends the chain with 0.
void SpriteRenderer::StartWatching(size_t place) {
  SceneObject& object = *_table->drawings[place].object;
  _table->watches[place] = {.next = object.WatchMark(), .placing = Placing::Changed};
  object.SetWatchMark(static_cast<uint32_t>(place + 1));
}

void SpriteRenderer::StopWatching(size_t place) {
  std::vector<Watch>& watches = _table->watches;
  SceneObject& object = *_table->drawings[place].object;
  auto mark = static_cast<uint32_t>(place + 1);
  // Taken out first, so that whatever led to this place can be joined to the one after it.
  uint32_t next = std::exchange(watches[place].next, 0);
  if (object.WatchMark() == mark) return object.SetWatchMark(next);
  for (uint32_t before = object.WatchMark(); before != 0; before = watches[before - 1].next) {
    if (watches[before - 1].next == mark) {
      watches[before - 1].next = next;
      return;
    }
  }
}

void SpriteRenderer::OnEnable() {
  SpriteDrawing& drawing = _table->drawings[_place];
  // Must be set before `StartWatching`, which finds the object through the drawing.
  drawing.object = &Object();
  drawing.running = true;
  drawing.current = false;
  StartWatching(_place);
}

void SpriteRenderer::OnDisable() {
  _table->drawings[_place].running = false;
  StopWatching(_place);
}

// Several changes before the next `Refresh` thus cost one copy.
void SpriteRenderer::DrawingChanged() { _table->drawings[_place].current = false; }

}  // namespace engine
