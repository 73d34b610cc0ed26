/*
 * Places layers at their own rates inside a moving row. The handler added in OnCreate runs Move
 * once, when a scene load completes, and later placements come through Move or SetContentPosition.
 * Move measures the row's travel from one stored x, which its first call may take anew.
 */
#include "games/vehicles/selection/ContentScroller.h"

#include "core/extensions/Extensions.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Vehicles::SelectionScene {

namespace Extensions = VelmoCore::Utils::Extensions;

void ContentScroller::OnCreate() {
  _initPositionX = Object().Position().x;
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->AnySceneLoadCompleted.Add(this, &ContentScroller::OnMove);
  }
}

void ContentScroller::OnDestroy() {
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->AnySceneLoadCompleted.RemoveAllOf(this);
  }
}

// Once, for the load of its own scene.
void ContentScroller::OnMove() {
  // Unsubscribed before moving, so a later scene load does not slide the layers again.
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->AnySceneLoadCompleted.RemoveAllOf(this);
  }
  try {
    Move();
  } catch (const std::exception&) {
    // A half-built row stays where it is.
  }
}

void ContentScroller::Move() {
  // The first call takes the row's present x as the start, so its travel is 0.
  if (!_isInitial) {
    _initPositionX = Object().Position().x;
    _isInitial = true;
  }
  float moved = Object().Position().x - _initPositionX;
  for (const ContentData& entry : contentDatas) {
    if (!entry._content) continue;
    // With travel 10, a layer at 20 and a rate of 0.5, the new x is (10 + 20) * 0.5 = 15.
    Extensions::SetLocalPositionX(
        *entry._content, (moved + entry._content->LocalPosition().x) * entry._lerpCoefficient);
  }
}

float ContentScroller::GetPositionXById(int id) const {
  // An id out of range throws; an empty entry gives 0.
  const Ref<SceneObject>& content = contentDatas.at(id)._content;
  return content ? content->LocalPosition().x : 0;
}

void ContentScroller::SetContentPosition(int id, float xPosition, float changedDistance) {
  // Keeps the next Move from taking a new start.
  _isInitial = true;
  const ContentData& entry = contentDatas.at(id);
  if (!entry._content) return;
  Extensions::SetLocalPositionX(
      *entry._content,
      xPosition - entry._lerpCoefficient * leftCoefficientClamper * changedDistance);
}

}  // namespace Vehicles::SelectionScene
