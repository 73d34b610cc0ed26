/*
 * Plays a node's sound and keeps a clock of its own beside the source's position. Initialize
 * creates the source and requests the clip, Play and Stop set the clock to zero, and OnFrame
 * advances it while the sound runs. GetTime joins the two clocks, and KaraokeComponent reads it to
 * pick the word to light.
 */
#include "bookplayer/components/reading/AudioComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AudioManager.h"

namespace BookPlayer {
namespace {

const ComponentKind<AudioComponent> kind("audio", &BaseBehaviour::audioComponent);

}  // namespace

void AudioComponent::Initialize(Hashtable data) {
  volume = data.GetFloat("volume", 1);
  pitch = data.GetFloat("pitch", 1);
  audioKey = data.Get("key", "");

  audioSource = Object().AddComponent<AudioSource>();
  audioSource->SetPlayOnEnable(false);
  const Player& owner = *node->player;
  audioSource->SetOutput(node->scene->type == Scene::Type::Popup ? owner.popupAudioGroup
                                                                 : owner.sceneAudioGroup);

  // The entry for the reader's locale wins, then "default"; if neither is a table, the plain "key"
  // names the sound.
  Hashtable chosen = TableOf(data[data.ContainsKey(owner.locale) ? owner.locale : "default"]);
  std::string key = chosen ? chosen.Get("key", "") : audioKey;
  node->player->assetsManager->Register<AudioClip>(node->scene, key,
                                                   {this, [this](std::shared_ptr<AudioClip> clip) {
                                                      // Without a clip the flags and clock are cleared as
                                                      // well, so nothing counts as playing.
                                                      if (!clip) Stop();
                                                      if (audioSource) audioSource->SetClip(clip);
                                                    }});
}

float AudioComponent::TagVolume() const {
  return node->player->audioManager->VolumeByTag(Object().Tag());
}

void AudioComponent::Reset() {
  if (audioSource) {
    audioSource->Stop();
    audioSource->SetVolume(volume * TagVolume());
    audioSource->SetPitch(pitch);
  }
  time = pauseTime = 0;
  _isPlaying = _isPaused = false;
}

void AudioComponent::Play(bool loop, float atVolume) {
  if (!audioSource) return;
  audioSource->Stop();
  audioSource->SetLoop(loop);
  audioSource->SetPosition(0);
  // The volume for the object's tag scales the one asked for: 0.5 and 0.8 give 0.4.
  audioSource->SetVolume(TagVolume() * atVolume);
  audioSource->Play();
  time = pauseTime = 0;
  _isPlaying = true;
  _isPaused = false;
}

void AudioComponent::Stop() {
  if (audioSource) audioSource->Stop();
  time = pauseTime = 0;
  _isPlaying = _isPaused = false;
}

void AudioComponent::Pause() {
  if (audioSource) audioSource->Pause();
  _isPaused = true;
}

void AudioComponent::UnPause() {
  if (audioSource) audioSource->Resume();
  _isPaused = false;
}

float AudioComponent::GetTime() const {
  float position = audioSource ? audioSource->Position() : 0;
  // With the clock at 5, a source at 4.2 reads as 4.5 and one at 5.3 as 5.
  return std::clamp(position, time - MaxLag, time);
}

void AudioComponent::OnFrame() {
  if (!_isPlaying || _isPaused || !audioSource) return;
  // A sound that ran out by itself is noticed here; KaraokeComponent takes the cleared flag as the
  // end.
  if (!audioSource->IsPlaying()) {
    _isPlaying = false;
    return;
  }
  float dt = Time::RealDelta();
  // The first frame long enough to contain the app's pause gives it back: a delta of 3.02 after a
  // pause of 3 seconds counts as 0.02.
  if (pauseTime > 0 && dt >= pauseTime) {
    dt -= pauseTime;
    pauseTime = 0;
  }
  // A higher pitch runs through the sound faster, so the clock must as well.
  time += dt * audioSource->Pitch();
}

void AudioComponent::OnPause(bool paused) {
  if (paused) {
    applicationPausedTime = Time::RealNow();
  } else {
    pauseTime = static_cast<float>(Time::RealNow() - applicationPausedTime);
  }
}

}  // namespace BookPlayer
