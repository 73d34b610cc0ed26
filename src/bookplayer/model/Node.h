#pragma once

#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

// One object of a scene. Its mesh is shown by its own visibility and opacity combined with those of
// the nodes above it.
class Node : public BaseBehaviour {
 public:
  void Reset() override;

  bool Visible() const { return visible; }
  void SetVisible(bool value);
  float Opacity() const { return opacity; }
  void SetOpacity(float value);
  // The mesh's own factor; 1 without a mesh.
  float DefaultOpacity() const;
  void SetDefaultOpacity(float value);

  // Hands the combined values to every mesh at and below it, or in a whole scene.
  void UpdateVisibility();
  static void UpdateChildrenVisibility(const Scene& scene);

  // Whoever writes these directly calls `UpdateVisibility`.
  bool visible = true;
  float opacity = 1;

 private:
  ENGINE_COMPONENT(Node, BaseBehaviour);
};

}  // namespace BookPlayer
