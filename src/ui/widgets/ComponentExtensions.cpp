/*
 * Plays clips on a component's object, reusing idle sources so that overlapping sounds don't cut
 * each other off.
 */
#include "ui/widgets/ComponentExtensions.h"

Ref<AudioSource> ComponentExtensions::PlaySound(const Component& component,
                                                std::shared_ptr<AudioClip> audioClip,
                                                float volume) {
  if (!audioClip) return {};
  std::vector<Ref<AudioSource>> sources = component.Object().GetComponents<AudioSource>();
  auto idle = std::ranges::find_if(sources, [](auto& source) { return !source->IsPlaying(); });
  Ref<AudioSource> source =
      idle != sources.end() ? *idle : component.Object().AddComponent<AudioSource>();
  // A reused source keeps its settings other than clip and volume.
  source->SetClip(std::move(audioClip));
  source->SetVolume(volume);
  source->Play();
  // Once idle again, this source may be given another clip by a later call.
  return source;
}
