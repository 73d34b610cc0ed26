#include "engine/render/FrameBuilder.h"

#include "engine/render/view/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Parallel.h"

namespace engine {

const DrawList& FrameBuilder::BuildFrame(DrawList::Memory memory) {
  Begin(memory);
  auto cameras = Camera::All();
  _cameras.assign(cameras.begin(), cameras.end());
  // Textures come first, so that the screen shows what they hold in this very frame.
  for (const Camera* camera : _cameras) {
    if (camera->Target()) AddPass(*camera);
  }
  std::erase_if(_cameras, [](const Camera* camera) { return camera->Target() != nullptr; });
  // What a later camera would wipe out is not drawn at all.
  auto first = std::ranges::find_if(_cameras | std::views::reverse, &Camera::Clears).base();
  if (first != _cameras.begin()) --first;
  for (; first != _cameras.end(); ++first) AddPass(**first);

  AddPass(View::Overlay(max(Screen::Size(), 1)), nullptr, std::nullopt);
  return _list;
}

const DrawList& FrameBuilder::BuildCamera(const Camera& camera) {
  Begin();
  AddPass(camera);
  return _list;
}

void FrameBuilder::Begin(DrawList::Memory memory) {
  SpriteRenderer::Compact();
  _list.Clear(memory);
  _passCount = 0;
  // The first pass finds the renderers that have something to show, for all passes.
  _renderersKnown = _overlaysKnown = false;
  _groups.clear();
  Roster<SortingGroup>::ForEachEnabled(
      [&](const SortingGroup& group) { _groups.push_back({&group.Object(), &group}); });
  std::ranges::sort(_groups, {}, &Group::object);
}

void FrameBuilder::AddPass(const Camera& camera) {
  AddPass(camera.GetView(), camera.Target().get(),
          camera.Clears() ? std::optional(camera.Background()) : std::nullopt);
}

void FrameBuilder::AddPass(const View& view, const Texture* target,
                           std::optional<Color> background) {
  _batcher.BeginPass(view, target, background);
  size_t pass = _passCount++;
  if (_passWasInOrder.size() <= pass) _passWasInOrder.push_back(true);
  if (!Gather(view, _passWasInOrder[pass] && _groups.empty())) DrawGroup(NoGroup);
  UseMasks(MaskInteraction::None);
  _batcher.EndPass();
}

namespace {

// Runs of sprites shorter than this are drawn on the calling thread, and pieces are no shorter.
constexpr size_t LeastForPieces = 1024, LeastInAPiece = 256;

int QueueOf(const Material* material) {
  return material ? material->Queue() : Material::DefaultQueue;
}

}  // namespace

bool FrameBuilder::Gather(const View& view, bool drawAtOnce) {
  const Camera* camera = view.GetCamera();
  _masks.clear();
  Roster<SpriteMask>::ForEachEnabled([&](SpriteMask& mask) {
    bool belongs = camera ? !mask.IsOverlay() && mask.IsFor(*camera) : mask.IsOverlay();
    if (belongs && mask.GetSprite() && view.Sees(mask.WorldBounds())) {
      _masks.push_back({GroupAtOrAbove(&mask.Object()), &mask});
    }
  });
  Gathering gathering{view, camera, drawAtOnce && _masks.empty()};
  _backward = camera ? camera->Object().Rotation() * Vec3(0, 0, -1) : Vec3();
  _entries.clear();

  // The team of threads is made only once a frame has that many sprites.
  if (gathering.drawAtOnce && camera && SpriteRenderer::Drawings().size() >= LeastForPieces &&
      Parallel::Width() > 1) {
    if (DrawInPieces(gathering)) {
      _passWasInOrder[_passCount - 1] = true;
      return true;
    }
    _batcher.RestartPass();
    _entries.clear();
    gathering.drawAtOnce = false;
  }

  if (_renderersKnown || (!camera && _overlaysKnown)) {
    for (Found found : camera ? _renderers : _overlays) {
      if (found.sprite == NoSprite) {
        GatherRenderer(gathering, found.renderer);
      } else {
        GatherSprite(gathering, found.sprite);
      }
    }
  } else {
    FindRenderers(&gathering);
  }
  for (int index = 0; const Group& group : _groups) {
    const SortingGroup& component = *group.component;
    _entries.push_back(EntryFor(
        component.Place(), component.InstanceId(), group.object->LocalToWorld(),
        GroupAtOrAbove(group.object->Parent().Get()), Material::DefaultQueue, {nullptr}, index++));
  }
  bool inOrder = gathering.drawAtOnce || std::is_sorted(_entries.begin(), _entries.end());
  _passWasInOrder[_passCount - 1] = inOrder;
  if (!inOrder) std::sort(_entries.begin(), _entries.end());
  return gathering.drawAtOnce;
}

void FrameBuilder::FindRenderers(Gathering* gathering) {
  // In the same walk, so that each renderer is fetched from memory once. Sprite renderers come
  // from their table, by age among the others, as they would come in one list.
  const Camera* camera = gathering ? gathering->camera : nullptr;
  std::span<SpriteDrawing> sprites = SpriteRenderer::Drawings();
  _renderers.clear();
  _overlays.clear();
  size_t nextSprite = 0;
  auto spritesBefore = [&](uint64_t age) {
    for (; nextSprite < sprites.size() && sprites[nextSprite].id < age; ++nextSprite) {
      SpriteDrawing& drawing = sprites[nextSprite];
      if (!drawing.running) continue;
      SpriteRenderer::Refresh(drawing);
      if (!drawing.shown) continue;
      auto place = static_cast<int>(nextSprite);
      _renderers.push_back({drawing.renderer, place});
      if (camera) GatherSprite(*gathering, place);
    }
  };
  Roster<Renderer>::ForEachEnabled([&](Renderer& renderer) {
    spritesBefore(renderer.InstanceId());
    std::optional<bool> overlay;
    Guarded("WorldBounds", &renderer, [&] {
      if (!renderer.IsBlank()) overlay = renderer.IsOverlay();
    });
    if (!overlay) return;
    (*overlay ? _overlays : _renderers).push_back({&renderer});
    if (gathering && *overlay == !camera) GatherRenderer(*gathering, &renderer);
  });
  spritesBefore(UINT64_MAX);
  _renderersKnown = _overlaysKnown = true;
}

FrameBuilder::Entry FrameBuilder::EntryFor(SortingPlace place, uint64_t age, const Mat4& world,
                                           int holder, int queue, Found found, int group) const {
  float nearness = dot(_backward, Vec3(world[3]));
  // A NaN has no place in any order.
  return {holder, place,          queue, std::isnan(nearness) ? 0 : nearness,
          age,    found.renderer, group, found.sprite};
}

void FrameBuilder::DrawInOrder(Gathering& gathering, Found found, size_t before) {
  if (!gathering.drawAtOnce || _entries.size() == before) return;
  if (before > 0 && _entries[before] < _entries[before - 1]) {
    gathering.drawAtOnce = false;
    _batcher.RestartPass();
  } else {
    DrawRenderer(found);
  }
}

void FrameBuilder::GatherRenderer(Gathering& gathering, Renderer* renderer) {
  size_t before = _entries.size();
  Guarded("WorldBounds", renderer, [&] {
    if (gathering.camera && !renderer->IsFor(*gathering.camera)) return;
    if (!gathering.view.Sees(renderer->WorldBounds())) return;
    const SceneObject& object = renderer->Object();
    _entries.push_back(EntryFor(renderer->Place(), renderer->InstanceId(), object.LocalToWorld(),
                                GroupAtOrAbove(&object), QueueOf(renderer->SharedMaterial().get()),
                                {renderer}, NoGroup));
  });
  DrawInOrder(gathering, {renderer}, before);
}

void FrameBuilder::GatherSprite(Gathering& gathering, int place) {
  // Its object is read only when it moved or changed layer.
  SpriteRenderer::Locate(place);
  const SpriteDrawing& drawing = SpriteRenderer::Drawings()[place];
  if (gathering.camera && !gathering.camera->SeesLayer(drawing.layer)) return;
  if (!gathering.view.Sees(drawing.WorldBounds())) return;
  size_t before = _entries.size();
  Found found{drawing.renderer, place};
  _entries.push_back(EntryFor(drawing.place, drawing.id, *drawing.world,
                              GroupAtOrAbove(drawing.object), QueueOf(drawing.style.material),
                              found, NoGroup));
  DrawInOrder(gathering, found, before);
}

bool FrameBuilder::DrawInPieces(Gathering& gathering) {
  // The renderers are found as they are drawn, as in `FindRenderers`, and only the overlays are
  // listed, for their pass: the sprites of each stretch of the table between two other renderers
  // are looked at in the pieces too when they are many.
  std::span<SpriteDrawing> sprites = SpriteRenderer::Drawings();
  size_t nextSprite = 0;
  auto spritesBefore = [&](uint64_t age) {
    auto end = std::partition_point(sprites.begin() + nextSprite, sprites.end(),
                                    [&](const SpriteDrawing& drawing) { return drawing.id < age; });
    size_t from = nextSprite, length = end - sprites.begin() - from;
    nextSprite += length;
    if (length < LeastForPieces) {
      for (size_t place = from; place < nextSprite && gathering.drawAtOnce; ++place) {
        SpriteDrawing& drawing = sprites[place];
        if (!drawing.running) continue;
        SpriteRenderer::Refresh(drawing);
        if (drawing.shown) GatherSprite(gathering, static_cast<int>(place));
      }
      return;
    }
    // In more pieces than threads, so that a thread that starts late takes fewer.
    size_t count = std::min(4 * Parallel::Width(), length / LeastInAPiece);
    while (_pieces.size() < count) _pieces.push_back(std::make_unique<Piece>());
    std::span pieces = std::span(_pieces).first(count);
    for (size_t piece = 0; piece < count; ++piece) {
      pieces[piece]->from = from + length * piece / count;
      pieces[piece]->to = from + length * (piece + 1) / count;
    }
    Parallel::ForEachPart(count, [&](size_t piece) { DrawPiece(*pieces[piece], gathering); });
    for (const auto& piece : pieces) {
      if (!piece->held || (piece->first && !_entries.empty() && *piece->first < _entries.back())) {
        gathering.drawAtOnce = false;
        return;
      }
      if (piece->last) _entries.push_back(*piece->last);
      piece->room = _batcher.Append(piece->list);
    }
    Parallel::ForEachPart(
        count, [&](size_t piece) { _batcher.Fill(pieces[piece]->room, pieces[piece]->list); });
  };

  // Unless an earlier pass listed them all.
  bool listOverlays = !_renderersKnown;
  if (listOverlays) _overlays.clear();
  Roster<Renderer>::ForEachEnabled([&](Renderer& renderer) {
    if (!gathering.drawAtOnce) return;
    spritesBefore(renderer.InstanceId());
    std::optional<bool> overlay;
    Guarded("WorldBounds", &renderer, [&] {
      if (!renderer.IsBlank()) overlay = renderer.IsOverlay();
    });
    if (!overlay) return;
    if (!*overlay) {
      if (gathering.drawAtOnce) GatherRenderer(gathering, &renderer);
    } else if (listOverlays) {
      _overlays.push_back({&renderer});
    }
  });
  if (gathering.drawAtOnce) spritesBefore(UINT64_MAX);
  if (listOverlays) _overlaysKnown = gathering.drawAtOnce;
  return gathering.drawAtOnce;
}

void FrameBuilder::DrawPiece(Piece& piece, const Gathering& gathering) const {
  piece.list.Clear();
  piece.batcher.BeginPass(gathering.view, nullptr, std::nullopt);
  piece.first.reset();
  piece.last.reset();
  piece.held = true;
  std::span<SpriteDrawing> sprites = SpriteRenderer::Drawings();
  for (size_t place = piece.from; place < piece.to; ++place) {
    SpriteDrawing& drawing = sprites[place];
    if (!drawing.running) continue;
    SpriteRenderer::Refresh(drawing);
    if (!drawing.shown) continue;
    SpriteRenderer::Locate(place);
    Found found{drawing.renderer, static_cast<int>(place)};
    if (!gathering.camera->SeesLayer(drawing.layer)) continue;
    if (!gathering.view.Sees(drawing.WorldBounds())) continue;
    // No group holds it, since the pass is drawn as it is found only where there are none.
    Entry entry = EntryFor(drawing.place, drawing.id, *drawing.world, NoGroup,
                           QueueOf(drawing.style.material), found, NoGroup);
    if (piece.last && entry < *piece.last) {
      piece.held = false;
      return;
    }
    if (!piece.first) piece.first = entry;
    piece.last = entry;
    // Nor does any mask reach it: one drawn only inside masks is not drawn.
    if (drawing.maskInteraction == MaskInteraction::Inside) continue;
    try {
      drawing.Draw(piece.batcher);
    } catch (...) {
      // Drawn again on the calling thread, which tells of the error.
      piece.held = false;
      return;
    }
    piece.batcher.EndOpen(0);
  }
  piece.batcher.EndPass();
}

int FrameBuilder::GroupAtOrAbove(const SceneObject* object) const {
  if (_groups.empty()) return NoGroup;
  for (; object; object = object->Parent().Get()) {
    auto found = std::ranges::lower_bound(_groups, object, {}, &Group::object);
    if (found != _groups.end() && found->object == object) return found - _groups.begin();
  }
  return NoGroup;
}

void FrameBuilder::DrawGroup(int group) {
  size_t inherited = _reachingMasks.size();
  for (const Entry& entry : std::ranges::equal_range(_entries, group, {}, &Entry::holder)) {
    for (const Mask& mask : _masks) {
      if (mask.holder == group && mask.component->Reaches(entry.place)) {
        _reachingMasks.push_back(mask.component);
      }
    }
    if (entry.renderer) {
      DrawRenderer({entry.renderer, entry.sprite});
    } else {
      DrawGroup(entry.group);
    }
    _reachingMasks.resize(inherited);
  }
}

void FrameBuilder::DrawRenderer(Found found) {
  const SpriteDrawing* sprite =
      found.sprite == NoSprite ? nullptr : &SpriteRenderer::Drawings()[found.sprite];
  MaskInteraction interaction =
      sprite ? sprite->maskInteraction : found.renderer->GetMaskInteraction();
  _touchingMasks.clear();
  if (interaction != MaskInteraction::None && !_reachingMasks.empty()) {
    // Only the masks that overlap what is drawn give it its shape: fewer to draw, and one alone
    // may be a rectangle, which is far cheaper. The slack is for rounding.
    // Masks show through along the view, whatever their depth.
    Bounds bounds = sprite ? sprite->WorldBounds() : found.renderer->WorldBounds();
    Vec3 slack = 1e-4f + 1e-5f * glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    for (SpriteMask* mask : _reachingMasks) {
      Bounds shape = mask->WorldBounds();
      if (glm::all(glm::lessThanEqual(Vec2(shape.min), Vec2(bounds.max + slack))) &&
          glm::all(glm::lessThanEqual(Vec2(bounds.min - slack), Vec2(shape.max)))) {
        _touchingMasks.push_back(mask);
      }
    }
  }
  if (_touchingMasks.empty()) {
    if (interaction == MaskInteraction::Inside) return;
    interaction = MaskInteraction::None;
  }
  UseMasks(interaction);
  Guarded("Draw", found.renderer, [&] {
    if (sprite) {
      sprite->Draw(_batcher);
    } else {
      found.renderer->Draw(_batcher);
    }
  });
  _batcher.EndOpen(interaction == MaskInteraction::None ? 0 : 1);
}

void FrameBuilder::UseMasks(MaskInteraction interaction) {
  if (interaction == _appliedInteraction &&
      (interaction == MaskInteraction::None || _appliedMasks == _touchingMasks)) {
    return;
  }
  _batcher.EndOpen(0);
  _appliedInteraction = interaction;
  if (interaction == MaskInteraction::None) return;

  _appliedMasks = _touchingMasks;
  _batcher.BeginMask();
  for (SpriteMask* mask : _appliedMasks) {
    _batcher.SetMaskCutoff(mask->Cutoff());
    mask->Draw(_batcher);
  }
  _batcher.ApplyMask(interaction == MaskInteraction::Inside);
}

}  // namespace engine
