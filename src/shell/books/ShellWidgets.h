// Small parts that the shelves' scenes join: a button that sinks and clicks, a click sound, a
// two-state look, background music that fades in and out, and a row that follows a swipe.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/pointers/PointerEvent.h"
#include "ui/scroll/ScrollInput.h"

namespace Vezododod::ZoltGame::Legacy {

class CustomButton : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerClick(PointerEvent&) override;

  bool scale = false;
  float scaleFactor = 0.9f;
  Ref<CanvasGroup> pressed;
  Event<> onClick, onPointerUp, onPointerDown;
  std::shared_ptr<AudioClip> clickSound;
  Ref<Component> audioTarget;
  float volume = 1;
  float pressTime = 0.0125f, releaseTime = 0.1f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(CustomButton, Component,
                   Fields(scale, scaleFactor, pressed, onClick, onPointerUp, onPointerDown,
                          clickSound, audioTarget, (volume, AtLeast(0)), pressTime, releaseTime));
};

class ButtonSound : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent&) override;

  std::shared_ptr<AudioClip> audioClip;
  Ref<Component> parent;

  ENGINE_COMPONENT(ButtonSound, Component, Fields(audioClip, parent));
};

class ToggleController : public Component {
 public:
  void toggle(bool value);

  Ref<SceneObject> toggleOff, toggleOn;

  ENGINE_COMPONENT(ToggleController, Component, Fields(toggleOff, toggleOn), Operations(toggle));
};

// Loops its clip, fading in to a soft level when enabled and out when stopped.
class BackgroundMusic : public Component {
 public:
  static constexpr float Level = 0.3f, FadeSeconds = 0.5f;

  void Play();
  void Stop();

  std::shared_ptr<AudioClip> audioClip;
  Ref<AudioSource> audioSource;
  float volume = 0;

 private:
  void OnEnable() override { Play(); }
  void OnDestroy() override { Tweens::Kill(this); }

  ENGINE_COMPONENT(BackgroundMusic, Component, Fields(audioClip, audioSource),
                   Operations(Play, Stop));
};

// Objects in a row `distance` apart that move with a scroll and wrap around. Bound to `_scroll`,
// it follows that one's drags by itself.
class FollowOnSwipe : public Component {
 public:
  void OnBegin(Vec2 position);
  void ScrollMove(float speed, bool isUpdate);
  void ScrollTween();

  Ref<VelmoCore::Scroll::ScrollInput> _scroll;
  float speed = 1, distance = 2;
  std::vector<Ref<SceneObject>> followingObjects;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  float _distanceAll = 0, _halfDistance = 0;
  Tween _clampTween;
  // The drag's last point, in world units.
  float _lastX = 0;

  ENGINE_COMPONENT(FollowOnSwipe, Component, Fields(_scroll, speed, distance, followingObjects),
                   Operations(ScrollTween));
};

// The older shelves' small helpers.
struct Misc {
  // "FF8000" for orange; alpha is left out.
  static std::string ColorToHex(Color32 color);
  static Color HexToColor(const std::string& hex);
  static int UnixTime(std::chrono::system_clock::time_point date);
  // "days_1", "days_234" or "days_4", with the number, sized when `size` is above 0.
  static std::string GetDaysString(int days, int size);
  // The phone system's API level. Throws where the system does not say, as on a desktop.
  static int GetSDKInt();
};

}  // namespace Vezododod::ZoltGame::Legacy
