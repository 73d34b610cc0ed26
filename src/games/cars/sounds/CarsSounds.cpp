/*
 * Answers contacts, taps and particle counts with sound, through the scene's shared player, a
 * source on the object, or the object's `Vehicles::Sound`. The clip pickers give null when there
 * is nothing to play, and their callers then stay silent. Contact handlers sift what touched them
 * by tag or name, and the ones that run again and again keep a flag or a time so that a sound is
 * not restarted on each call.
 */
#include "games/cars/sounds/CarsSounds.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/car/GetOnRoad.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/vehicles/sounds/Sound.h"

namespace Cars {

namespace {

bool IsCar(const SceneObject& object) { return object.Tag() == ConstantsCars::Car; }

Ref<Fenra::Common::SoundsPlayer> Shared() { return Fenra::Common::SoundsPlayer::Instance; }

std::shared_ptr<AudioClip> At(const std::vector<std::shared_ptr<AudioClip>>& list, int i) {
  // A negative index or one past the end gives null, so operations may pass in a number unchecked.
  return i >= 0 && i < std::ssize(list) ? list[i] : nullptr;
}

std::shared_ptr<AudioClip> AnyOf(const std::vector<std::shared_ptr<AudioClip>>& list) {
  // The upper bound is left out of the draw: three clips give 0, 1 or 2.
  return list.empty() ? nullptr : list[Random::Range(0, static_cast<int>(list.size()))];
}

Ref<AudioSource> AddSource(SceneObject& object, const std::shared_ptr<AudioClip>& clip,
                           float volume) {
  Ref<AudioSource> source = object.AddComponent<AudioSource>();
  // Switched off so that adding the source makes no sound by itself.
  source->SetPlayOnEnable(false);
  source->SetLoop(false);
  source->SetClip(clip);
  source->SetVolume(volume);
  return source;
}

}  // namespace

void SoundsPlayer::DefaultTapSound() {
  if (_tapSound) PlaySoundOneShot(_tapSound);
}

void SoundWithVolume::PlaySoundClip(int i) {
  if (auto sound = At(clips, i); sound && Shared()) Shared()->PlaySoundOneShot(sound, volume);
}

void SoundWithVolume::PlayRandomSoundClip() {
  if (auto sound = AnyOf(clips); sound && Shared()) Shared()->PlaySoundOneShot(sound);
}

void HeroJoySound::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object())) return;
  // The z of a rotation about that axis is the sine of half the angle: 0.2 is the sine of about
  // 11.5 degrees, hence a tilt of about 23. The absolute value lets a tilt to either side count.
  if (std::abs(other.Object().Rotation().z) < Tilt) return;
  if (auto sound = Object().GetComponent<Vehicles::Sound>()) {
    sound->PlaySoundClip(Random::Range(0, 2));
  }
}

void SoundOnCollider::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object())) return;
  if (auto sound = Object().GetComponent<Vehicles::Sound>()) sound->PlaySound();
}

void SoundOnTrigger::OnTriggerEnter(Collider& other) {
  if (IsCar(other.Object()) && _source) _source->Play();
}

void SoundOnCollision::OnCollisionEnter(const Collision& collision) {
  if (!_source || !collision.other) return;
  const SceneObject& other = collision.other->Object();
  // A part of the car that is no object of its own, as the digger's drill, bumps as the car.
  const Ref<Body> body = collision.other->GetBody();
  const bool ofCar = IsCar(other) || (body && IsCar(body->Object()));
  // A wheel needs no car tag; "Wheel" anywhere in its name is enough.
  if (!ofCar && other.Name().find("Wheel") == std::string::npos) return;
  // Set before `Play` so that this bump already has it. With both limits at their default of 1 the
  // pitch does not vary.
  _source->SetPitch(Random::Range(pitchLow, pitchTop));
  _source->Play();
}

void SoundLoopInTrigger::OnFirstFrame() {
  if (!_source) return;
  // Off until something enters, so a source set to play with the scene falls silent here.
  _source->SetEnabled(false);
  _source->SetLoop(false);
}

// Only starts the loop; the volume begins to rise in `OnTriggerStay`, which checks the tag.
void SoundLoopInTrigger::OnTriggerEnter(Collider&) {
  if (!_source) return;
  _source->SetLoop(true);
  _source->SetEnabled(true);
  if (!_source->IsPlaying()) _source->Play();
}

