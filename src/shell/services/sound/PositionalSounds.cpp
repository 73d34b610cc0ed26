/*
 * Chooses a clip from a list, at random or in turn, and plays it at the place of an object. The
 * components differ in where their clips and settings come from, but share `TakeClip` for the
 * choice and `PlayAt` for the pooled playback. Taking a clip in turn moves a counter, so it must
 * be done once for each sound.
 */
#include "shell/services/sound/PositionalSounds.h"

#include "shell/services/sound/SoundsPlayer.h"

namespace Common::Audio {
namespace {

// In turn, three clips come as 0, 1, 2, 0, and the counter is left on the clip to come next. A
// random pick leaves the counter alone.
std::shared_ptr<AudioClip> TakeClip(const Clips& clips, bool atRandom, int& counter) {
  if (atRandom) return Random::Pick(clips);
  // A counter that data set past the clips starts them over.
  if (counter < 0 || counter >= std::ssize(clips)) counter = 0;
  std::shared_ptr<AudioClip> clip = clips.at(counter);
  if (++counter == std::ssize(clips)) counter = 0;
  return clip;
}

void PlayAt(const std::shared_ptr<AudioClip>& clip, const SceneObject& place, float volume,
            float maxDistance) {
  // Without a shared player the sound is dropped silently, though a clip taken in turn has still
  // used its turn.
  if (auto player = Fenra::Common::SoundsPlayer::Instance) {
    player->PlaySoundOneShot(clip, place.Position(), volume, maxDistance);
  }
}

}  // namespace

std::shared_ptr<AudioClip> PassiveObjectSound::AudioClipCategory::TakeAudioClip() {
  return TakeClip(audioClips, useRandom, counter);
}

void PassiveObjectSound::PlaySound(int categoryID) {
  if (categoryID < 0 || categoryID >= std::ssize(audioClipCategories)) {
    return Log::Warning(
        "You have incorrect categoryID. Please, correct the call of this method from Animation "
        "Event for: {}",
        Object().Name());
  }
  AudioClipCategory& category = audioClipCategories[categoryID];
  // An immediate sound returns here, so it neither stops a pending delayed one nor changes the
  // remembered category.
  if (!category.useDelay) return Play(category.TakeAudioClip(), category);

  // The category is remembered even if its sound has long been played. With 2 pending, another
  // call for 2 changes nothing, while a call for 3 stops it and starts the wait for 3.
  if (std::exchange(_previousCategoryID, categoryID) != categoryID) _delayed.Stop();
  if (_delayed.IsDone()) _delayed = StartRoutine(PlaySoundWithDelay(categoryID));
}

Task<> PassiveObjectSound::PlaySoundWithDelay(int categoryID) {
  AudioClipCategory& category = audioClipCategories[categoryID];
  // Taken before the wait, so a sound that is replaced while it waits has already used its turn.
  std::shared_ptr<AudioClip> clip = category.TakeAudioClip();
  co_await Seconds(category.delay);
  Play(clip, category);
}

void PassiveObjectSound::Play(const std::shared_ptr<AudioClip>& clip,
                              const AudioClipCategory& category) {
  if (audioSource) return audioSource->PlayOneShot(clip);
  PlayAt(clip, Object(), category.volume, category.maxDistance);
}

void PlayingSingleSound::PlaySingleClip(const SceneObject& transform, float volume,
                                        float maxDistance) const {
  PlayAt(audioClip, transform, volume, maxDistance);
}

void PlayingSingleSoundCategory::PlaySingleSoundInRangeByDefault() {
  PlaySound(TakeSound(), Object(), singleSoundCategory->Volume(),
            singleSoundCategory->MaxDistance());
}

void PlayingSingleSoundCategory::PlaySound(const std::shared_ptr<AudioClip>& clip,
                                           const SceneObject& transform, float volume,
                                           float maxDistance) {
  PlayAt(clip, transform, volume, maxDistance);
}

// The counter belongs to this component and not to the category asset, so two components with the
// same category each go through its clips in their own order.
std::shared_ptr<AudioClip> PlayingSingleSoundCategory::TakeSound() {
  return TakeClip(singleSoundCategory->Sounds(), singleSoundCategory->UseRandom(), _counter);
}

}  // namespace Common::Audio
