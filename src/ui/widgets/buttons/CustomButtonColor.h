#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/pointers/PointerEvent.h"
#include "ui/tween/TweenUI.h"

// A pair of colours that many buttons can share.
class CustomButtonColorTemplate : public Component {
 public:
  Color normal, pressed;

  ENGINE_COMPONENT(CustomButtonColorTemplate, Component, Fields(normal, pressed));
};

// A button that changes colours and a sprite while it is pressed, and clicks.
class CustomButtonColor : public Component,
                          public PointerUpHandler,
                          public PointerClickHandler,
                          public PointerDownHandler {
 public:
  struct ButtonImage {
    // From the normal colour at 0 to the pressed one at 1.
    void SetColorLerp(float f) const;

    // If set, it stands in for the two colours.
    Ref<CustomButtonColorTemplate> templateColor;
    Color colorNormal, colorPressed{0.5f, 0.5f, 0.5f, 1};
    Ref<UiImage> image;
    // Only those of a button's first image count.
    std::shared_ptr<Sprite> normalSprite, pressedSprite;
    Ref<Text> text;

    ENGINE_RECORD(ButtonImage, Fields(templateColor, colorNormal, colorPressed, image, normalSprite,
                                      pressedSprite, text));
  };

  void SetImagesLerp(float f);

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerClick(PointerEvent&) override;

  std::vector<ButtonImage> images;
  Event<> onClick, onPointerUp, onPointerDown;
  std::shared_ptr<AudioClip> clickSound;
  // Whose object plays the click; by default this one.
  Ref<Component> audioTarget;
  float volume = 1;
  float pressTime = 0.0125f, releaseTime = 0.1f;

 private:
  void OnEnable() override { SetImagesLerp(0); }
  void OnDisable() override { StopTween(); }
  void ShowPressed(bool pressed, float seconds);
  void StopTween();

  TweenUI::Handle _tween;

  ENGINE_COMPONENT(CustomButtonColor, Component,
                   Fields(images, onClick, onPointerUp, onPointerDown, clickSound, audioTarget,
                          (volume, AtLeast(0)), pressTime, releaseTime),
                   Operations(SetImagesLerp));
};
