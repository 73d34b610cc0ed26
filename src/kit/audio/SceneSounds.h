#pragma once

#include "kit/audio/SoundPlayer.h"

namespace CommonBehaviours {

// Can fade its sound out, and obeys the channel's group stops while it is enabled.
class FadedSoundPlayer final : public kit::ItemSoundPlayer {
 public:
  using ItemSoundPlayer::Play;
  Task<> Play(Ref<kit::ISoundIdentifier> identifier) { return PlayMain(identifier); }
  // Glides to that volume, stops, and is as loud as before for the next sound.
  void Fade(float endValue);
  // Also calls off a fade, so that a sound played during one is heard whole and at full volume.
  void Stop() override;
  // Tells nobody else.
  void StopSoundsGroup(std::string groupId) override { StopIfOfGroup(groupId); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _fadeDuration = 1;
  Tween _fade;
  float _volumeBeforeFade = 1;

  ENGINE_COMPONENT(FadedSoundPlayer, kit::ItemSoundPlayer, Fields((_fadeDuration, AtLeast(0))),
                   Operations(Fade));
};

// Plays a list round and round by game time, until it is stopped or disabled.
class SoundPlayerRoutine : public kit::BaseSoundPlayer {
 public:
  void Play(Ref<kit::SequenceSoundItems> items);
  void PlayNext();
  void Stop() override;

 private:
  void OnDisable() override { Stop(); }
  Task<> BeginPlaying(Ref<kit::SequenceSoundItem> item);

  kit::SoundSequence _soundItems;
  size_t _currentSoundIndex = 0;

  ENGINE_COMPONENT(SoundPlayerRoutine, kit::BaseSoundPlayer, Operations(Play, PlayNext));
};

// Loads a clip ahead, so that the first request for the same identifier finds it ready.
class SoundPreloader : public Component {
 public:
  void Preload(Ref<kit::SoundItem> item) { PreloadIdentifier(item->GetIdentifier()); }
  void PreloadIdentifier(Ref<kit::ISoundIdentifier> identifier) {
    kit::Located(_audioClipProvider).Get(identifier);
  }

 private:
  Ref<kit::IAudioClipProviderAsync> _audioClipProvider;

  ENGINE_COMPONENT(SoundPreloader, Component, Operations(Preload, PreloadIdentifier));
};

}  // namespace CommonBehaviours
