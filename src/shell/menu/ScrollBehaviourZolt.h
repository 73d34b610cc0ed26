// How the menu's ring moves, where that differs from any other wheel.
#pragma once

#include "ui/scroll/RoundScroll.h"

// Eases each platform's first child towards a size that shrinks with its distance from the middle.
class CustomRoundScrollScaler : public VelmoCore::Scroll::ScrollResizingModifier {
  void UpdateScrollObjectsScale() override;
};

// Coasts in two stretches, so that the ring rolls out softly before it snaps.
class ScrollBehaviourZolt : public VelmoCore::Scroll::RoundScroll::RoundScrollBehaviour {
  void SetInitialScale(int id, float value) override;
  void ConfigureResizingScroll() override { UseResizingModifier<CustomRoundScrollScaler>(); }
  void OnInertialScroll() override;
  void OnCompleteInertia(float speed, float delay);
};
