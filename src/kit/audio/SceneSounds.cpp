/*
 * Fades a sound out and restores its volume, and plays a list of items in a loop. The loop is a
 * chain: BeginPlaying loads an item, plays it, waits for its length and calls PlayNext, which
 * begins the next one. A stop cancels the token that the chain waits on and so breaks it.
 */
#include "kit/audio/SceneSounds.h"

#include "kit/audio/SoundPlayersChannel.h"

namespace CommonBehaviours {

using StopGroup = kit::SoundPlayersChannel::StopSoundGroupSignal;

void FadedSoundPlayer::OnEnable() {
  // The override does not dispatch. The base method would send the same signal again from inside
  // its handling.
  Bus::GetSignal<StopGroup>().AddListener(this, &FadedSoundPlayer::StopSoundsGroup);
}

void FadedSoundPlayer::OnDisable() { Bus::GetSignal<StopGroup>().RemoveListenersOf(this); }

void FadedSoundPlayer::Fade(float endValue) {
  if (!Source()) return;
  // Half way through a fade, the volume is not the one to come back to.
  if (!_fade.IsActive()) _volumeBeforeFade = Source()->Volume();
  _fade.Kill();
  _fade =
      Tweens::To(Source(), &AudioSource::Volume, &AudioSource::SetVolume, endValue, _fadeDuration)
          .OnComplete(this, [this] {
            Source()->Stop();
            Source()->SetVolume(_volumeBeforeFade);
          });
}

void FadedSoundPlayer::Stop() {
  if (_fade.IsActive()) {
    _fade.Kill();
    if (Source()) Source()->SetVolume(_volumeBeforeFade);
  }
  ItemSoundPlayer::Stop();
}

void SoundPlayerRoutine::Play(Ref<kit::SequenceSoundItems> items) {
  Stop();
  _soundItems = items->Get();
  if (!_soundItems.empty()) BeginPlaying(_soundItems.front());
}

void SoundPlayerRoutine::PlayNext() {
  if (_soundItems.empty()) return;
  // This class's own Stop would reset the index, and three items would play as 0, 1, 1, 1.
  BaseSoundPlayer::Stop();
  _currentSoundIndex = (_currentSoundIndex + 1) % _soundItems.size();
  BeginPlaying(_soundItems[_currentSoundIndex]);
}

void SoundPlayerRoutine::Stop() {
  BaseSoundPlayer::Stop();
  _currentSoundIndex = 0;
}

Task<> SoundPlayerRoutine::BeginPlaying(Ref<kit::SequenceSoundItem> item) {
  // Taken before the wait for readiness, so that a stop during that wait counts too.
  CancellationToken request = Request();
  co_await Until([this] { return _readyToPlay || !IsAlive(); }, request);
  kit::SharedClip clip = co_await LoadNext(item->GetIdentifier(), request);
  PutOn(_decks.front(), clip);
  Source()->SetVolume(item->Volume());
  Source()->PlayDelayed(item->StartDelay());
  co_await Seconds(clip->Seconds() + item->StartDelay(), request);
  PlayNext();
}

}  // namespace CommonBehaviours
