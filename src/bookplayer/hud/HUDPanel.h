#pragma once

#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

// A part of the book's heads-up display that opens and closes. Every switch closes it.
class HUDPanel : public Component {
 public:
  // A switch waits for the tweens with this tag.
  static constexpr const char* TweenTag = "hud-panel";

  virtual void Show() {}
  virtual void Hide() {}
  // From closed, 0, to open, 1.
  virtual void SetProgress(float progress) {}

  Ref<Node> node;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(HUDPanel, Component);
};

}  // namespace BookPlayer