void SoundLoopInTrigger::OnTriggerStay(Collider& other) {
  // Stay is reported again and again while the car is inside. `_rising` lets the first report
  // start the swell; without it each one would kill the tween and begin anew.
  if (!_source || _rising || other.Object().Tag() != targetObjectTag) return;
  _rising = true;
  _volumeTween.Kill();
  _volumeTween = Tweens::To(_source, &AudioSource::Volume, &AudioSource::SetVolume, _maxVolume,
                            transitionDuration)
                     .Ease(Ease::InOutSine);
}

void SoundLoopInTrigger::OnTriggerExit(Collider&) {
  if (!_source) return;
  // Stops a swell still under way, so the fade starts from the volume reached and the two do not
  // pull against each other.
  _volumeTween.Kill();
  _volumeTween = Tweens::To(_source, &AudioSource::Volume, &AudioSource::SetVolume, _minVolume,
                            transitionDuration)
                     .Ease(Ease::InOutSine)
                     .OnComplete(this, &SoundLoopInTrigger::FadedOut);
}

void SoundLoopInTrigger::FadedOut() {
  _rising = false;
  if (_source) _source->SetEnabled(false);
}

void SoundOnRoad::OnEnable() { ScenesManager::OnLoadingDone.Add(this, &SoundOnRoad::SceneChanged); }

void SoundOnRoad::OnDisable() {
  ScenesManager::OnLoadingDone.Remove(this, &SoundOnRoad::SceneChanged);
}

void SoundOnRoad::SceneChanged() {
  // The whole name must match, unlike `IsTrack`, which takes longer names as well.
  bool town = ScenesManager::CurrentSceneName() == ConstantsCars::CityScene;
  if (!town) {
    if (_source) _source->DestroyComponent();
    _source = {};
    return;
  }
  // Called on the first frame and again for each finished load, which may be told twice; this
  // keeps a second source from being added.
  if (_source) return;
  _source = Object().AddComponent<AudioSource>();
  _source->SetLoop(true);
  _source->SetClip(_clip);
  // Plays silently from the start; from here on `OnLateFrame` moves nothing but the volume.
  _source->SetVolume(0);
  _source->Play();
}

void SoundOnRoad::OnLateFrame() {
  if (!_source) return;
  float step = Time::Delta();
  Ref<CarWheel> car = CarWheel::instance;
  auto road = Object().GetComponent<GetOnRoad>();
  bool humming =
      car && car->rb2d && std::abs(car->rb2d->Velocity().x) >= HumSpeed && road && road->onRoad;
  // The volume moves by the seconds the frame took, so full swell or silence takes one second at
  // any frame rate: a frame of 0.02 s changes it by 0.02. The clamp holds it between 0 and 1.
  _source->SetVolume(std::clamp(_source->Volume() + (humming ? step : -step), 0.f, 1.f));
}

void BridgeSounds::OnCreate() {
  // Two sources, because birds and columns each have a volume of their own.
  _birdsSource = AddSource(Object(), birds, birdsVol);
  _columnSource = AddSource(Object(), columnPass, columnsVol);
}

void BridgeSounds::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object())) return;
  _birdsSource->Play();
  // Looked up at the first entry and kept; until it is found, `OnTriggerStay` does nothing.
  if (!_carBody) _carBody = other.Object().GetComponent<engine::Body>();
}

void BridgeSounds::OnTriggerStay(Collider& other) {
  if (!IsCar(other.Object()) || !_carBody) return;
  double now = Time::Now();
  // Time sets the beat, not the place of the columns: with a delay of 0.25, after a thump at 10.0
  // s a report at 10.2 is passed over and one at 10.3 thumps. The far past start value of
  // `_lastColumn` lets the first one through.
  if (std::abs(_carBody->Velocity().x) < minCarSpeed || now - _lastColumn <= delay) return;
  _lastColumn = now;
  _columnSource->PlayOneShot(columnPass);
}

void ParticlesPlaySoundOnDie::OnCreate() {
  _particles = Object().GetComponent<engine::ParticleSystem>();
}

