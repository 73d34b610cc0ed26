/*
 * Plays the mud splash with random loudness and pitch, and keeps a list of voices so that the
 * front one takes over when `instance` goes.
 */
#include "games/cars/mud/SoundMudWater.h"

namespace Cars {

Ref<SoundMudWater> SoundMudWater::instance;
std::vector<Ref<SoundMudWater>> SoundMudWater::_voices;

void SoundMudWater::OnCreate() {
  _source = Object().AddComponent<AudioSource>();
  _voices.push_back(this);
  if (!instance) instance = this;
}

void SoundMudWater::OnDestroy() {
  std::erase_if(_voices,
                [this](const Ref<SoundMudWater>& voice) { return !voice || voice == this; });
  if (!instance || instance == this)
    instance = _voices.empty() ? Ref<SoundMudWater>{} : _voices.front();
}

void SoundMudWater::PlaySplash(const std::shared_ptr<AudioClip>& clip) {
  double now = Time::Now();
  if (now - _lastPlay < _delay) return;
  if (!_source || !clip) return;
  _source->SetClip(clip);
  _source->SetVolume(Random::Range(_minVol, _maxVol));
  _source->SetPitch(Random::Range(_minPitch, _maxPitch));
  _source->Play();
  // Stamped only once a clip has been started, so a call without source or clip doesn't use up the
  // delay.
  _lastPlay = now;
}

}  // namespace Cars
