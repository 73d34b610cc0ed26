/*
 * Works out a clipping rectangle in world space and hands it to the meshes below its node, but
 * only after its matrix has changed or its flag was set. The walk stops at an inner mask, which
 * carries on from there with the outer rectangle as its limit.
 */
#include "bookplayer/components/drawing/MaskComponent.h"

#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"

namespace BookPlayer {
namespace {

const ComponentKind<MaskComponent> kind("mask", &BaseBehaviour::maskComponent);

}  // namespace

Vec4 MaskComponent::Rectangle() const {
  Vec2 at = Object().Position(), half = Vec2(Object().WorldScale()) * size / 2.f;
  Vec4 rect(at - half, at + half);
  if (!hasParent) return rect;
  // The overlap of 0, 0, 4, 2 and a parent's 1, -5, 9, 1 is 1, 0, 4, 1.
  return {std::max(rect.x, parentRect.x), std::max(rect.y, parentRect.y),
          std::min(rect.z, parentRect.z), std::min(rect.w, parentRect.w)};
}

void MaskComponent::OnFrame() {
  Mat4 now = Object().LocalToWorld();
  if (now != _seen) _changed = true;
  _seen = now;
  if (std::exchange(_changed, false)) Calculate();
}

void MaskComponent::Calculate() {
  Vec4 rect = Rectangle();
  for (const Ref<BaseBehaviour>& child : node->children) {
    if (child) Visit(*child, rect);
  }
}

void MaskComponent::Visit(BaseBehaviour& below, Vec4 rect) {
  if (below.meshComponent) below.meshComponent->SetMask(rect);
  // The inner mask's own mesh has just taken the outer rectangle; only what lies below it gets the
  // narrower one.
  if (Ref<MaskComponent> inner = below.maskComponent) {
    inner->parentRect = rect;
    inner->hasParent = true;
    inner->_changed = true;
    return;
  }
  for (const Ref<BaseBehaviour>& child : below.children) {
    if (child) Visit(*child, rect);
  }
}

}  // namespace BookPlayer
