// Changes of the music on one source: fades, and the swap of a track for another that fades the
// first out and the second in. A fade that has nothing to do gives no tween.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace Vehicles::Audio::AudioSourceExtension {

Tween ChangeVolume(const Ref<AudioSource>& source, float targetVolume, float volumeFadeDuration);
void ChangeSoundSharply(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip);
void ChangeSoundSharply(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip, bool loop);
// Out, then `action`, then the new clip in. The tween is the fade out, none when the source is
// silent already and the change is made at once.
Tween ChangeSoundSmoothly(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip,
                          bool loop, float volumeFadeDuration, Callback<> action = {});
void ChangeSoundWithIncreasedVolume(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip,
                                    bool loop, float volumeFadeDuration);
// Out, then `action`, then stop.
Tween StopSoundSmoothly(const Ref<AudioSource>& source, float volumeFadeDuration,
                        Callback<> action = {});

}  // namespace Vehicles::Audio::AudioSourceExtension
