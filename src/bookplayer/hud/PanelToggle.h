#pragma once

#include "bookplayer/hud/HUDPanel.h"
#include "engine/pointers/PointerEvent.h"

namespace BookPlayer {

// A panel of the heads-up display whose children fade in and out, and with `MoveFromCenter` also
// spread out from its middle, when its node is tapped.
class PanelToggle : public HUDPanel {
 public:
  enum class Type { Fade, MoveFromCenter };

  static constexpr float SpreadSeconds = 0.25f, FadeSeconds = 0.1f;

  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
  void SetProgress(float progress) override { SetVisible(progress >= 0.5f); }
  bool Visible() const { return visible; }
  void SetVisible(bool value);
  void Listen();

  Type type = Type::Fade;
  bool visible = false;

 protected:
  void OnEnable() override;

 private:
  void Click(const PointerEvent&) { SetVisible(!visible); }

  ENGINE_COMPONENT(PanelToggle, HUDPanel);
};

}  // namespace BookPlayer
