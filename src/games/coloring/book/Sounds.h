// The painting scene's sounds: one source for the interface, the chosen tool's painting sound
// while a finger paints, and the tunes one after another.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace ColoringBook {

// The scene's interface sounds. The last one created is `instance`.
class SoundController : public Component {
 public:
  static inline Ref<SoundController> instance;

  void PlaySound(const std::shared_ptr<AudioClip>& clip, float volume);
  void OnDefaultTapSound();

 private:
  void OnCreate() override { instance = *this; }

  Ref<AudioSource> player;
  std::shared_ptr<AudioClip> defaultTapSound;

  ENGINE_COMPONENT(SoundController, Component, Fields(player, defaultTapSound),
                   Operations(OnDefaultTapSound));
};

// Fades the chosen tool's sound in while a finger paints and out when it stops; a tool that wants
// it plays its sound once at each touch instead.
class PaintingSoundOfDrag : public Component {
 public:
  void SetAudio(const std::shared_ptr<AudioClip>& clip);
  void SetVolume(float value) { volume = value; }
  void SetPlayOnTap(bool onTap) { isPlayOnTap = onTap; }

  void SoundPlay();
  void EndSoundOnDrag();
  void OnClick();
  void PlayDefaultTapSound();

 private:
  void OnDisable() override;

  static constexpr float FadeSeconds = 0.3f;

  Ref<AudioSource> soundOfPaint;
  float volume = 1;
  bool isPlayOnTap = false;
  std::shared_ptr<AudioClip> audioClip;
  bool _isPlaing = false;
  Tween _soundTween;

  ENGINE_COMPONENT(PaintingSoundOfDrag, Component, Fields(soundOfPaint, volume, isPlayOnTap),
                   Operations(SoundPlay, EndSoundOnDrag, OnClick, PlayDefaultTapSound));
};

// A tool's painting sound, handed to the drag sound when the tool is chosen.
struct Sounding {
  Ref<PaintingSoundOfDrag> paintingSoundOfDrag;
  std::shared_ptr<AudioClip> sound;
  bool isPlayOnTap = false;
  float volume = 1;

  void ChangeToMySound() const;

  ENGINE_RECORD(Sounding, Fields(paintingSoundOfDrag, sound, isPlayOnTap, volume));
};

// Plays the tracks one after another for as long as the scene runs, from one drawn at random.
class RandomPlayingMusic : public Component {
 public:
  int Current() const { return _random; }

 private:
  void OnFirstFrame() override;
  void PlayCurrent();

  Ref<AudioSource> music;
  std::vector<std::shared_ptr<AudioClip>> audioClips;
  int _random = 0;
  Tween _next;

  ENGINE_COMPONENT(RandomPlayingMusic, Component, Fields(music, audioClips));
};

}  // namespace ColoringBook
