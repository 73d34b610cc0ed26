#pragma once

#include "kit/audio/AudioProviders.h"

namespace VezodOdod::CoreFramework::inline AudioModule::inline Players {

// What all players share. One gets its sources on its first frame; requests to play wait for that,
// and everything else does nothing until then. Each clip that it loads goes back exactly once.
class BaseSoundPlayer : public Component {
 public:
  bool IsPlaying() const;
  // There is no resuming, and a sequence goes on with its next item.
  virtual void Pause();
  // Also calls off a request whose clip is still loading.
  virtual void Stop();

  // These tell the channel, and then stop if the last sound is of that group or on that track.
  virtual void StopSoundsGroup(std::string groupId);
  void StopSoundTrack(std::string trackName);

  // Gives back the clip of one of its sources: now, or once that is silent.
  void Dispose(Ref<AudioSource> source);
  Task<> DisposeOnPlayed(Ref<AudioSource> source);

 protected:
  explicit BaseSoundPlayer(int sourceCount = 1) : _decks(sourceCount) {}

  void OnFirstFrame() override;
  void OnDestroy() override { Stop(); }

  // A source with the clip that was loaded for it, which must go back even if the source is gone.
  struct Deck {
    Ref<AudioSource> source;
    SharedClip clip;
  };
  Ref<AudioSource> Source() const { return _decks.front().source; }
  void PutOn(Deck& deck, SharedClip clip);
  void GiveBack(Deck& deck);
  void GiveBack(const SharedClip& clip);
  void GiveBackAll();
  void StopIfOfGroup(const std::string& groupId);

  Task<> WaitUntilReady();
  // Cancelled by the next stop.
  CancellationToken Request() const { return _stopPlaying.Token(); }

  // Replaces what plays on the first source. False when a stop or a newer request came first.
  Task<bool> StartSound(Ref<ISoundIdentifier> identifier);
  // The clip of a sequence's next sound, no earlier than `notBefore` on the audio clock. Throws
  // `Cancelled` when the sequence was stopped or its sources are gone.
  Task<SharedClip> LoadNext(Ref<ISoundIdentifier> identifier, CancellationToken request,
                            double notBefore = 0);
  // Awaits a sequence, for which being stopped is an ordinary end.
  static Task<> UntilOverOrStopped(Task<> sequence);

  Ref<IAudioClipProviderAsync> _audioClipProvider;
  Ref<ISoundIdentifier> _playingSoundIdentifier;
  std::vector<Deck> _decks;
  bool _readyToPlay = false;
  CancellationSource _stopPlaying;

 private:
  std::string _track;

  ENGINE_COMPONENT(BaseSoundPlayer, Component, Fields(_track),
                   Operations(Pause, Stop, StopSoundsGroup, StopSoundTrack));
};

}  // namespace VezodOdod::CoreFramework::inline AudioModule::inline Players
