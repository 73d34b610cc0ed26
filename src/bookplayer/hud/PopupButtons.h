#pragma once

#include <map>

#include "bookplayer/hud/HUD.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/pointers/PointerEvent.h"

namespace BookPlayer {

// One popup's button in the display's bar. Its picture is a sheet of four looks: the left column
// as it rests, the right one while pressed; the upper row before the popup was won, the lower one
// after.
class PopupButton : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public PointerEnterHandler,
                    public PointerExitHandler,
                    public PointerClickHandler {
 public:
  static constexpr float DisabledAlpha = 0.5f;

  void UpdateState();
  bool Passed() const { return _passed; }
  void SetPassed(bool value) { _passed = value; }
  // A popup is opened from the bar only once the page has opened it.
  bool Disabled() const { return _disabled; }
  void SetDisabled(bool value) { _disabled = value; }

  Ref<Player> player;
  Ref<Scene> popup;
  bool hovered = false, pressed = false;

 private:
  void OnFirstFrame() override { _passed = false; }
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;
  void OnPointerClick(PointerEvent&) override;

  bool _passed = false, _disabled = false;

  ENGINE_COMPONENT(PopupButton, Component);
};

// The display's bar with a button for each popup scene that has a "popup-button" picture. A
// button stays hidden until its picture arrives.
class PopupButtons : public Component, public IPopupButtons {
 public:
  static constexpr float ButtonSize = 128;

  void Initialize() override;
  void Unload() override;
  void ResetAll() override;
  void SetTexture(int id, std::shared_ptr<Texture> texture) override;
  void SetEnabled(int id) override;
  void SetPassed(int id) override;

  Ref<Player> player;
  // By the popup scene's id; none while no book is open.
  std::optional<std::map<int, Ref<PopupButton>>> buttons;

 private:
  Ref<PopupButton> Find(int id) const;

  ENGINE_COMPONENT(PopupButtons, Component, Fields(player));
};

}  // namespace BookPlayer
