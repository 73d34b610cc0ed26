/*
 * Keeps the volumes and the on/off state of tags, and plays one-off sounds on short-lived child
 * objects. Volume and tag changes go out through events, so sounds that already play follow them
 * only if a listener acts. A shot's end rests on a tagged delay tween, which `RemoveAll` stops
 * before it destroys the objects.
 */
#include "bookplayer/resources/AudioManager.h"

#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

constexpr char SoundShots[] = "audio-manager-sound-shots";
constexpr char ShotName[] = "SoundShot";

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
  // The new value is stored before listeners run, so they read it from the getters. An equal value
  // calls nobody.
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
  // The nested call switches off, so it cannot recurse further. With "tips" on, switching
  // "narration" on raises `onChange` twice: narration on, then tips off.
  if (on && tag == "narration") Set("tips", false);
  if (on && tag == "tips") Set("narration", false);
}

Ref<AudioSource> AudioManager::PlaySoundShot(std::shared_ptr<AudioClip> clip, float volume,
                                             Callback<> onComplete) {
  if (!clip) return {};
  // An object of its own, so that whoever destroys the object of the source it was given takes
  // nothing else along; this one's object is the player's.
  Ref<SceneObject> shot = SceneObject::Create(ShotName, Object());
  Ref<AudioSource> source = shot->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(_soundfxVolume * volume);
  source->Play();
  auto end = [=] {
    // The completion may itself destroy the shot, hence the test after it.
    onComplete();
    if (shot) shot->Destroy();
  };
  TweenUI::Delay(clip->Seconds(), this, end)->Tags(SoundShots)->Start(source);
  // Shots that have ended leave null references here; dropping them keeps the list from growing
  // with each sound.
  std::erase_if(_shots, [](const Ref<SceneObject>& each) { return !each; });
  _shots.push_back(shot);
  return source;
}

void AudioManager::RemoveAll() {
  TweenUI::Stop(SoundShots);
  for (const Ref<SceneObject>& shot : std::exchange(_shots, {})) {
    if (!shot) continue;
    if (Ref<AudioSource> source = shot->GetComponent<AudioSource>()) source->SetClip(nullptr);
    shot->Destroy();
  }
}

}  // namespace BookPlayer
