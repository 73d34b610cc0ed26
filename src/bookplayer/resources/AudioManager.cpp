#include "bookplayer/resources/AudioManager.h"

#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

constexpr char SoundShots[] = "audio-manager-sound-shots";

}  // namespace

void AudioManager::Initialize() {
  _state.clear();
  RemoveEvents();
  if (Ref<PlayerStoreBinding> host = player->playerStoreBinding) {
    SetSoundFXVolume(host->SoundFXVolume());
    SetMusicVolume(host->MusicVolume());
  }
}

void AudioManager::SetVolume(float& field, float volume) {
  if (std::exchange(field, volume) != volume) onAudioVolumeChange();
}

bool AudioManager::Get(std::string_view tag) const {
  auto found = _state.find(ToLower(Trim(tag)));
  return tag.empty() || found == _state.end() || found->second;
}

void AudioManager::Set(const std::string& tag, bool on) {
  if (tag.empty() || on == Get(tag)) return;
  _state[ToLower(Trim(tag))] = on;
  if (player->settings) player->settings->Set("audio-manager-tag-" + tag, on);
  onChange(tag, on);
  if (on && tag == "narration") Set("tips", false);
  if (on && tag == "tips") Set("narration", false);
}

Ref<AudioSource> AudioManager::PlaySoundShot(std::shared_ptr<AudioClip> clip, float volume,
                                             Callback<> onComplete) {
  if (!clip) return {};
  Ref<AudioSource> source = Object().AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(_soundfxVolume * volume);
  source->Play();
  auto end = [=] {
    onComplete();
    if (source) source->DestroyComponent();
  };
  TweenUI::Delay(clip->Seconds(), this, end)->Tags(SoundShots)->Start(source);
  return source;
}

void AudioManager::RemoveAll() {
  TweenUI::Stop(SoundShots);
  for (const Ref<AudioSource>& source : Object().GetComponents<AudioSource>()) {
    source->SetClip(nullptr);
    source->DestroyComponent();
  }
}

}  // namespace BookPlayer
