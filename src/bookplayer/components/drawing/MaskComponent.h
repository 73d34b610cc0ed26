#pragma once

#include "bookplayer/components/BaseComponent.h"

namespace BookPlayer {

// The kind "mask": clips the meshes below its node that have "clipping" to its rectangle, within
// that of any mask above it.
class MaskComponent : public BaseComponent {
 public:
  void Initialize(Hashtable data) override { size = data.Get("size", Vec2(1)); }
  // Left, bottom, right and top in the world; it ignores rotation.
  Vec4 Rectangle() const;
  void Calculate();

  Vec2 size{1};
  bool hasParent = false;
  Vec4 parentRect;

 private:
  void OnEnable() override { _changed = true; }
  void OnFrame() override;
  void Visit(BaseBehaviour& below, Vec4 rect);

  bool _changed = true;
  Mat4 _seen{0};

  ENGINE_COMPONENT(MaskComponent, BaseComponent);
};

}  // namespace BookPlayer
