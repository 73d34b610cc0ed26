// The players of single sounds.
//
//   - SoundPlayer: {track: Sounds}
//   - EventTrigger: {Click: [{call: Play, with: /Sounds/Pop}]}
#pragma once

#include "kit/audio/BaseSoundPlayer.h"

namespace VezodOdod::CoreFramework::inline AudioModule::inline Players {

// One main sound, which the next replaces, and any number of one-shots over it.
class ItemSoundPlayer : public BaseSoundPlayer {
 public:
  // An item is a `SoundItem` or a `RandomSoundItem`. A failure goes to the log.
  void Play(Ref<ISoundItem> item) { PlayMain(item->GetIdentifier()); }
  void PlayOneShot(Ref<ISoundItem> item) { PlayOneShotWhenReady(item); }
  // A one-shot, unless something is playing.
  void TryToPlay(Ref<ISoundItem> item) { PlayOneShotIfSilent(item); }

  // Done when its clip has gone back. A stop does not call it off.
  virtual Task<> PlaySoundOneShot(Ref<ISoundIdentifier> identifier);

  using BaseSoundPlayer::DisposeOnPlayed;
  // Gives the clip back after its length.
  Task<> DisposeOnPlayed(SharedClip clip);

 protected:
  ItemSoundPlayer() = default;

  Task<> PlayMain(Ref<ISoundIdentifier> identifier);
  // How `Play` and `TryToPlay` wait for the first frame.
  virtual Task<> WaitToPlay() { return WaitUntilReady(); }

 private:
  Task<> PlayOneShotWhenReady(Ref<ISoundItem> item);
  Task<> PlayOneShotIfSilent(Ref<ISoundItem> item);

  ENGINE_COMPONENT(ItemSoundPlayer, BaseSoundPlayer, Operations(Play, PlayOneShot, TryToPlay));
};

class SoundPlayer final : public ItemSoundPlayer {
 public:
  using ItemSoundPlayer::Play;
  // Done when the sound has ended, or was stopped or replaced.
  Task<> Play(Ref<ISoundIdentifier> identifier) { return PlayMain(identifier); }
  void Stop() override;

 private:
  ENGINE_COMPONENT(SoundPlayer, ItemSoundPlayer);
};

// Its source can be hung on another object, which it then follows and dies with.
class ConstrainedSoundPlayer final : public ItemSoundPlayer {
 public:
  void SetConstrain(Ref<SceneObject> parent);
  Task<> PlaySoundOneShot(Ref<ISoundIdentifier> identifier) override;

 private:
  Task<> WaitToPlay() override;

  ENGINE_COMPONENT(ConstrainedSoundPlayer, ItemSoundPlayer, Operations(SetConstrain));
};

// Loops one sound until it is stopped or paused; after either, it must be played anew.
class LoopedSoundPlayer final : public BaseSoundPlayer {
 public:
  void Play(Ref<ISoundItem> item) { StartSound(item->GetIdentifier()); }
  void Pause() override;
  Task<> DisposeClip(Ref<AudioSource> source) { return DisposeOnPlayed(source); }

 private:
  void OnFirstFrame() override;

  ENGINE_COMPONENT(LoopedSoundPlayer, BaseSoundPlayer, Operations(Play));
};

}  // namespace VezodOdod::CoreFramework::inline AudioModule::inline Players
