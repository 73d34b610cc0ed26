#pragma once

#include <memory>
#include <optional>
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

  // A stretch of a long run of sprite renderers, drawn into a list of its own on another thread
  // while the other stretches are drawn, and then added to the frame's in order.
  struct Piece {
    // Its places in `SpriteRenderer::Drawings()`.
    size_t from = 0, to = 0;
    DrawList list;
    Batcher batcher{list};
    // The first and the last drawn, for the order across pieces.
    std::optional<Entry> first, last;
    // Whether the order held within it and every sprite drew without an error.
    bool held = true;
    // Where its vertices and indices go in the frame's list.
    Batcher::Room room;
  };

  void Begin(DrawList::Memory memory = {});
  void AddPass(const View& view, const Texture* target, std::optional<Color> background);
  void AddPass(const Camera& camera);
  // Draws the renderers as it finds them when that keeps their order, and then says it has: in
  // most scenes they are already in order, and each is then visited once instead of twice.
  bool Gather(const View& view, bool drawAtOnce);
  // A pass's view, and whether its renderers are still drawn as they are found.
  struct Gathering {
    const View& view;
    const Camera* camera;
    bool drawAtOnce;
  };
  // Lists the renderers that have something to show, and gathers those of the pass as it meets
  // them when given it.
  void FindRenderers(Gathering* gathering);
  void GatherRenderer(Gathering& gathering, Renderer* renderer);
  void GatherSprite(Gathering& gathering, int place);
  // Draws what was added last, at `before`, while the order holds.
  void DrawInOrder(Gathering& gathering, Found found, size_t before);
  // Draws the renderers in order at once, the long runs of sprites among them in pieces side by
  // side, and says whether the order held; where it did not, the pass is to be gathered again.
  bool DrawInPieces(Gathering& gathering);
  void DrawPiece(Piece& piece, const Gathering& gathering) const;
  Entry EntryFor(SortingPlace place, uint64_t age, const Mat4& world, int holder, int queue,
                 Found found, int group) const;
  int GroupAtOrAbove(const SceneObject* object) const;
  void DrawGroup(int group);
  void DrawRenderer(Found found);
  void UseMasks(MaskInteraction interaction);

  DrawList _list;
  Batcher _batcher{_list};
  std::vector<const Camera*> _cameras;
  // Those that have something to show, by whether they are drawn by cameras or after them.
  std::vector<Found> _renderers, _overlays;
  bool _renderersKnown = false, _overlaysKnown = false;
  // By the address of their objects.
  std::vector<Group> _groups;
  std::vector<Entry> _entries;
  std::vector<Mask> _masks;
  // Those that reach the entry being drawn, those of them that overlap it, and those whose shape
  // the batcher holds.
  std::vector<SpriteMask*> _reachingMasks, _touchingMasks, _appliedMasks;
  MaskInteraction _appliedInteraction = MaskInteraction::None;
  std::vector<std::unique_ptr<Piece>> _pieces;
  // The way back, from the camera, of the pass being gathered.
  Vec3 _backward;
  // By the place of a pass in the frame, whether its renderers were found in order last time.
  std::vector<bool> _passWasInOrder;
  size_t _passCount = 0;
};

}  // namespace engine
