/*
 * Swaps, fades and stops the sound of one audio source, doing nothing when the source is empty.
 * The smooth calls fade to silence and finish their work when that tween completes, or at once if
 * the volume is 0 already. The sharp swaps leave the volume alone, so fading in is a separate
 * step.
 */
#include "games/vehicles/sounds/AudioSourceExtension.h"

namespace Vehicles::Audio::AudioSourceExtension {

namespace {

constexpr float Silent = 0, Full = 1;

Tween FadeTo(const Ref<AudioSource>& source, float volume, float seconds) {
  return Tweens::To(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
}

}  // namespace

Tween ChangeVolume(const Ref<AudioSource>& source, float targetVolume, float volumeFadeDuration) {
  // Exact equality: even a tiny difference in volume starts a tween.
  if (!source || source->Volume() == targetVolume) return {};
  return FadeTo(source, targetVolume, volumeFadeDuration);
}

// The source keeps its present loop setting; the overload below sets it.
void ChangeSoundSharply(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip) {
  if (!source) return;
  source->Stop();
  source->SetClip(std::move(clip));
  source->Play();
}

void ChangeSoundSharply(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip,
                        bool loop) {
  if (!source) return;
  source->Stop();
  source->SetLoop(loop);
  source->SetClip(std::move(clip));
  source->Play();
}

Tween ChangeSoundSmoothly(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip,
                          bool loop, float volumeFadeDuration, Callback<> action) {
  if (!source) return {};
  auto change = [source, clip, loop, volumeFadeDuration, action] {
    action();
    ChangeSoundSharply(source, clip, loop);
    // This second tween is not returned, so the caller holds only the fade out.
    FadeTo(source, Full, volumeFadeDuration);
  };
  if (source->Volume() == Silent) {
    change();
    return {};
  }
  // The clip and the action are held by value in `change`, since they are needed after this call
  // has returned.
  return FadeTo(source, Silent, volumeFadeDuration).OnComplete({&*source, change});
}

void ChangeSoundWithIncreasedVolume(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip,
                                    bool loop, float volumeFadeDuration) {
  ChangeSoundSharply(source, std::move(clip), loop);
  // The rise starts from the present volume: a source at 0.4 goes from 0.4 to 1, not from silence.
  if (source) FadeTo(source, Full, volumeFadeDuration);
}

Tween StopSoundSmoothly(const Ref<AudioSource>& source, float volumeFadeDuration,
                        Callback<> action) {
  if (!source) return {};
  auto stop = [source, action] {
    action();
    source->Stop();
  };
  if (source->Volume() == Silent) {
    stop();
    return {};
  }
  // The volume stays at 0 after the stop, so whoever plays the source next has to raise it.
  return FadeTo(source, Silent, volumeFadeDuration).OnComplete({&*source, stop});
}

}  // namespace Vehicles::Audio::AudioSourceExtension