void ParticlesPlaySoundOnDie::OnFrame() {
  if (!_particles) return;
  int count = _particles->ParticleCount();
  // The first frame only takes the count. Compared with the starting value of 1, a system with no
  // particles yet would pop at once.
  if (!_counted) {
    _counted = true;
    _count = count;
    return;
  }
  // Compares totals: a fall from 5 to 3 makes one pop, and a frame with as many births as deaths
  // makes none.
  if (count < _count && clip && Shared()) Shared()->PlaySoundOneShot(clip);
  _count = count;
}

void OwlTreeSound::PlaySound() {
  // The draw is 0 or 1, so about half of the taps do nothing even when the source is free.
  if (!clip || !_source || Random::Range(0, 2) != 0 || _source->IsPlaying()) return;
  _source->PlayOneShot(clip);
}

void OwlTreeSound::PlayRandomSoundClip() {
  auto sound = AnyOf(clips);
  if (!sound || !_source || _source->IsPlaying()) return;
  _source->PlayOneShotAtVolume(sound, volume);
}

void PenguinSounds::OnCreate() {
  _source = Object().AddComponent<AudioSource>();
  _source->SetPlayOnEnable(false);
  _source->SetMaxDistance(MaxDistance);
  _source->SetEnabled(false);
}

void PenguinSounds::EnableSound() {
  if (_soundEnabled) return;
  _soundEnabled = true;
  _source->SetEnabled(true);
}

void PenguinSounds::PlaySoundClip(int i) {
  auto sound = At(clips, i);
  // The source is tested as well as the flag, since it can be switched off after `EnableSound` has
  // run.
  if (!_soundEnabled || !_source->IsEnabled() || !sound) return;
  _source->PlayOneShot(sound);
}

void VolumeDown::ChangeVolume() {
  if (_source) _source->SetVolume(0.4f);
}

void VolumeDown::ResetVolume() {
  if (_source) _source->SetVolume(1);
}

void BtnSound::PlayClick() {
  if (clickSound && Shared()) Shared()->PlaySoundOneShot(clickSound);
}

void ParticlesSound::OnCreate() {
  _particles = Object().GetComponent<engine::ParticleSystem>();
  if (!_particles) {
    Log::Error("NO PARTICLE SYSTEM ON GAME OBJECT!");
    return;
  }
  _wasLooping = _particles->loop;
  // With its loop off the system stops at the end of a round, which is how `OnFrame` notices the
  // end and starts the next.
  _particles->loop = false;
  _source = AddSource(Object(), nullptr, volume);
  curParticlesCountForSound = particlesNeedForPlaySound;
}

void ParticlesSound::PlayAny() {
  if (auto clip = AnyOf(audioClip)) _source->PlayOneShot(clip);
}

void ParticlesSound::OnFrame() {
  if (!_particles || !_source) return;
  // A looping system has its rounds played one at a time, the sound of each anew.
  bool roundEnded = _wasLooping && !_particles->IsPlaying();
  // With no count to reach, the playback time decides, and the sound comes once a round.
  if (particlesNeedForPlaySound < 1) {
    if (!_played && _particles->PlaybackTime() >= startSoundTime) {
      PlayAny();
      _played = true;
    }
    if (roundEnded) {
      _particles->Play();
      _played = false;
    }
    return;
  }
  int count = _particles->ParticleCount();
  // With 10 needed and a step of 5, particles growing one by one sound at 10, then at 11, which
  // moves the mark to 15, then at 16 and 21. A step of 0 leaves one sound a round.
  if (_played && count > curParticlesCountForSound && particlesCountForNextStep > 0) {
    curParticlesCountForSound += particlesCountForNextStep;
    _played = false;
  }
  if (count >= particlesNeedForPlaySound && !_played) {
    PlayAny();
    _played = true;
  }
  if (roundEnded) {
    _particles->Play();
    _played = false;
    // A new round starts from the first mark again, not from where the last one had climbed.
    curParticlesCountForSound = particlesNeedForPlaySound;
  }
}

void SoundRandom::PlayRandomClip(int row) {
  // A missing table or a row outside it plays nothing, and so does a row without clips further
  // down.
  if (!_soundSO || row < 0 || row >= std::ssize(_soundSO->soundData)) return;
  const auto& clips = _soundSO->soundData[row].Clips();
  auto clip = row < 2 ? At(clips, 0) : AnyOf(clips);
  if (clip && Shared()) Shared()->PlaySoundOneShot(clip);
}

}  // namespace Cars
