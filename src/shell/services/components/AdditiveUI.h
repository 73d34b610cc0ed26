// Lights up the overlays of a tile while it is pressed. A book's tile hands its own overlays to the
// slot that holds it, so that pressing anywhere on the slot lights them.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/pointers/PointerEvent.h"

class AdditiveUI : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void SetOverlays(Ref<UiImage> download, Ref<UiImage> lock) {
    downloadAdditive = download;
    lockAdditive = lock;
  }

  Ref<UiImage> lockAdditive, downloadAdditive;

 private:
  void OnPointerDown(PointerEvent&) override { FadeTo(PressedAlpha); }
  void OnPointerUp(PointerEvent&) override { FadeTo(0); }
  void FadeTo(float alpha);

  static constexpr float PressedAlpha = 0.4f;

  ENGINE_COMPONENT(AdditiveUI, Component, Fields(lockAdditive, downloadAdditive));
};
