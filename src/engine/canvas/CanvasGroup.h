#pragma once

#include "engine/canvas/UiComponent.h"

namespace engine {

// Fades, locks or lets touches through all the graphics and controls at and below its object.
// Alpha alone changes nothing about touches.
class CanvasGroup : public UiComponent {
 public:
  struct Effect {
    float alpha = 1;
    bool interactable = true, blocksRaycasts = true;
  };
  // What all the groups at and above an object come to.
  static Effect EffectOn(const SceneObject* object);
  Effect Combine(Effect above) const;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  // While false, controls look and act disabled, but still stop touches.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // While false, touches go to whatever lies behind.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoresParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoresParentGroups(bool ignores);

  void OnFieldsChanged() override { TellControls(); }

 private:
  void OnEnable() override;
  void OnDisable() override { TellControls(); }
  void TellControls();

  float _alpha = 1;
  bool _interactable = true, _blocksRaycasts = true, _ignoreParentGroups = false;
  // Whether it locked, and whether it shielded, its controls when they were last told.
  std::pair<bool, bool> _told;

  ENGINE_COMPONENT(CanvasGroup, UiComponent,
                   Fields(_alpha, _interactable, _blocksRaycasts, _ignoreParentGroups),
                   Operations(SetAlpha, SetInteractable, SetBlocksRaycasts));
};

}  // namespace engine
