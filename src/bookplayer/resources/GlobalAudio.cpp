/*
 * Plays one long-running sound at a time for a project, with fades at both ends. Starting another
 * key fades the old sound out while the new one loads, each on its own child object. A `SubAudio`
 * registers for its clip, starts when the clip is delivered, and gives up the registration only
 * after its fade-out. Tag changes from the audio manager pause or resume the current sound.
 */
#include "bookplayer/resources/GlobalAudio.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/resources/AudioManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

constexpr float FadeSeconds = 0.5f;

auto FadeTo(GlobalAudio::SubAudio* sound, float volume) {
  return TweenUI::Value(FadeSeconds)
      ->From(sound->Volume())
      ->To(volume)
      ->OnUpdate(sound, &GlobalAudio::SubAudio::SetVolume);
}

}  // namespace

// The component is found again under the project's object, so repeated calls share one instance.
// `player` must be set before `Initialize`, which subscribes through it.
Ref<GlobalAudio> GlobalAudio::Of(Player& player) {
  SceneObject& project = player.project->Object();
  Ref<GlobalAudio> audio = project.GetComponentInChildren<GlobalAudio>();
  if (audio) return audio;
  audio = SceneObject::Create("GlobalAudio", project)->AddComponent<GlobalAudio>();
  audio->player = player;
  audio->Initialize();
  return audio;
}

void GlobalAudio::Initialize() {
  player->audioManager->onChange.Add(this, &GlobalAudio::OnTagStateChange);
}

Ref<GlobalAudio::SubAudio> GlobalAudio::Play(const std::string& key, bool loop, float volume,
                                             float pitch, const std::string& tag,
                                             Callback<> onComplete) {
  // A repeated request for the sound that is playing returns it untouched: the new volume, pitch,
  // loop and completion are ignored.
  if (currentAudio && currentAudio->IsPlaying() && currentAudio->audioKey == key) {
    return currentAudio;
  }
  Stop();
  currentAudio = SceneObject::Create(key, Object())->AddComponent<SubAudio>();
  currentAudio->onComplete = onComplete;
  currentAudio->Play(player, key, loop, volume, pitch, tag);
  return currentAudio;
}

void GlobalAudio::Stop() {
  if (Ref<SubAudio> sound = std::exchange(currentAudio, nullptr)) sound->Stop();
}

void GlobalAudio::OnTagStateChange(const std::string& tag, bool on) {
  if (!currentAudio || currentAudio->audioTag != tag) return;
  // The flag is kept as well as applied, because the clip may not have arrived yet; `TakeClip`
  // reads it then.
  currentAudio->paused = !on;
  if (Ref<AudioSource> source = currentAudio->audioSource) on ? source->Resume() : source->Pause();
}

void GlobalAudio::SubAudio::Play(Ref<Player> player, const std::string& key, bool loop,
                                 float volume, float pitch, const std::string& tag) {
  _player = player;
  audioKey = key;
  audioTag = tag;
  // The target volume is fixed here: 0.8 for a tag whose volume is 0.5 gives 0.4. The source
  // itself starts at 0 for the fade-in.
  volume *= player->audioManager->VolumeByTag(tag);
  audioSource = Object().AddComponent<AudioSource>();
  audioSource->SetVolume(0);
  audioSource->SetLoop(loop);
  audioSource->SetPitch(pitch);
  paused = !player->audioManager->Get(tag);

  auto take = [this, volume](std::shared_ptr<AudioClip> clip) { TakeClip(clip, volume); };
  // Registration comes before loading, since a batch takes references only of keys that are
  // registered or tagged.
  _assetRegister = player->assetsManager->Register<AudioClip>(player->project, key, {this, take});
  player->assetsManager->LoadResources({key});
}

void GlobalAudio::SubAudio::TakeClip(std::shared_ptr<AudioClip> clip, float volume) {
  // Null arrives when the clip is released, so the source must let go of it.
  if (!clip) return audioSource->SetClip(nullptr);
  // A clip that comes after `Stop` would fade in against the fade-out.
  if (_isPlaying || _isStopping) return;
  _isPlaying = true;
  audioSource->SetClip(clip);
  audioSource->Play();
  // Playback is started and then paused, so that a later `Resume` has something to continue.
  if (paused) audioSource->Pause();
  FadeTo(this, volume)->Start(this);
  // A looping sound has no end, so it gets no delay and never calls `onComplete`.
  if (audioSource->Loops()) return;
  TweenUI::Delay(clip->Seconds(), this, [this] {
    _isPlaying = false;
    onComplete();
    Stop();
  })->Start(this);
}

void GlobalAudio::SubAudio::SetVolume(float volume) {
  if (audioSource) audioSource->SetVolume(volume);
}

void GlobalAudio::SubAudio::Stop() {
  _isStopping = true;
  // This ends the fade-in and the end-of-clip delay, so a sound stopped early does not call
  // `onComplete`. It must precede the new fade, which runs under the same owner.
  TweenUI::Stop(this);
  FadeTo(this, 0)->OnComplete(this, &SubAudio::Remove)->Start(this);
}

void GlobalAudio::SubAudio::Remove() {
  _isPlaying = false;
  audioSource->Stop();
  // The clip is in use until the fade is over, so its reference is given up only here. The object
  // goes last, because releasing the clip may call `TakeClip` with null, which uses `audioSource`.
  _player->assetsManager->UnRegister(std::exchange(_assetRegister, nullptr));
  audioKey.clear();
  Object().Destroy();
}

void GlobalAudio::SubAudio::OnDestroy() {
  _isPlaying = false;
  // The object may be destroyed in mid-fade, and no tween may then call back into it.
  TweenUI::Stop(this);
}

}  // namespace BookPlayer
