#pragma once

#include "core/signals/Signals.h"
#include "engine/canvas/graphics/Image.h"

// The names are what the analytics receives.
enum class Mode { night = -1, none, day };

// The day-and-night controller has changed the mode.
struct ModeChangedSignal : ASignal<Mode> {};

// Base of whatever looks different at night. It hears of changes only, and only while enabled.
class NightModeSkin : public Component {
 public:
  virtual void ChangeSkinByMode(Mode mode) = 0;

 protected:
  void OnEnable() override {
    Signals::Get<ModeChangedSignal>().AddListener(this, &NightModeSkin::ChangeSkinByMode);
  }
  void OnDisable() override { Signals::Get<ModeChangedSignal>().RemoveListenersOf(this); }

  ENGINE_COMPONENT(NightModeSkin, Component);
};

// Swaps the sprite of the image beside it.
class NightModeTexture : public NightModeSkin {
 public:
  void ChangeSkinByMode(Mode mode) override {
    Ref<UiImage> image = GetComponent<UiImage>();
    if (mode == Mode::none) return image->SetOverrideSprite(dayModeSprite);
    image->SetOverrideSprite(nullptr);
    image->SetSprite(mode == Mode::night ? nightModeSprite : dayModeSprite);
  }

 private:
  std::shared_ptr<Sprite> nightModeSprite, dayModeSprite;

  ENGINE_COMPONENT(NightModeTexture, NightModeSkin, Fields(nightModeSprite, dayModeSprite));
};
