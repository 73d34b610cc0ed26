/*
 * Supplies sounds in three steps: an identifier is looked up in the library, its clip is loaded
 * asynchronously, and an audio source is made or reused for a mixer track. Loads are cached by
 * identifier and sources by track, and both caches are emptied through Dispose. The container
 * publishes the three providers in the service locator, through which the clip and source
 * providers reach the sound data.
 */
#include "kit/audio/AudioProviders.h"

#include "core/app/UserPreferences.h"

namespace VezodOdod::CoreFramework {

Ref<AudioSource> AudioSourceFactory::Create(Ref<SceneObject> object) {
  object->SetParent(Object());
  object->SetName("AudioSource from Factory");
  return object->AddComponent<AudioSource>();
}

void SoundDataProvider::CheckData() {
  // The lookups below build on this: groups come from the library and tracks from its mixer.
  if (!_library || !_library->GetAudioMixer())
    throw std::runtime_error("It needs a library with a mixer");
}

const SoundGroup& SoundDataProvider::GroupOf(const ISoundIdentifier& identifier) const {
  // An unknown group throws here, while an unknown sound within a group may come back empty, which
  // GetLoadOperation tests for.
  if (auto group = _library->GetSoundGroup(identifier.GetGroupId())) return *group;
  throw std::out_of_range(fmt::format("There is no sound group '{}'", identifier.GetGroupId()));
}

Ref<const ISoundData> SoundDataProvider::Get(const ISoundIdentifier& identifier) {
  return GroupOf(identifier).GetDefaultPlayList().GetSound(identifier.GetSoundId());
}

Ref<const ISoundData> SoundDataProvider::Get(const ISoundIdentifier& identifier,
                                             std::string_view countryCode) {
  return GroupOf(identifier).GetPlayList(countryCode).GetSound(identifier.GetSoundId());
}

AudioMixerGroup SoundDataProvider::GetAudioMixerGroup(std::string_view track) {
  std::vector<AudioMixerGroup> groups = _library->GetAudioMixer()->FindGroups(track);
  if (groups.empty()) throw std::out_of_range(fmt::format("There is no track '{}'", track));
  // If several mixer groups match the track, the first is used.
  return groups.front();
}

AudioClipProviderAsync::Load AudioClipProviderAsync::GetLoadOperation(
    Ref<ISoundIdentifier> identifier) {
  // An entry that somebody else released is replaced, so that its next load is shared again.
  if (auto known = _asyncOperations.find(identifier);
      known != _asyncOperations.end() && known->second.IsValid()) {
    return known->second;
  }
  ISoundDataProvider& sounds = Located(_soundDataProvider);
  // Without a country code the group's default playlist is used.
  auto sound = _countryCode ? sounds.Get(*identifier, *_countryCode) : sounds.Get(*identifier);
  if (!sound) {
    throw std::out_of_range(fmt::format("There is no sound '{}' in the group '{}'",
                                        identifier->GetSoundId(), identifier->GetGroupId()));
  }
  // Stored before anyone waits on it, so a second request for the same identifier joins this load
  // instead of starting another.
  return _asyncOperations[identifier] = Delivery::LoadAsset(sound->GetAssetReference());
}

Task<SharedClip> AudioClipProviderAsync::Get(Ref<ISoundIdentifier> soundIdentifier) {
  Load load;
  // Somebody else may give the clip back while this waits for it.
  do {
    load = GetLoadOperation(soundIdentifier);
    // The load is polled through a local copy, so the wait does not depend on the map entry, which
    // Dispose may erase meanwhile.
    co_await Until([&] { return load.IsDone(); });
  } while (!load.IsValid() && IsActiveAndEnabled() && soundIdentifier);

  if (load.IsValid() && !load.Succeeded()) {
    Log::Warning("[AudioClipProviderAsync] '{}' was not loaded. {}", load.Key(), load.Failure());
  }
  co_return load.Result();
}

void AudioLocalizationSetter::OnCreate() {
  if (_audioProvider) {
    _audioProvider->SetLocalization(VelmoCore::Utils::UserPrefs::UserPreferences::Language());
  }
}

void AudioClipProviderAsync::Dispose(const SharedClip& clip) {
  // The search goes by clip, so if two identifiers loaded the same one, both entries are released
  // and erased. Loads that are unfinished or failed do not match and stay. A release ends the load
  // for everyone sharing it, and the next request starts a new one.
  auto released = std::erase_if(_asyncOperations, [&](const auto& entry) {
    const Load& load = entry.second;
    if (!load.Succeeded() || load.Result() != clip) return false;
    load.Release();
    return true;
  });
  if (released == 0) Log::Warning("[AudioClipProviderAsync] Fail Dispose - not loaded clip");
}

Ref<AudioSource> AudioSourceProvider::Get(const std::string& track) {
  // Looked up before anything is created, so an unknown track throws without leaving a stray
  // object in the scene.
  AudioMixerGroup output = Located(_soundDataProvider).GetAudioMixerGroup(track);
  Ref<AudioSource> source = _factory->Create(SceneObject::Create({}));
  source->SetOutput(output);
  // Remembered under its track, both for reuse by GetCached and for destruction in Dispose.
  return _audioSources[track].emplace_back(source);
}

Ref<AudioSource> AudioSourceProvider::GetCached(const std::string& track) {
  for (const Ref<AudioSource>& source : _audioSources[track]) {
    // Idle means not playing at this moment, so a source handed out but not yet started can be
    // returned again. Destroyed sources are passed over.
    if (source && !source->IsPlaying()) return source;
  }
  return Get(track);
}

void AudioSourceProvider::Dispose() {
  // The map is emptied before the objects are destroyed, so a later request starts from a clean
  // cache.
  for (const auto& [track, sources] : std::exchange(_audioSources, {})) {
    for (const Ref<AudioSource>& source : sources) {
      if (source) source->Object().Destroy();
    }
  }
}

void DependencyContainer::OnCreate() {
  ServiceLocator& locator = ServiceLocator::CurrentOrNew();
  locator.Register<IAudioSourceProvider>(_sourceProvider);
  locator.Register<IAudioClipProviderAsync>(_clipProvider);
  locator.Register<ISoundDataProvider>(_soundDataProvider);
  // Reached only if none of the registrations threw, and OnDestroy withdraws the services only
  // then.
  _registered = true;
}

void DependencyContainer::OnDestroy() {
  // Asks for the existing locator only, where OnCreate may make one, so that teardown does not
  // create a new one.
  Ref<ServiceLocator> locator = ServiceLocator::Current();
  // One that was refused must not withdraw the services of the one that was first.
  if (!locator || !_registered) return;
  locator->Unregister<IAudioSourceProvider>();
  locator->Unregister<IAudioClipProviderAsync>();
  locator->Unregister<ISoundDataProvider>();
}

}  // namespace VezodOdod::CoreFramework
