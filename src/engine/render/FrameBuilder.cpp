#include "engine/render/FrameBuilder.h"

#include "engine/render/view/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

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
  _renderersKnown = false;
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

bool FrameBuilder::Gather(const View& view, bool drawAtOnce) {
  const Camera* camera = view.GetCamera();
  _masks.clear();
  Roster<SpriteMask>::ForEachEnabled([&](SpriteMask& mask) {
    bool belongs = camera ? !mask.IsOverlay() && mask.IsFor(*camera) : mask.IsOverlay();
    if (belongs && mask.GetSprite() && view.Sees(mask.WorldBounds())) {
      _masks.push_back({GroupAtOrAbove(&mask.Object()), &mask});
    }
  });
  drawAtOnce &= _masks.empty();

  Vec3 backward = camera ? camera->Object().Rotation() * Vec3(0, 0, -1) : Vec3();
  auto add = [&](SortingPlace place, uint64_t age, const Mat4& world, int holder, int queue,
                 Found found, int group) {
    float nearness = dot(backward, Vec3(world[3]));
    // A NaN has no place in any order.
    _entries.push_back({holder, place, queue, std::isnan(nearness) ? 0 : nearness, age,
                        found.renderer, group, found.sprite});
  };
  auto queueOf = [](const Material* material) {
    return material ? material->Queue() : Material::DefaultQueue;
  };

  _entries.clear();
  // Draws what was last added, while the order holds.
  auto drawInOrder = [&](Found found, size_t before) {
    if (!drawAtOnce || _entries.size() == before) return;
    if (before > 0 && _entries[before] < _entries[before - 1]) {
      drawAtOnce = false;
      _batcher.RestartPass();
    } else {
      DrawRenderer(found);
    }
  };
  auto gather = [&](Renderer* renderer) {
    size_t before = _entries.size();
    Guarded("WorldBounds", renderer, [&] {
      if (camera && !renderer->IsFor(*camera)) return;
      if (!view.Sees(renderer->WorldBounds())) return;
      const SceneObject& object = renderer->Object();
      add(renderer->Place(), renderer->InstanceId(), object.LocalToWorld(), GroupAtOrAbove(&object),
          queueOf(renderer->SharedMaterial().get()), {renderer}, NoGroup);
    });
    drawInOrder({renderer}, before);
  };
  std::span<SpriteDrawing> sprites = SpriteRenderer::Drawings();
  auto gatherSprite = [&](int place) {
    // Its object is read only when it moved or changed layer.
    SpriteRenderer::Locate(place);
    const SpriteDrawing& drawing = sprites[place];
    if (camera && !camera->SeesLayer(drawing.layer)) return;
    if (!view.Sees(drawing.WorldBounds())) return;
    size_t before = _entries.size();
    Found found{drawing.renderer, place};
    add(drawing.place, drawing.id, *drawing.world, GroupAtOrAbove(drawing.object),
        queueOf(drawing.style.material), found, NoGroup);
    drawInOrder(found, before);
  };

  if (_renderersKnown) {
    for (Found found : camera ? _renderers : _overlays) {
      if (found.sprite == NoSprite) {
        gather(found.renderer);
      } else {
        gatherSprite(found.sprite);
      }
    }
  } else {
    // In the same walk, so that each renderer is fetched from memory once. Sprite renderers come
    // from their table, by age among the others, as they would come in one list.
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
        if (camera) gatherSprite(place);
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
      if (*overlay == !camera) gather(&renderer);
    });
    spritesBefore(UINT64_MAX);
    _renderersKnown = true;
  }
  for (int index = 0; const Group& group : _groups) {
    const SortingGroup& component = *group.component;
    add(component.Place(), component.InstanceId(), group.object->LocalToWorld(),
        GroupAtOrAbove(group.object->Parent().Get()), Material::DefaultQueue, {nullptr}, index++);
  }
  bool inOrder = drawAtOnce || std::is_sorted(_entries.begin(), _entries.end());
  _passWasInOrder[_passCount - 1] = inOrder;
  if (!inOrder) std::sort(_entries.begin(), _entries.end());
  return drawAtOnce;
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
  if (_reachingMasks.empty()) {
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
      (interaction == MaskInteraction::None || _appliedMasks == _reachingMasks)) {
    return;
  }
  _batcher.EndOpen(0);
  _appliedInteraction = interaction;
  if (interaction == MaskInteraction::None) return;

  _appliedMasks = _reachingMasks;
  _batcher.BeginMask();
  for (SpriteMask* mask : _appliedMasks) {
    _batcher.SetMaskCutoff(mask->Cutoff());
    mask->Draw(_batcher);
  }
  _batcher.ApplyMask(interaction == MaskInteraction::Inside);
}

}  // namespace engine
