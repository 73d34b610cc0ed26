// The veil that covers a book's page while the next one comes: it fades in softly, in the white of
// the player's backdrop, and fades out as the new page settles, so that turning a page never
// flashes a loading screen at the child.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"

namespace Vezododod::ZoltGame::Legacy {

class PageCover : public Component {
 public:
  void Show();
  // Gone within `seconds`.
  void Hide(float seconds);
  bool IsShown() const { return _group && _group->Object().IsActiveSelf(); }

 private:
  Ref<CanvasGroup> _group;
  float _showSeconds = 0.25f;
  // How far it hides the page.
  float _alpha = 0.85f;
  Tween _fade;

  ENGINE_COMPONENT(PageCover, Component, Fields(_group, (_showSeconds, AtLeast(0)), _alpha),
                   Operations(Show));
};

}  // namespace Vezododod::ZoltGame::Legacy
