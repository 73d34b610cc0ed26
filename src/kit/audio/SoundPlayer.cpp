/*
 * Runs sounds as coroutines that wait until the player is ready, load a clip, start it, sleep for
 * its length and give it back. The main sound goes through StartSound, while a one-shot gets its
 * own clip from the provider and holds it until the end. Derived players vary the waiting, the
 * parent of the source, and what a stop or a pause clears.
 */
#include "kit/audio/SoundPlayer.h"

namespace VezodOdod::CoreFramework {

Task<> ItemSoundPlayer::PlayMain(Ref<ISoundIdentifier> identifier) {
  co_await WaitToPlay();
  if (co_await StartSound(identifier)) co_await DisposeOnPlayed(Source());
}

Task<> ItemSoundPlayer::PlayOneShotWhenReady(Ref<ISoundItem> item) {
  co_await WaitUntilReady();
  co_await PlaySoundOneShot(item->GetIdentifier());
}

Task<> ItemSoundPlayer::PlayOneShotIfSilent(Ref<ISoundItem> item) {
  co_await WaitToPlay();
  // Asked after the wait, so a sound that began in the meantime also counts.
  if (!IsPlaying()) co_await PlaySoundOneShot(item->GetIdentifier());
}

Task<> ItemSoundPlayer::PlaySoundOneShot(Ref<ISoundIdentifier> identifier) {
  co_await WaitUntilReady();
  SharedClip clip = co_await _audioClipProvider->Get(identifier);
  // The source can die during the load, for example with the object it was hung on. The clip then
  // goes back unplayed.
  if (!Source()) {
    Log::Warning("Can't play sound {} - AudioSource has been destroyed", clip ? clip->Name() : "");
    GiveBack(clip);
    co_return;
  }
  _playingSoundIdentifier = identifier;
  Source()->PlayOneShot(clip);
  co_await DisposeOnPlayed(clip);
}

Task<> ItemSoundPlayer::DisposeOnPlayed(SharedClip clip) {
  if (!clip) throw std::runtime_error("The sound did not load");
  co_await Seconds(clip->Seconds());
  GiveBack(clip);
}

void SoundPlayer::Stop() {
  _playingSoundIdentifier = nullptr;
  ItemSoundPlayer::Stop();
}

void ConstrainedSoundPlayer::SetConstrain(Ref<SceneObject> parent) {
  if (Source()) Source()->Object().SetParent(parent);
}

Task<> ConstrainedSoundPlayer::PlaySoundOneShot(Ref<ISoundIdentifier> identifier) {
  _playingSoundIdentifier = identifier;
  return ItemSoundPlayer::PlaySoundOneShot(identifier);
}

Task<> ConstrainedSoundPlayer::WaitToPlay() {
  // The flag is looked at about ten times a real second, and the loop also ends once the player is
  // no longer alive.
  constexpr float PollSeconds = 0.1f;
  while (!_readyToPlay && IsAlive()) co_await RealSeconds(PollSeconds);
  co_await WaitUntilReady();
}

void LoopedSoundPlayer::OnFirstFrame() {
  BaseSoundPlayer::OnFirstFrame();
  Source()->SetLoop(true);
}

void LoopedSoundPlayer::Pause() {
  BaseSoundPlayer::Pause();
  GiveBackAll();
}

}  // namespace VezodOdod::CoreFramework
