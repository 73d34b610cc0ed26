#pragma once

#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteMask.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace engine {

// Turns the scene into a draw list: culls, sorts, and applies sprite masks. It needs no graphics
// device, and reuses its memory. What it returns is valid until its next call.
class FrameBuilder {
 public:
  // All cameras, and then the overlay; its vertices and indices go into `memory` while they fit.
  const DrawList& BuildFrame(DrawList::Memory memory = {});
  const DrawList& BuildCamera(const Camera& camera);

 private:
  // Groups go by their index in `_groups`.
  static constexpr int NoGroup = -1;

  // A renderer, and for a sprite renderer its place among `SpriteRenderer::Drawings()`, from
  // which it is drawn without reading the component.
  struct Found {
    Renderer* renderer;
    int sprite = NoSprite;
  };
  static constexpr int NoSprite = -1;

  // A renderer or a group, ordered as it is drawn within the group that holds it.
  struct Entry {
    int holder;
    SortingPlace place;
    int queue;
    float nearness;
    uint64_t age;
    Renderer* renderer;
    int group;
    int sprite;

    bool operator<(const Entry& o) const {
      return std::tie(holder, place.layer, place.order, queue, nearness, age) <
             std::tie(o.holder, o.place.layer, o.place.order, o.queue, o.nearness, o.age);
    }
  };

  struct Group {
    const SceneObject* object;
    const SortingGroup* component;
  };

  struct Mask {
    int holder;
    SpriteMask* component;
  };

  void Begin(DrawList::Memory memory = {});
  void AddPass(const View& view, const Texture* target, std::optional<Color> background);
  void AddPass(const Camera& camera);
  // Draws the renderers as it finds them when that keeps their order, and then says it has: in
  // most scenes they are already in order, and each is then visited once instead of twice.
  bool Gather(const View& view, bool drawAtOnce);
  int GroupAtOrAbove(const SceneObject* object) const;
  void DrawGroup(int group);
  void DrawRenderer(Found found);
  void UseMasks(MaskInteraction interaction);

  DrawList _list;
  Batcher _batcher{_list};
  std::vector<const Camera*> _cameras;
  // Those that have something to show, by whether they are drawn by cameras or after them.
  std::vector<Found> _renderers, _overlays;
  bool _renderersKnown = false;
  // By the address of their objects.
  std::vector<Group> _groups;
  std::vector<Entry> _entries;
  std::vector<Mask> _masks;
  // Those that reach the entry being drawn, and those whose shape the batcher holds.
  std::vector<SpriteMask*> _reachingMasks, _appliedMasks;
  MaskInteraction _appliedInteraction = MaskInteraction::None;
  // By the place of a pass in the frame, whether its renderers were found in order last time.
  std::vector<bool> _passWasInOrder;
  size_t _passCount = 0;
};

}  // namespace engine
