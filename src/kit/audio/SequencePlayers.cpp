/*
 * Plays sounds one after another, loading each clip only when its turn comes near. The scheduled
 * players place starts on the audio clock through Schedule, and the two-source one feeds each
 * returned end into the next start, so frame timing adds no gap. The cross-fading player works
 * with waits and volume steps instead. To replace a running sequence, a player waits until it is
 * ready, stops, and only then takes a token.
 */
#include "kit/audio/SequencePlayers.h"

namespace VezodOdod::CoreFramework {

double ScheduledSoundPlayer::Schedule(Deck& deck, const SequenceSoundItem& item, SharedClip clip,
                                      double after) {
  // A clip that loaded too late starts at once, and the returned end moves with it. With after 10
  // and a delay of 0.5, the start is 10.5 if it is now 10.2, but 11 if it is now 11.
  double start = std::max(after + item.StartDelay(), Audio::Now());
  PutOn(deck, clip);
  deck.source->SetVolume(item.Volume());
  deck.source->PlayScheduled(start);
  return start + clip->Seconds();
}

void SequencedSoundPlayer::TryToPlay(Ref<SequenceSoundItems> items) {
  if (_readyToPlay && !IsPlaying()) Play(items);
}

Task<> SequencedSoundPlayer::PlaySoundItems(Ref<IProvider<SoundSequence>> provider) {
  co_await WaitUntilReady();
  Stop();
  co_await UntilOverOrStopped(PlaySequence(provider->Get(), Request()));
}

Task<> SequencedSoundPlayer::PlaySequence(SoundSequence items, CancellationToken request) {
  constexpr double ShareBeforeNextLoad = 0.9;
  double end = Audio::Now() + LeadSeconds, span = 0;
  // When each source is free again.
  std::array<double, 2> busyUntil{};
  for (const Ref<SequenceSoundItem>& item : items) {
    // The source whose turn it is may still play the item before last, so its clip is held until
    // then. If items of 4 and 2 seconds start at 10.1, they end at 14.1 and 16.1; the third takes
    // the first source at 14.1 and starts at 16.1.
    SharedClip clip =
        co_await LoadNext(item->GetIdentifier(), request, busyUntil[_nextSourceIndex]);
    end = busyUntil[_nextSourceIndex] = Schedule(_decks[_nextSourceIndex], *item, clip, end);
    _nextSourceIndex ^= 1;

    // A tenth of a short item is too little for a load, so the audio clock has a say too.
    span = clip->Seconds() + item->StartDelay();
    double due = Time::Now() + span * ShareBeforeNextLoad;
    co_await Until([&] { return Time::Now() >= due || Audio::Now() >= end - LeadSeconds; },
                   request);
  }
  co_await Seconds(span, request);
  // An empty list has nothing to wait for. Otherwise the clips may go back only after the last one
  // has ended, since that takes them off their sources.
  co_await Until([&] { return items.empty() || Audio::Now() >= end; }, request);
  GiveBackAll();
}

Task<> LoopedSequencedSoundPlayer::PlaySoundItems(Ref<IProvider<SoundSequence>> provider) {
  // The closure owns the list and the position, so three items come as 0, 1, 2, 0. An empty list
  // throws std::out_of_range at the first request.
  return UntilOverOrStopped(PlaySequence([items = provider->Get(), next = size_t{}]() mutable {
    if (next == items.size()) next = 0;
    return items.at(next++);
  }));
}

Task<> LoopedSequencedSoundPlayer::PlaySoundItems(Ref<IProvider<Ref<SequenceSoundItem>>> provider) {
  return UntilOverOrStopped(PlaySequence([provider] { return provider->Get(); }));
}

Task<> LoopedSequencedSoundPlayer::PlaySequence(std::function<Ref<SequenceSoundItem>()> getSound) {
  co_await WaitUntilReady();
  Stop();
  CancellationToken request = Request();
  for (double end = 0;;) {
    // Taken before the load, so that a load shorter than the lead does not delay the start.
    double start = Audio::Now() + LeadSeconds;
    Ref<SequenceSoundItem> item = getSound();
    // There is one source, so the previous item must end before the new clip replaces it.
    SharedClip clip = co_await LoadNext(item->GetIdentifier(), request, end);
    end = Schedule(_decks.front(), *item, clip, start);
    co_await Seconds(clip->Seconds() + item->StartDelay(), request);
  }
}

void CrossFadingSoundPlayer::TryToPlay(Ref<SoundItems> items) {
  if (_readyToPlay && !IsPlaying()) Play(items);
}

Task<> CrossFadingSoundPlayer::PlayInner(Ref<SoundItems> items) {
  co_await WaitUntilReady();
  Stop();
  co_await UntilOverOrStopped(PlaySequence(items->GetIdentifiers()));
}

Task<> CrossFadingSoundPlayer::PlaySequence(std::vector<Ref<ISoundIdentifier>> identifiers) {
  CancellationToken request = Request();
  Deck& deck = _decks.front();
  PutOn(deck, co_await LoadNext(identifiers.at(0), request));
  deck.source->SetVolume(1);
  deck.source->Play();
  double secondsLeft = deck.clip->Seconds();

  for (size_t i = 1; i < identifiers.size(); ++i) {
    // A clip shorter than the fade starts to fade out at once.
    co_await Seconds(std::max(secondsLeft - _fadeDuration, 0.), request);
    co_await FadeEnd(deck.source, _fadeDuration, 0);
    GiveBack(deck);
    PutOn(deck, co_await LoadNext(identifiers[i], request));
    deck.source->Play();
    // The fade-in below uses up part of the clip. With 5 seconds and a fade of 1, 4 are left after
    // it: 3 of waiting and 1 of fading out.
    secondsLeft = deck.clip->Seconds() - _fadeDuration;
    co_await FadeStart(deck.source, _fadeDuration, 1);
  }
  co_await DisposeOnPlayed(deck.source);
}

Task<> CrossFadingSoundPlayer::FadeStart(Ref<AudioSource> source, float duration,
                                         float targetVolume) {
  CancellationToken request = Request();
  float startVolume = source ? source->Volume() : 0;
  for (float elapsed = 0; source && elapsed < duration;) {
    elapsed += Time::Delta();
    source->SetVolume(Lerp(startVolume, targetVolume, elapsed / duration));
    co_await EndOfFrame(request);
  }
  // Lands exactly on the target whatever the last frame's length, and is the only step when the
  // duration is 0.
  if (source) source->SetVolume(targetVolume);
}

}  // namespace VezodOdod::CoreFramework
