#include "engine/canvas/UiComponent.h"
#include "engine/scene/Application.h"

namespace engine {

// Anchors a child of a screen-sized rectangle to the part of the screen that nothing covers.
class SafeArea : public UiComponent {
  void OnEnable() override {
    Screen::Resized().Add(this, &SafeArea::Fit);
    Fit();
  }
  void OnDisable() override { Screen::Resized().Remove(this, &SafeArea::Fit); }

  void Fit() {
    Rect safe = Screen::SafeArea();
    Vec2 screen = Screen::Size();
    GetRect().SetAnchors(safe.Min() / screen, safe.Max() / screen);
  }

  ENGINE_COMPONENT(SafeArea, UiComponent);
};

}  // namespace engine
