#pragma once

#include "bookplayer/hud/HUD.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Text.h"

namespace BookPlayer {

// The tooltip of a heads-up display: a box with a line or two of text that slides in from the top
// or the bottom of the screen, fades in, and goes again after a while.
class Hint : public Component, public IHint {
 public:
  enum class Position { Top, Bottom };

  static constexpr float SlideSeconds = 0.5f, FadeSeconds = 0.25f;

  // Sizes are shares of the screen's height in 50ths (0 for the usual); fontSize is scaled by 2.25.
  void SetOptions(int width, int height, Color32 color, const std::string& font, int fontSize,
                  bool hasBorder);
  // With a time of 0 it stays until it is hidden or replaced. `onHide` is told either way.
  void Show(Position where, const std::string& words, float time, Callback<> hidden);
  void Hide() override;

  // For trying the box out in a scene: after a second, a blue sample text at the top or bottom.
  void ShowTop() { Preview(Position::Top); }
  void ShowBottom() { Preview(Position::Bottom); }
  void HideHint() { Hide(); }

  Ref<Text> text;
  std::vector<std::shared_ptr<Font>> fonts;
  Ref<SceneObject> border;
  Position position = Position::Top;
  Callback<> onHide;
  float width = 0, height = 0;

 private:
  // From the screen's edge, in canvas units.
  static constexpr float Margin = 16;

  void Preview(Position where);

  ENGINE_COMPONENT(Hint, Component, Fields(text, fonts, border),
                   Operations(ShowTop, ShowBottom, HideHint));
};

}  // namespace BookPlayer
