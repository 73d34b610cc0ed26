#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {
namespace {

// The sources that have voices; silent ones cost nothing in a frame.
std::vector<Ref<AudioSource>> sounding;

}  // namespace

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

void AudioSource::Play() {
  Voice* voice = MainVoice();
  voice && voice->controls.paused ? Resume() : PlayScheduled(0);
}

void AudioSource::PlayScheduled(double time) {
  StopMainVoice();
  Start(_clip, time, 1, false);
}

void AudioSource::PlayOneShotAtVolume(const std::shared_ptr<AudioClip>& clip, float volume) {
  Start(clip, 0, std::max(volume, 0.f), true);
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position) {
  if (!clip) return;
  Ref<SceneObject> voice = SceneObject::Create("One shot audio");
  voice->SetPosition(position);
  Ref<AudioSource> source = voice->AddComponent<AudioSource>();
  source->SetSpatialBlend(1);
  source->PlayOneShot(clip);
  voice->DestroyAfter(static_cast<float>(clip->Seconds()));
}

void AudioSource::Start(std::shared_ptr<AudioClip> clip, double time, float volume,
                        bool isOneShot) {
  if (!clip || clip->IsClosed() || !IsActiveAndEnabled()) return;
  std::shared_ptr<Voice> voice = VoiceMixer::Instance().Start(clip, time);
  if (!isOneShot) voice->SetPosition(std::exchange(_startPosition, 0));
  _playing.push_back({std::move(voice), volume, isOneShot});
  if (std::ranges::find(sounding, Ref(this)) == sounding.end()) sounding.emplace_back(this);
  Audio::Started()(*clip);
}

void AudioSource::SetPaused(bool paused) {
  for (const Playing& playing : _playing) playing.voice->controls.paused = paused;
}

void AudioSource::Stop() {
  for (const Playing& playing : _playing) playing.voice->controls.stopped = true;
  _playing.clear();
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(_playing, [](const Playing& playing) {
    return !playing.voice->IsOver() && !playing.voice->controls.paused;
  });
}

float AudioSource::Position() const {
  Voice* voice = MainVoice();
  return voice ? static_cast<float>(voice->Position()) : _startPosition;
}

void AudioSource::SetPosition(float seconds) {
  if (Voice* voice = MainVoice()) {
    voice->SetPosition(seconds);
  } else {
    _startPosition = seconds;
  }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip != _clip) StopMainVoice();
  _clip = std::move(clip);
}

Voice* AudioSource::MainVoice() const {
  for (const Playing& playing : _playing) {
    if (!playing.isOneShot && !playing.voice->IsOver()) return playing.voice.get();
  }
  return nullptr;
}

void AudioSource::StopMainVoice() {
  if (Voice* voice = MainVoice()) voice->controls.stopped = true;
}

void AudioSource::UpdateAll() {
  std::erase_if(sounding, [](const Ref<AudioSource>& source) {
    if (source) source->UpdateVoices();
    return !source || source->_playing.empty();
  });
}

void AudioSource::UpdateVoices() {
  std::erase_if(_playing, [](const Playing& playing) { return playing.voice->IsOver(); });
  Vec2 gain = _mute ? Vec2() : Clamp01(_volume) * _output.Gain() * SpatialGain();
  float cutoff = AudioLowPassFilter::CutoffOn(Object());
  for (const Playing& playing : _playing) {
    Voice::Controls& controls = playing.voice->controls;
    controls.gain = gain * playing.volume;
    controls.pitch = _pitch;
    controls.cutoffHertz = cutoff;
    controls.loop = _loop && !playing.isOneShot;
  }
}

Vec2 AudioSource::SpatialGain() const {
  // How much the far ear loses of a sound that comes from straight beside the listener.
  constexpr float FarEarLoss = 0.7f;
  Ref<AudioListener> listener = AudioListener::Current();
  if (_spatialBlend <= 0 || !listener) return Vec2(1);

  Vec3 offset = Object().Position() - listener->Object().Position();
  float distance = std::min(glm::length(offset), _maxDistance);
  float nearness = 1;
  if (distance > std::max(_minDistance, 0.f)) {
    nearness = _rolloff == AudioRolloff::Linear ? InverseLerp(_maxDistance, _minDistance, distance)
                                                : _minDistance / distance;
  }
  float right = glm::dot(Normalized(offset), listener->Object().Rotation() * Vec3(1, 0, 0));
  Vec2 ears = 1.f - FarEarLoss * glm::max(Vec2(right, -right), 0.f);
  return Lerp(Vec2(1), nearness * ears, _spatialBlend);
}

}  // namespace engine
