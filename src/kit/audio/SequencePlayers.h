// The players of several sounds in turn. A new sequence stops the running one.
#pragma once

#include "kit/audio/BaseSoundPlayer.h"

namespace VezodOdod::CoreFramework::inline AudioModule::inline Players {

// Starts items on the audio clock. Disabling it silences the item under way, not the sequence.
class ScheduledSoundPlayer : public BaseSoundPlayer {
 protected:
  explicit ScheduledSoundPlayer(int sourceCount) : BaseSoundPlayer(sourceCount) {}

  // The time that a clip is given to load.
  static constexpr double LeadSeconds = 0.1;

  // Returns when it will end on the audio clock.
  double Schedule(Deck& deck, const SequenceSoundItem& item, SharedClip clip, double after);

 private:
  void OnDisable() override { GiveBackAll(); }
};

// Plays a list once and without gaps, on two sources that take turns.
class SequencedSoundPlayer final : public ScheduledSoundPlayer {
 public:
  SequencedSoundPlayer() : ScheduledSoundPlayer(2) {}

  void Play(Ref<SequenceSoundItems> items) { PlaySoundItems(items); }
  // Only when it is ready and silent.
  void TryToPlay(Ref<SequenceSoundItems> items);
  Task<> PlaySoundItems(Ref<IProvider<SoundSequence>> provider);
  void Dispose() { GiveBackAll(); }

 private:
  Task<> PlaySequence(SoundSequence items, CancellationToken request);

  int _nextSourceIndex = 0;

  ENGINE_COMPONENT(SequencedSoundPlayer, BaseSoundPlayer, Operations(Play, TryToPlay, Dispose));
};

// Plays until it is stopped: round and round a list, or whatever a provider gives next.
class LoopedSequencedSoundPlayer final : public ScheduledSoundPlayer {
 public:
  LoopedSequencedSoundPlayer() : ScheduledSoundPlayer(1) {}

  void Play(Ref<SequenceSoundItems> items) { PlaySoundItems(Ref<IProvider<SoundSequence>>(items)); }
  Task<> PlaySoundItems(Ref<IProvider<SoundSequence>> provider);
  Task<> PlaySoundItems(Ref<IProvider<Ref<SequenceSoundItem>>> provider);

 private:
  Task<> PlaySequence(std::function<Ref<SequenceSoundItem>()> getSound);

  ENGINE_COMPONENT(LoopedSequencedSoundPlayer, BaseSoundPlayer, Operations(Play));
};

// Fades each sound out over its last seconds, and then the next one in.
class CrossFadingSoundPlayer final : public BaseSoundPlayer {
 public:
  void Play(Ref<SoundItems> items) { PlayInner(items); }
  // Only when it is ready and silent.
  void TryToPlay(Ref<SoundItems> items);
  Task<> PlayInner(Ref<SoundItems> items);
  // These three throw `Cancelled` when the player is stopped.
  Task<> PlaySequence(std::vector<Ref<ISoundIdentifier>> identifiers);
  Task<> FadeStart(Ref<AudioSource> source, float duration, float targetVolume);
  Task<> FadeEnd(Ref<AudioSource> source, float duration, float targetVolume) {
    return FadeStart(source, duration, targetVolume);
  }

 private:
  float _fadeDuration = 1;

  ENGINE_COMPONENT(CrossFadingSoundPlayer, BaseSoundPlayer, Fields((_fadeDuration, AtLeast(0))),
                   Operations(Play, PlayInner, TryToPlay));
};

}  // namespace VezodOdod::CoreFramework::inline AudioModule::inline Players
