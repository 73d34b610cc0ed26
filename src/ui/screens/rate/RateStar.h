#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace VelmoCore::UI::Rate {

// The star that invites a rating. It appears with its scene if `RateUs` allows, and goes for good
// at `DiscardStarSignal`.
class RateStar : public Component {
 public:
  virtual void DiscardStarButton();
  virtual void Show();
  virtual void Hide() { SetShown(false); }

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetShown(bool shown);

  std::vector<Ref<SceneObject>> _starParts;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(RateStar, Component, Fields(_starParts, _animator),
                   Operations(DiscardStarButton, Show, Hide));
};

}  // namespace VelmoCore::UI::Rate
