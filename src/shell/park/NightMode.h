// The park's day and night looks.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "shell/services/components/NightModeSkin.h"

// Picks the look from the time of day when the park starts, keeps a look the child chose for the
// rest of the run, and tells every skin when it changes (`ModeChangedSignal`).
class NightModeController : public Component {
 public:
  static inline Ref<NightModeController> instance;

  void Toggle();
  void SwitchTo(Mode mode, bool automatic);
  static Mode GetOppositeMode(Mode mode) { return mode == Mode::night ? Mode::day : Mode::night; }
  // -1, 0 and 1; anything else throws.
  static Mode GetModeFromInt(int intMode);
  static Mode DetectCurrentMode();
  static void ResetViewMode();
  Mode CurrentMode() const { return _currentMode; }

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnQuit() override { ResetViewMode(); }

  static constexpr int DayStartHour = 8, NightStartHour = 20;

  Ref<AudioSource> transitionSound;
  Mode _currentMode = Mode::day;

  ENGINE_COMPONENT(NightModeController, Component, Fields(transitionSound), Operations(Toggle));
};

class NightModeColor : public NightModeSkin {
 public:
  void ChangeSkinByMode(Mode mode) override;

 private:
  void OnCreate() override { _spriteRenderer = GetComponent<SpriteRenderer>(); }

  Color colorDay = Color::White, colorNight = Color::White;
  Ref<SpriteRenderer> _spriteRenderer;

  ENGINE_COMPONENT(NightModeColor, NightModeSkin, Fields(colorDay, colorNight));
};

// Every sprite below it.
class NightModeFrontObjects : public NightModeSkin {
 public:
  void ChangeSkinByMode(Mode mode) override;

 private:
  void OnCreate() override;

  Color colorDay = Color::White, colorNight = Color::White;
  std::vector<Ref<SpriteRenderer>> _spriteRenderer;

  ENGINE_COMPONENT(NightModeFrontObjects, NightModeSkin, Fields(colorDay, colorNight));
};
