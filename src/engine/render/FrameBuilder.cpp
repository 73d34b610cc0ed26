#include "engine/render/FrameBuilder.h"

#include "engine/render/view/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {}  // namespace

const DrawList& FrameBuilder::BuildFrame() {
  Begin();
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

void FrameBuilder::Begin() {
  _list.Clear();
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
  auto add = [&](const Sortable& sortable, int holder, int queue, Renderer* renderer, int group) {
    float nearness = dot(backward, Vec3(sortable.Object().LocalToWorld()[3]));
    // A NaN has no place in any order.
    _entries.push_back({holder, sortable.Place(), queue, std::isnan(nearness) ? 0 : nearness,
                        sortable.InstanceId(), renderer, group});
  };

  _entries.clear();
  auto gather = [&](Renderer* renderer) {
    size_t before = _entries.size();
    Guarded("WorldBounds", renderer, [&] {
      if (camera && !renderer->IsFor(*camera)) return;
      if (!view.Sees(renderer->WorldBounds())) return;
      const Material* material = renderer->SharedMaterial().get();
      add(*renderer, GroupAtOrAbove(&renderer->Object()),
          material ? material->Queue() : Material::DefaultQueue, renderer, NoGroup);
    });
    if (!drawAtOnce || _entries.size() == before) return;
    if (before > 0 && _entries[before] < _entries[before - 1]) {
      drawAtOnce = false;
      _batcher.RestartPass();
    } else {
      DrawRenderer(*renderer);
    }
  };
  if (_renderersKnown) {
    for (Renderer* renderer : camera ? _renderers : _overlays) gather(renderer);
  } else {
    // In the same walk, so that each renderer is fetched from memory once.
    _renderers.clear();
    _overlays.clear();
    Roster<Renderer>::ForEachEnabled([&](Renderer& renderer) {
      std::optional<bool> overlay;
      Guarded("WorldBounds", &renderer, [&] {
        if (!renderer.IsBlank()) overlay = renderer.IsOverlay();
      });
      if (!overlay) return;
      (*overlay ? _overlays : _renderers).push_back(&renderer);
      if (*overlay == !camera) gather(&renderer);
    });
    _renderersKnown = true;
  }
  for (int index = 0; const Group& group : _groups) {
    add(*group.component, GroupAtOrAbove(group.object->Parent().Get()), Material::DefaultQueue,
        nullptr, index++);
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
      DrawRenderer(*entry.renderer);
    } else {
      DrawGroup(entry.group);
    }
    _reachingMasks.resize(inherited);
  }
}

void FrameBuilder::DrawRenderer(Renderer& renderer) {
  MaskInteraction interaction = renderer.GetMaskInteraction();
  if (_reachingMasks.empty()) {
    if (interaction == MaskInteraction::Inside) return;
    interaction = MaskInteraction::None;
  }
  UseMasks(interaction);
  Guarded("Draw", &renderer, [&] { renderer.Draw(_batcher); });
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
