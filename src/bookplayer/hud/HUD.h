#pragma once

#include "bookplayer/model/BaseBehaviour.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/render/Texture.h"

namespace BookPlayer {

// The bar with a button for each popup of the page. Popups go by their scenes' ids.
struct IPopupButtons {
  virtual void Initialize() = 0;
  virtual void Unload() = 0;
  virtual void ResetAll() = 0;
  virtual void SetTexture(int id, std::shared_ptr<Texture> texture) = 0;
  virtual void SetEnabled(int id) = 0;
  virtual void SetPassed(int id) = 0;
};

// The tooltip.
struct IHint {
  virtual void Hide() = 0;
};

// The player's own canvas over a page or a popup. Each of its parts may be missing.
class HUD : public Component {
 public:
  void Initialize();
  void Unload();
  // From 0 to 1.
  void SetLoadingProgress(float progress);
  // Fade the loading bar's layer, or the full-screen veil, in or out.
  void SetLoading(bool shown) { FadeGroup(loadingProgressHud, shown); }
  void SetFadeScreen(bool shown) { FadeGroup(fadeScreen, shown); }

  static constexpr float FadeSeconds = 0.2f;

  Ref<Player> player;
  Ref<Canvas> canvas;
  Ref<CanvasGroup> loadingProgressHud, fadeScreen;
  Ref<Slider> loadingProgress;
  Ref<IPopupButtons> popupButtons;
  Ref<IHint> hint;

 private:
  // A second call while one runs goes on from the alpha that it reached.
  void FadeGroup(const Ref<CanvasGroup>& group, bool show);

  ENGINE_COMPONENT(HUD, Component,
                   Fields(player, canvas, loadingProgressHud, fadeScreen, loadingProgress,
                          popupButtons, hint));
};

}  // namespace BookPlayer
