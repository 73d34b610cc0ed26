/*
 * Puts the child at its new place to read the anchored position there, then sets it back and
 * tweens it along the one axis, leaving the other free to move by itself.
 */
#include "ui/layout/AnimatedLayoutGroups.h"

#include "ui/tween/TweenUI.h"

void GlideIntoPlace(RectTransform& child, int axis, float position, float size, float seconds) {
  Vec2 from = child.AnchoredPosition();
  child.SetInsetAndSize(axis, position, size);
  Vec2 to = child.AnchoredPosition();
  child.SetAnchoredPosition(from);
  auto move = TweenUI::Move(child, seconds)->Anchored();
  (axis == 0 ? move->ToX(to.x) : move->ToY(to.y))->Start();
}
