/*
 * Combines the groups from the root down to an object into one effect, and tells the components
 * below when a group starts or stops locking or shielding them.
 */
#include "engine/canvas/CanvasGroup.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
  if (!object) return {};
  Effect above = EffectOn(object->Parent().Get());
  RectTransform* rect = RectTransform::On(*object);
  CanvasGroup* group = rect ? rect->GetRoles().group : nullptr;
  return group && group->IsEnabled() ? group->Combine(above) : above;
}

CanvasGroup::Effect CanvasGroup::Combine(Effect above) const {
  // Alpha 0.5 under 0.5 gives 0.25; a group that ignores its parents starts from the neutral
  // effect and gives 0.5.
  if (_ignoreParentGroups) above = {};
  return {above.alpha * Clamp01(_alpha), above.interactable && _interactable,
          above.blocksRaycasts && _blocksRaycasts};
}

void CanvasGroup::SetInteractable(bool interactable) {
  _interactable = interactable;
  TellControls();
}

void CanvasGroup::SetIgnoresParentGroups(bool ignores) {
  _ignoreParentGroups = ignores;
  TellControls();
}

void CanvasGroup::OnEnable() {
  UiComponent::OnEnable();
  TellControls();
}

void CanvasGroup::TellControls() {
  // A disabled group counts as neither, which equals the initial `_told`. Alpha and touch blocking
  // are left out, as canvases read them afresh on each walk.
  std::pair now(IsEnabled() && !_interactable, IsEnabled() && _ignoreParentGroups);
  if (std::exchange(_told, now) == now) return;
  for (const Ref<UiComponent>& each : Object().GetComponentsInChildren<UiComponent>()) {
    if (IfEnabled(each.Get())) each->OnGroupChanged();
  }
}

}  // namespace engine
