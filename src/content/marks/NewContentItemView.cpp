/*
 * Switches a tile's marker and the objects around it as the item becomes new or stops being so.
 * UpdateState must run first with true, since it fetches the marker; until then the other two
 * methods find none and do nothing.
 */
#include "content/marks/NewContentItemView.h"

namespace Common::NewContentMarking {

void NewContentItemView::UpdateState(bool isNew) {
  if (isNew) _markerObject = _markerTemplate.Object();
  if (isNew && _markerObject) _markerObject->SetActive(true);
  OnNewContentState(_markerObject, isNew);
  for (const auto& object : _objectsToEnable) object->SetActive(isNew);
  for (const auto& object : _objectsToDisable) object->SetActive(!isNew);
}

void NewContentItemView::TryInitMarker(bool isAnimated) {
  // Without an animator the marker stays as it is.
  if (MarkerAnimator()) _markerObject->SetActive(!isAnimated);
}

bool NewContentItemView::TryAnimateMarker() {
  Ref<Animator> animator = MarkerAnimator();
  if (!animator || !animator->IsActiveAndEnabled()) return false;
  animator->SetTrue("CanShow");
  return true;
}

Ref<Animator> NewContentItemView::MarkerAnimator() const {
  return _markerObject ? _markerObject->GetComponent<Animator>() : Ref<Animator>();
}

}  // namespace Common::NewContentMarking
