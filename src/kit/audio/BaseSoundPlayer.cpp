/*
 * Loads clips, puts them on the player's sources and returns them to the clip provider, on behalf
 * of the players built on top. A request holds a cancellation token, and Stop renews the token
 * source, so a load that ends after a stop hands its clip back instead of playing it. A deck keeps
 * the clip beside its source, so that the clip can go back even when the source is gone. No deck
 * has a source before the first frame has run.
 */
#include "kit/audio/BaseSoundPlayer.h"

#include "kit/audio/SoundPlayersChannel.h"

namespace VezodOdod::CoreFramework {

void BaseSoundPlayer::OnFirstFrame() {
  Located(_audioClipProvider);
  auto sources = ServiceLocator::Current()->Get<IAudioSourceProvider>();
  for (Deck& deck : _decks) {
    deck.source = sources->Get(_track);
    deck.source->Object().SetParent(Object());
    deck.source->Object().SetPosition({});
  }
  _readyToPlay = true;
}

bool BaseSoundPlayer::IsPlaying() const {
  return std::ranges::any_of(
      _decks, [](const Deck& deck) { return deck.source && deck.source->IsPlaying(); });
}

void BaseSoundPlayer::Pause() {
  for (const Deck& deck : _decks) {
    if (deck.source) deck.source->Pause();
  }
}

void BaseSoundPlayer::Stop() {
  // Cancels the tokens already handed out. A request must therefore call Stop first and take its
  // token afterwards, as StartSound does, or it would cancel itself.
  _stopPlaying.Renew();
  for (Deck& deck : _decks) {
    if (deck.source) deck.source->Stop();
    GiveBack(deck);
  }
}

void BaseSoundPlayer::StopSoundsGroup(std::string groupId) {
  Bus::GetSignal<SoundPlayersChannel::StopSoundGroupSignal>().Dispatch(groupId);
  StopIfOfGroup(groupId);
}

void BaseSoundPlayer::StopIfOfGroup(const std::string& groupId) {
  // The identifier is set before its clip loads, so a group stop also calls off a sound that is
  // still loading.
  if (_playingSoundIdentifier && _playingSoundIdentifier->GetGroupId() == groupId) Stop();
}

void BaseSoundPlayer::StopSoundTrack(std::string trackName) {
  Bus::GetSignal<SoundPlayersChannel::StopSoundTrackSignal>().Dispatch(trackName);
  if (Source() && Source()->Output().Name() == trackName) Stop();
}

void BaseSoundPlayer::PutOn(Deck& deck, SharedClip clip) {
  GiveBack(deck);
  deck.clip = std::move(clip);
  deck.source->SetClip(deck.clip);
}

void BaseSoundPlayer::GiveBack(const SharedClip& clip) {
  if (clip && _audioClipProvider) _audioClipProvider->Dispose(clip);
}

void BaseSoundPlayer::GiveBack(Deck& deck) {
  // The deck is emptied before the provider hears of it, so giving back the same deck again finds
  // null and does nothing.
  GiveBack(std::exchange(deck.clip, nullptr));
  if (deck.source) deck.source->SetClip(nullptr);
}

void BaseSoundPlayer::GiveBackAll() {
  for (Deck& deck : _decks) GiveBack(deck);
}

void BaseSoundPlayer::Dispose(Ref<AudioSource> source) {
  for (Deck& deck : _decks) {
    if (deck.source == source) GiveBack(deck);
  }
}

Task<> BaseSoundPlayer::DisposeOnPlayed(Ref<AudioSource> source) {
  CancellationToken request = Request();
  co_await Until([&] { return request.IsCancelled() || !source || !source->IsPlaying(); });
  // After a stop, whatever is on the source belongs to a newer request.
  if (!request.IsCancelled()) Dispose(source);
}

Task<> BaseSoundPlayer::WaitUntilReady() {
  // Without the second condition, a player destroyed before its first frame would leave its
  // requests waiting forever.
  co_await Until([this] { return _readyToPlay || !IsAlive(); });
  if (!IsAlive()) throw Cancelled();
}

Task<bool> BaseSoundPlayer::StartSound(Ref<ISoundIdentifier> identifier) {
  co_await WaitUntilReady();
  Stop();
  CancellationToken request = Request();
  _playingSoundIdentifier = identifier;
  SharedClip clip = co_await _audioClipProvider->Get(identifier);
  if (request.IsCancelled() || !Source()) {
    Log::Warning("Can't play sound {} - AudioSource has been destroyed or stopped",
                 clip ? clip->Name() : "");
    GiveBack(clip);
    co_return false;
  }
  PutOn(_decks.front(), clip);
  Source()->Play();
  co_return true;
}

Task<SharedClip> BaseSoundPlayer::LoadNext(Ref<ISoundIdentifier> identifier,
                                           CancellationToken request, double notBefore) {
  request.ThrowIfCancelled();
  _playingSoundIdentifier = identifier;
  SharedClip clip = co_await _audioClipProvider->Get(identifier);
  // The clip may be ready early, but its source may still be playing. With a load done at 4.2 and
  // notBefore at 5.0, the clip is held until 5.0; a stop ends the wait at once.
  co_await Until([&] { return request.IsCancelled() || Audio::Now() >= notBefore; });
  if (request.IsCancelled()) {
    GiveBack(clip);
    throw Cancelled();
  }
  if (!std::ranges::all_of(_decks, [](const Deck& deck) { return bool(deck.source); })) {
    GiveBack(clip);
    GiveBackAll();
    throw Cancelled();
  }
  // Checked after the cancellations, so a stopped sequence ends quietly. This error passes through
  // UntilOverOrStopped, which catches Cancelled alone.
  if (!clip) throw std::runtime_error("A sound of the sequence did not load");
  co_return clip;
}

Task<> BaseSoundPlayer::UntilOverOrStopped(Task<> sequence) {
  try {
    co_await sequence;
  } catch (const Cancelled&) {
  }
}

}  // namespace VezodOdod::CoreFramework
