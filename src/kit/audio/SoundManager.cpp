/*
 * Plays sound effects on a pool of voices and music on a source of its own. PlaySound picks a
 * variation, then takes an idle voice or adds one to the pool. A voice's loudness is its own
 * volume times its group's, except while it fades out. The current playlist is a pointer that is
 * null when no list is playing, and OnFrame uses it to move on to the next clip.
 */
#include "kit/audio/SoundManager.h"

#include "engine/tween/Tweens.h"

namespace VezodOdod::CoreFramework {

void SoundManager::OnCreate() {
  Instance = this;
  if (!_music) {
    _music = SceneObject::Create("Music", &Object())->AddComponent<AudioSource>();
  }
}

void SoundManager::OnDestroy() {
  // The fades call back into this object, so none may outlive it.
  for (Voice& voice : _voices) voice.fade.Kill();
  for (auto& [group, fade] : _groupFades) fade.Kill();
}

SoundManagerGroup* SoundManager::FindGroup(std::string_view name) {
  for (SoundManagerGroup& group : _groups)
    if (group.name == name) return &group;
  return nullptr;
}

const SoundManagerGroup* SoundManager::FindGroup(std::string_view name) const {
  return const_cast<SoundManager*>(this)->FindGroup(name);
}

SoundManager::Voice& SoundManager::FreeVoice() {
  // A fading voice is not free even if it is silent, because the end of its fade would stop the
  // new sound.
  for (Voice& voice : _voices)
    if (voice.source && !voice.source->IsPlaying() && !voice.fade.IsActive()) return voice;
  Ref<SceneObject> child = SceneObject::Create(fmt::format("Voice {}", _voices.size()), &Object());
  _voices.push_back({.source = child->AddComponent<AudioSource>()});
  return _voices.back();
}

bool SoundManager::PlaySound(std::string_view groupName, std::string_view variation, float volume,
                             float pitch, float delay) {
  SoundManagerGroup* group = FindGroup(groupName);
  if (!group) {
    Log::Warning("There is no sound group '{}'", groupName);
    return false;
  }
  const SoundVariation* chosen = nullptr;
  if (variation.empty()) {
    if (!group->variations.empty()) chosen = &Random::Pick(group->variations);
  } else {
    // The search does not break off, so of equal names the last one wins.
    for (const SoundVariation& candidate : group->variations)
      if (candidate.name == variation) chosen = &candidate;
  }
  // Checked before a voice is taken, so a failed request leaves the pool as it was. A randomly
  // picked variation without a clip fails here too.
  if (!chosen || !chosen->clip) {
    Log::Warning("The sound group '{}' has no sound '{}'", groupName, variation);
    return false;
  }

  Voice& voice = FreeVoice();
  voice.group = group->name;
  voice.volume = volume;
  // A reused voice still has the settings of its last sound, and after a fade-out its volume is 0,
  // so everything is set anew.
  AudioSource& source = *voice.source;
  source.SetOutput(group->output);
  source.SetClip(chosen->clip);
  source.SetLoop(false);
  source.SetPitch(pitch);
  // The voice keeps its own factor apart. A sound of 0.8 in a group at 0.5 plays at 0.4, and
  // SetGroupVolume can later bring it to 0.2 for a group at 0.25.
  source.SetVolume(volume * group->volume);
  if (delay > 0) {
    source.PlayDelayed(delay);
  } else {
    source.Play();
  }
  return true;
}

void SoundManager::StopVoice(Voice& voice) {
  // Left running, the fade would go on changing the volume and stop whatever plays on this voice
  // next.
  voice.fade.Kill();
  if (voice.source) voice.source->Stop();
}

void SoundManager::StopAllOfGroup(std::string_view group) {
  for (Voice& voice : _voices)
    if (voice.group == group) StopVoice(voice);
}

void SoundManager::FadeOutAllOfGroup(std::string_view group, float seconds) {
  for (size_t i = 0; i < _voices.size(); ++i) {
    Voice& voice = _voices[i];
    if (voice.group != group || !voice.source || !voice.source->IsPlaying()) continue;
    voice.fade.Kill();
    // By index, since the pool may grow while the fade runs.
    voice.fade =
        Tweens::To(voice.source, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, seconds)
            .OnComplete(this, [this, i] { _voices[i].source->Stop(); });
  }
}

void SoundManager::SetGroupVolume(std::string_view groupName, float volume) {
  SoundManagerGroup* group = FindGroup(groupName);
  if (!group) {
    Log::Warning("There is no sound group '{}'", groupName);
    return;
  }
  group->volume = Clamp01(volume);
  // Voices that are fading out are left alone, since setting their volume would make them jump.
  for (Voice& voice : _voices)
    if (voice.group == groupName && voice.source && !voice.fade.IsActive())
      voice.source->SetVolume(voice.volume * group->volume);
}

void SoundManager::FadeGroupVolume(std::string_view groupName, float volume, float seconds) {
  if (!FindGroup(groupName)) {
    Log::Warning("There is no sound group '{}'", groupName);
    return;
  }
  auto fade = _groupFades.find(groupName);
  if (fade == _groupFades.end()) fade = _groupFades.emplace(std::string(groupName), Tween{}).first;
  // The new fade starts from the volume that the old one had reached, because each step is written
  // to the group.
  fade->second.Kill();
  fade->second = Tweens::Value<float>(
      this, GroupVolume(groupName), volume, seconds,
      [this, name = fade->first](float value) { SetGroupVolume(name, value); });
}

float SoundManager::GroupVolume(std::string_view group) const {
  const SoundManagerGroup* found = FindGroup(group);
  return found ? found->volume : 0;
}

bool SoundManager::IsGroupPlaying(std::string_view group) const {
  for (const Voice& voice : _voices)
    if (voice.group == group && voice.source && voice.source->IsPlaying()) return true;
  return false;
}

void SoundManager::StopAllSoundEffects() {
  for (Voice& voice : _voices) StopVoice(voice);
}

void SoundManager::ChangePlaylistByName(std::string_view name) {
  _playlist = nullptr;
  for (const SoundPlaylist& playlist : _playlists)
    if (playlist.name == name) _playlist = &playlist;
  // An empty playlist is still recorded by name, though nothing plays; an unknown one clears the
  // name.
  _currentPlaylist = _playlist ? std::string(name) : std::string();
  if (!_playlist || _playlist->clips.empty()) {
    if (!_playlist) Log::Warning("There is no playlist '{}'", name);
    _playlist = nullptr;
    _music->Stop();
    return;
  }
  PlayListClip(0);
}

void SoundManager::StopPlaylist() {
  // Without this, OnFrame would take the silence for the end of a clip and start the next one.
  _playlist = nullptr;
  _currentPlaylist.clear();
  _music->Stop();
}

void SoundManager::PlayListClip(size_t index) {
  _playlistIndex = index;
  _music->Stop();
  _music->SetClip(_playlist->clips[index]);
  // One clip loops without a gap; a longer list moves on when each clip ends.
  _music->SetLoop(_playlist->clips.size() == 1);
  _music->Play();
}

void SoundManager::OnFrame() {
  // A single clip loops by itself and is left out here. In a list of three, index 2 is followed by
  // 0.
  if (_playlist && _playlist->clips.size() > 1 && _music && !_music->IsPlaying())
    PlayListClip((_playlistIndex + 1) % _playlist->clips.size());
}

}  // namespace VezodOdod::CoreFramework
