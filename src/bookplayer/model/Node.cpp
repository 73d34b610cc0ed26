/*
 * Works out what each node's mesh should show from its own visibility and opacity and those of the
 * nodes above. Changes through the setters gather the values from above once, then pass them down
 * the subtree, instantiated copies included.
 */
#include "bookplayer/model/Node.h"

#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Scene.h"

namespace BookPlayer {
namespace {

void Show(Node& node, bool visibleAbove, float opacityAbove);

void ShowChildren(const BaseBehaviour& parent, bool visible, float opacity) {
  for (const auto* list : {&parent.children, &parent.instantiatedChildren}) {
    for (const Ref<BaseBehaviour>& child : *list) {
      if (Ref<Node> node = child.As<Node>()) Show(*node, visible, opacity);
    }
  }
}

void Show(Node& node, bool visibleAbove, float opacityAbove) {
  bool visible = visibleAbove && node.visible;
  // Opacities multiply: 0.5 under a parent of 0.5 reaches the mesh as 0.25.
  float opacity = opacityAbove * node.opacity;
  if (node.meshComponent) node.meshComponent->UpdateVisibility(visible, opacity);
  ShowChildren(node, visible, opacity);
}

}  // namespace

void Node::Reset() {
  BaseBehaviour::Reset();
  visible = data.Get("visible", true);
  // A node hidden by its data also starts at opacity 0, so making it visible later still hands on
  // 0 until the opacity is raised. The meshes are not told here.
  opacity = visible ? 1 : 0;
}

void Node::SetVisible(bool value) {
  if (std::exchange(visible, value) != value) UpdateVisibility();
}

void Node::SetOpacity(float value) {
  // Clamped before the comparison, so 1.5 on a node already at 1 changes nothing.
  value = Clamp01(value);
  if (std::exchange(opacity, value) != value) UpdateVisibility();
}

float Node::DefaultOpacity() const { return meshComponent ? meshComponent->DefaultOpacity() : 1; }

void Node::SetDefaultOpacity(float value) {
  if (meshComponent) meshComponent->SetDefaultOpacity(value);
}

void Node::UpdateVisibility() {
  bool visibleAbove = true;
  float opacityAbove = 1;
  // The climb ends at the first parent that is not a node, such as the scene.
  for (Ref<Node> above = parent.As<Node>(); above; above = above->parent.As<Node>()) {
    visibleAbove = visibleAbove && above->visible;
    opacityAbove *= above->opacity;
  }
  Show(*this, visibleAbove, opacityAbove);
}

void Node::UpdateChildrenVisibility(const Scene& scene) { ShowChildren(scene, true, 1); }

}  // namespace BookPlayer
