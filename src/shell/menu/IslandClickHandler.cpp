#include "engine/pointers/PointerEvent.h"
#include "shell/menu/MenuContentView.h"

namespace Common {

// For scenery on a platform: a tap turns the ring there, and then raises the event.
class IslandClickHandler : public Component, public PointerClickHandler {
  void OnCreate() override {
    if (!_contentPlatform) _contentPlatform = Object().GetComponentInParent<MenuContentView>();
  }
  void OnPointerClick(PointerEvent&) override {
    _contentPlatform->ScrollToClickedPlatform({this, [this] { _onClickEvent(); }});
  }

  Ref<MenuContentView> _contentPlatform;
  Event<> _onClickEvent;

  ENGINE_COMPONENT(IslandClickHandler, Component, Fields(_contentPlatform, _onClickEvent));
};

}  // namespace Common
