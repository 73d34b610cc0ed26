// What players get their clips and sources from. A scene has them by the template `AudioProviders`.
#pragma once

#include <map>
#include <optional>

#include "core/scene/ServiceLocator.h"
#include "engine/audio/AudioSource.h"
#include "engine/delivery/Delivery.h"
#include "kit/audio/SoundLibrary.h"

namespace VezodOdod::CoreFramework {

inline namespace UtilsModule {
inline namespace Factories {

// Turns an empty object into a source below its own.
class AudioSourceFactory : public Component, public IFactory<Ref<AudioSource>, Ref<SceneObject>> {
 public:
  Ref<AudioSource> Create(Ref<SceneObject> object) override;

 private:
  ENGINE_COMPONENT(AudioSourceFactory, Component);
};

}  // namespace Factories
}  // namespace UtilsModule

inline namespace AudioModule {

using SharedClip = std::shared_ptr<AudioClip>;

inline namespace Interfaces {

struct IAudioClipProviderAsync {
  virtual ~IAudioClipProviderAsync() = default;
  // Fails for a sound that the library lacks, and gives null for one that does not load.
  virtual Task<SharedClip> Get(Ref<ISoundIdentifier> soundIdentifier) = 0;
  // Forgets every load of the clip. Whoever still plays it keeps it alive.
  virtual void Dispose(const SharedClip& clip) = 0;
};

struct IAudioSourceProvider : IDisposable {
  virtual Ref<AudioSource> Get(const std::string& track) = 0;
  // A silent source of the track, or else a new one.
  virtual Ref<AudioSource> GetCached(const std::string& track) = 0;
};

// An unknown group or track throws `std::out_of_range`; an unknown sound is none.
struct ISoundDataProvider {
  virtual ~ISoundDataProvider() = default;
  virtual Ref<const ISoundData> Get(const ISoundIdentifier& identifier) = 0;
  virtual Ref<const ISoundData> Get(const ISoundIdentifier& identifier,
                                    std::string_view countryCode) = 0;
  virtual AudioMixerGroup GetAudioMixerGroup(std::string_view track) = 0;
};

}  // namespace Interfaces

inline namespace Providers {

class SoundDataProvider : public Component, public ISoundDataProvider {
 public:
  Ref<const ISoundData> Get(const ISoundIdentifier& identifier) override;
  Ref<const ISoundData> Get(const ISoundIdentifier& identifier,
                            std::string_view countryCode) override;
  AudioMixerGroup GetAudioMixerGroup(std::string_view track) override;
  void CheckData() override;

 private:
  const SoundGroup& GroupOf(const ISoundIdentifier& identifier) const;

  std::shared_ptr<SoundLibrary> _library;

  ENGINE_COMPONENT(SoundDataProvider, Component, Fields(_library));
};

class AudioClipProviderAsync : public Component, public IAudioClipProviderAsync {
 public:
  Task<SharedClip> Get(Ref<ISoundIdentifier> soundIdentifier) override;
  void Dispose(const SharedClip& clip) override;
  // Clips that are loaded already keep their language.
  void SetLocalization(std::string countryCode) { _countryCode = std::move(countryCode); }

 private:
  using Load = Delivery::AssetHandle<AudioClip>;

  Load GetLoadOperation(Ref<ISoundIdentifier> identifier);

  Ref<ISoundDataProvider> _soundDataProvider;
  std::map<Ref<ISoundIdentifier>, Load, ByIdentity> _asyncOperations;
  std::optional<std::string> _countryCode;

  ENGINE_COMPONENT(AudioClipProviderAsync, Component, Fields(_soundDataProvider),
                   Operations(SetLocalization));
};

// Owns the sources that it makes, wherever they are moved, and destroys them when it is disabled.
// Makes the clips that it provides speak the app's language.
class AudioLocalizationSetter : public Component {
 private:
  void OnCreate() override;

  Ref<AudioClipProviderAsync> _audioProvider;

  ENGINE_COMPONENT(AudioLocalizationSetter, Component, Fields(_audioProvider));
};

class AudioSourceProvider : public Component, public IAudioSourceProvider {
 public:
  Ref<AudioSource> Get(const std::string& track) override;
  Ref<AudioSource> GetCached(const std::string& track) override;
  void Dispose() override;

 private:
  void OnDisable() override { Dispose(); }

  Ref<AudioSourceFactory> _factory;
  Ref<ISoundDataProvider> _soundDataProvider;
  std::map<std::string, std::vector<Ref<AudioSource>>> _audioSources;

  ENGINE_COMPONENT(AudioSourceProvider, Component, Fields(_factory, _soundDataProvider),
                   Operations(Dispose));
};

}  // namespace Providers

inline namespace Dependencies {

// Publishes the three providers in the service locator while it exists. There is room for one.
class DependencyContainer : public Component {
  void OnCreate() override;
  void OnDestroy() override;

  Ref<AudioSourceProvider> _sourceProvider;
  Ref<AudioClipProviderAsync> _clipProvider;
  Ref<SoundDataProvider> _soundDataProvider;
  bool _registered = false;

  ENGINE_COMPONENT(DependencyContainer, Component,
                   Fields(_sourceProvider, _clipProvider, _soundDataProvider));
};

}  // namespace Dependencies

// The provider, which is fetched from the service locator unless it is set.
template <class T>
T& Located(Ref<T>& provider) {
  if (!provider) provider = ServiceLocator::Current()->Get<T>();
  return *provider;
}

}  // namespace AudioModule
}  // namespace VezodOdod::CoreFramework
