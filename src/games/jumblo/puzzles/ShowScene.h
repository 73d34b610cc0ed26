/*
 * Declares the pieces that carry the puzzles scene from workshop to show: the buttons and menu,
 * the backdrops, the taps on the living figure, and the sound. Three of them publish themselves
 * through a static reference, so that animations and other components can reach them without
 * wiring. `ShowScene` announces the show through its `ShowCase` event, and so need not know who
 * listens. Tap handling has no static reference, and is given its animator through `EnableTap`.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"

namespace Jumblo {

// The puzzles scene's buttons and star: apply, when the figure is dressed, and next, after the
// show.
class ShowScene : public Component {
 public:
  static inline Ref<ShowScene> Instance;

  void ResetShowScene();
  void ShowAttachmentMenu();
  void HideAttachmentMenu();
  void ToggleApplyButton(bool on);
  void ToggleNextButton(bool on);
  // The apply button.
  void ToShow();
  // The next button.
  void SwitchNextScene();
  // Lets an animation or another component raise the event by name, as an operation.
  void OnShowCase() { ShowCase(); }

  Ref<SceneObject> viewport;
  Event<> ShowCase;

 private:
  void OnCreate() override { Instance = this; }

  // Both are counted from the tap on apply, not one after the other.
  static constexpr float StarSeconds = 4, NextButtonDelay = 6;

  Ref<SceneObject> buttonAnimatePuzzle, nextButton, yellowStar;
  // May be unset; it is switched on and off together with the attachment menu.
  Ref<Collider> _collider;
  // Kept so that a new toggle can cancel the slide that an earlier one started.
  Tween _applyTween, _nextTween;

  ENGINE_COMPONENT(ShowScene, Component,
                   Fields(buttonAnimatePuzzle, nextButton, yellowStar, viewport, _collider,
                          ShowCase),
                   Operations(ToShow, SwitchNextScene, OnShowCase, ShowAttachmentMenu,
                              HideAttachmentMenu, ToggleApplyButton, ToggleNextButton,
                              ResetShowScene));
};

// The puzzles scene's two backdrops: its first child while the figure is made, its second for the
// show.
class BackgroundSwitcher : public Component {
 public:
  static inline Ref<BackgroundSwitcher> instance;

  void SwitchToShow() { Switch(true); }
  void SwitchToPuzzle() { Switch(false); }

 private:
  void OnCreate() override;
  // Claims the reference in the first frame, and only if it is free, so it must not be relied on
  // during creation. By then `OnCreate` has found both backdrops.
  void OnFirstFrame() override {
    if (!instance) instance = this;
  }
  void Switch(bool show);

  Ref<SceneObject> _puzzleBackground, _showBackground;

  ENGINE_COMPONENT(BackgroundSwitcher, Component, Operations(SwitchToShow, SwitchToPuzzle));
};

// A tap on the living figure plays one of its tricks, chosen at random.
class ChangeAimationByTap : public Component, public PointerClickHandler {
 public:
  // Replaces the animator that tricks are sent to, and then lets taps through.
  void EnableTap(Ref<Animator> animator);
  void DisableTap();
  void OnPointerClick(PointerEvent& event) override;

 private:
  Ref<Animator> targetAnimator;
  // One trigger is picked per tap; with none listed, a tap does nothing.
  std::vector<std::string> animationTriggers;
  Ref<Collider> _collider2D;

  ENGINE_COMPONENT(ChangeAimationByTap, Component,
                   Fields(targetAnimator, animationTriggers, _collider2D), Operations(DisableTap));
};

// The puzzles scene's sounds and music, on one source.
class PuzzleSoundController : public Component {
 public:
  static inline Ref<PuzzleSoundController> instance;

  void PlayPuzzle() { PlaySoundOneShot(_puzzleSound); }
  void PlayWrong() { PlaySoundOneShot(_wrongSound); }
  void PlayUpgradeSound() { PlaySoundOneShot(_upgradeSound); }
  void PlayApplySound() { PlaySoundOneShot(_applySound); }
  void PlayNextSound() { PlaySoundOneShot(_nextSceneSound); }
  // Plays over the current music without replacing the source's clip.
  void PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip);
  void PlayCollectMusic();
  void PlayPuzzleSpecialMusic(std::shared_ptr<AudioClip> clip);
  // Runs `onComplete` only when the fade reaches its end; a fade that is cancelled never calls it.
  void StopAllSoundsByTween(Callback<> onComplete);
  void SwitchAudioSourceState(bool loop, float volume);
  void SetAndPlayAudioSourceSound(std::shared_ptr<AudioClip> clip);

 private:
  void OnCreate() override;

  static constexpr float BackgroundMusicVolume = 0.825f, AudioStoppingDuration = 0.5f;

  std::shared_ptr<AudioClip> _nextSceneSound, _upgradeSound, _collectSound, _puzzleSound,
      _wrongSound, _applySound;
  Ref<AudioSource> _audioPlayer;
  // The one fade of the source. Whatever sets the volume directly must kill it first.
  Tween _fade;

  ENGINE_COMPONENT(PuzzleSoundController, Component,
                   Fields(_nextSceneSound, _upgradeSound, _collectSound, _puzzleSound, _wrongSound,
                          _applySound),
                   Operations(PlayPuzzle, PlayWrong, PlayUpgradeSound, PlayApplySound,
                              PlayNextSound, PlayCollectMusic));
};

}  // namespace Jumblo
