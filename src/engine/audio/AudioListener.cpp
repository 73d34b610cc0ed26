/*
 * Keeps the enabled listeners in order of enabling: the latest is current, and disabling it brings
 * back the one before.
 */
#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

std::vector<Ref<AudioListener>> listeners;

}  // namespace

Ref<AudioListener> AudioListener::Current() {
  return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() { listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(listeners, this); }

}  // namespace engine
