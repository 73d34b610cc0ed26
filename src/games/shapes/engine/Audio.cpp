/*
 * Plays clips through reusable player objects, each driving one audio source. A manager takes a
 * player from its pool or makes one, gives it the clip, listens to its events and starts it. The
 * start event puts the player in the manager's list of sounding ones; the stop event, raised by
 * Stop or when the clip runs out, takes it off and returns it to the pool. A player pointer handed
 * to a caller therefore serves that sound only until it stops. The controller sits on top and
 * looks up a volume scale for each clip.
 */
#include "games/shapes/engine/Audio.h"

#include <algorithm>

#include "kit/gamebase/IoC.h"

namespace Shapes {

// --- AudioPlayer ---

void AudioPlayer::OnCreate() {
  // The player's object always carries a source; it comes with the component.
  Object().GetOrAddComponent<AudioSource>();
  ResettableComponent::OnCreate();
}

void AudioPlayer::OnDestroy() {
  // Raised first, while the player is still whole, so that the manager can take it off its lists.
  DestroyEvent(*this);
  ResettableComponent::OnDestroy();
}

// A player from the pool passes through here again, so whatever pause, fade or volume its last
// sound left must be reset.
void AudioPlayer::OnExpose() {
  ResettableComponent::OnExpose();
  mIsActive = mIsPaused = mIsAppPause = false;
  mState = State::Normal;
  mFadeTime = mFadeDuration = 0;
  mVolume = mFadeVolumeScale = 1;
  mAudio = GetComponent<AudioSource>();
  // Allocate activates the object before any Play call, and the source must not start by itself
  // then.
  if (mAudio) mAudio->SetPlayOnEnable(false);
  Object().SetPosition(Vec3(0));
}

// Without a source the player's controls return false until it is exposed again. The listeners go
// too, since Construct adds them anew for the next sound.
void AudioPlayer::OnDispose() {
  if (mAudio) {
    mAudio->SetClip(nullptr);
    mAudio = nullptr;
  }
  StartEvent.RemoveAll();
  StopEvent.RemoveAll();
  DestroyEvent.RemoveAll();
  mSourceObject = nullptr;
  ResettableComponent::OnDispose();
}

bool AudioPlayer::Set(std::shared_ptr<AudioClip> clip) {
  if (!mAudio || mAudio->IsPlaying()) return false;
  mAudio->SetClip(std::move(clip));
  return true;
}

// The common last step of Play, PlayDelayed and FadeIn. They set the fade state first, because the
// volume applied here already includes the fade scale.
bool AudioPlayer::Start(bool loop, float volume, const Ref<SceneObject>& source, bool followSource,
                        float delay) {
  if (!mAudio || mIsActive) return false;
  mVolume = volume;
  UpdateVolume();
  mAudio->SetLoop(loop);
  if (source) {
    Object().SetPosition(source->Position());
    if (followSource) mSourceObject = source;
  } else {
    Object().SetLocalPosition(Vec3(0));
  }
  if (delay > 0) {
    mAudio->PlayDelayed(delay);
  } else {
    mAudio->Play();
  }
  // A sound begun while the manager is paused is held at once and goes on with the manager's
  // Continue.
  if (mManager && mManager->IsPause()) Pause();
  // A sound held at once counts as active, so another start on this player is refused.
  mIsActive = mAudio->IsPlaying() || mIsPaused;
  StartEvent(*this);
  return true;
}

bool AudioPlayer::Play(bool loop, float volume, Ref<SceneObject> source, bool followSource) {
  if (!mAudio || mIsActive) return false;
  mState = State::Normal;
  mFadeVolumeScale = 1;
  return Start(loop, volume, source, followSource, 0);
}

bool AudioPlayer::PlayDelayed(float delay, bool loop, float volume, Ref<SceneObject> source,
                              bool followSource) {
  if (!mAudio || mIsActive) return false;
  mState = State::Normal;
  mFadeVolumeScale = 1;
  return Start(false, volume, source, followSource, delay);
}

bool AudioPlayer::FadeIn(float duration, bool loop, float volume, Ref<SceneObject> source,
                         bool followSource) {
  if (!mAudio || mIsActive) return false;
  mState = State::FadeIn;
  mFadeTime = 0;
  mFadeDuration = duration;
  // Starts silent; OnFrame raises the scale to 1 over the duration.
  mFadeVolumeScale = 0;
  return Start(loop, volume, source, followSource, 0);
}

void AudioPlayer::Report(const char* what) const {
  Log::Info("{} Player '{}[{}]' isPlaying={}", what, Object().Name(), Object().SiblingIndex(),
            IsPlaying());
}

// Only begins the fade. The sound goes on until OnFrame brings the scale down to 0 and calls Stop.
bool AudioPlayer::FadeOut(float duration) {
  Report("FadeOut");
  if (!mAudio) return false;
  mFadeTime = 0;
  mFadeDuration = duration;
  mState = State::FadeOut;
  mFadeVolumeScale = 1;
  UpdateVolume();
  return true;
}

bool AudioPlayer::Stop() {
  Report("Stop");
  if (!mAudio) return false;
  if (mAudio->IsPlaying()) mAudio->Stop();
  mIsActive = false;
  // Comes last, because the manager's handler disposes of this player and puts it back in the
  // pool.
  StopEvent(*this);
  return true;
}

bool AudioPlayer::Pause() {
  if (!mAudio || mIsPaused) return false;
  mAudio->Pause();
  mIsPaused = true;
  return true;
}

bool AudioPlayer::Continue() {
  if (!mAudio || !mIsPaused) return false;
  mAudio->Resume();
  mIsPaused = false;
  return true;
}

void AudioPlayer::SetVolume(float volume) {
  volume = Clamp01(volume);
  if (volume == mVolume) return;
  mVolume = volume;
  UpdateVolume();
}

void AudioPlayer::UpdateVolume() {
  // Three factors multiply: a volume of 0.8, halfway through a fade, under a manager at 0.5 gives
  // 0.2.
  if (mAudio) mAudio->SetVolume(mVolume * mFadeVolumeScale * (mManager ? mManager->Volume() : 1));
}

float AudioPlayer::Duration() const {
  auto clip = Clip();
  return clip ? static_cast<float>(clip->Seconds()) : 0;
}

std::shared_ptr<AudioClip> AudioPlayer::Clip() const { return mAudio ? mAudio->Clip() : nullptr; }

void AudioPlayer::OnFrame() {
  if (!mAudio) return;
  bool playing = mAudio->IsPlaying();
  // A paused source is silent too, so the pause flags keep it from being taken for one that has
  // ended.
  if (!playing && mIsActive && !mIsPaused && !mIsAppPause) {
    // It has ended by itself; the manager takes it back.
    mIsActive = false;
    StopEvent(*this);
    return;
  }
  if (playing && !mIsActive) mIsActive = true;
  if (!mIsActive || mIsPaused) return;
  if (mSourceObject) Object().SetPosition(mSourceObject->Position());
  if (mState == State::Normal) return;
  mFadeTime += Time::Delta();
  // A duration of 0 or less completes the fade on its first frame.
  float progress = mFadeDuration > 0 ? mFadeTime / mFadeDuration : 1;
  if (mState == State::FadeIn) {
    mFadeVolumeScale = std::min(progress, 1.f);
    if (progress >= 1) mState = State::Normal;
  } else {
    // Two seconds into a fade-out of 8, progress is 0.25 and the scale 0.75.
    mFadeVolumeScale = std::max(1 - progress, 0.f);
    if (mFadeVolumeScale <= 0) {
      mState = State::Normal;
      UpdateVolume();
      Stop();
      // Stop may already have handed the player back and cleared its source, so nothing more is
      // done with it.
      return;
    }
  }
  UpdateVolume();
}

// --- AudioManager ---

AudioPlayer* AudioManager::Allocate() {
  Ref<AudioPlayer> player;
  // Disposed players have no listeners left, so one destroyed in the pool goes unreported. Its
  // reference reads as empty here and is passed over.
  while (!player && !mPool.empty()) {
    player = mPool.back();
    mPool.pop_back();
  }
  if (player) {
    player->Expose();
  } else {
    Ref<SceneObject> object;
    if (_Etalon) {
      object = Instantiate(Ref<SceneObject>(&_Etalon->Object()), Ref<SceneObject>(&Object()));
      player = object->GetComponent<AudioPlayer>();
    } else {
      object = SceneObject::Create("sound", &Object());
      player = object->AddComponent<AudioPlayer>();
    }
  }
  player->Initialize(this);
  player->Object().SetActive(true);
  return player.Get();
}

// Needs a clip, as its name is read below; the callers check that. The listeners are added before
// the start, or the start event would not put the player in `mPlayers`.
AudioPlayer* AudioManager::Construct(const std::shared_ptr<AudioClip>& clip) {
  AudioPlayer* player = Allocate();
  player->Set(clip);
  player->StartEvent.Add(this, &AudioManager::OnPlayerStart);
  player->StopEvent.Add(this, &AudioManager::OnPlayerStop);
  player->DestroyEvent.Add(this, &AudioManager::OnPlayerDestroy);
  player->Object().SetName(clip->Name());
  return player;
}

AudioPlayer* AudioManager::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume,
                                Ref<SceneObject> source, bool followSource) {
  if (!clip) return nullptr;
  AudioPlayer* player = Construct(clip);
  if (!player->Play(loop, volume, source, followSource)) {
    // A refused start raises no event, so the player is in no list yet and goes straight back to
    // the pool.
    Free(*player);
    return nullptr;
  }
  return player;
}

AudioPlayer* AudioManager::PlayDelayed(const std::shared_ptr<AudioClip>& clip, float delay,
                                       bool loop, float volume, Ref<SceneObject> source,
                                       bool followSource) {
  if (!clip) return nullptr;
  AudioPlayer* player = Construct(clip);
  if (!player->PlayDelayed(delay, false, volume, source, followSource)) {
    Free(*player);
    return nullptr;
  }
  return player;
}

AudioPlayer* AudioManager::FadeIn(const std::shared_ptr<AudioClip>& clip, float duration, bool loop,
                                  float volume, Ref<SceneObject> source, bool followSource) {
  if (!clip) return nullptr;
  AudioPlayer* player = Construct(clip);
  if (!player->FadeIn(duration, loop, volume, source, followSource)) {
    Free(*player);
    return nullptr;
  }
  return player;
}

AudioPlayer* AudioManager::PlaySingle(const std::shared_ptr<AudioClip>& clip, bool loop,
                                      float volume, Ref<SceneObject> source, bool followSource) {
  // The clip's address marks it as sounding, and a second call gets null until OnPlayerStop erases
  // the mark.
  if (!clip || mSingleSounds.contains(clip.get())) return nullptr;
  AudioPlayer* player = Play(clip, false, volume, source, followSource);
  // Marked only after a successful start; otherwise a refused one would block the clip with no
  // stop event to clear it.
  if (player) mSingleSounds[clip.get()] = true;
  return player;
}

bool AudioManager::Free(AudioPlayer& player) {
  // Keeps another manager's player out of this pool.
  if (player.Manager() != this) {
    Log::Warning("Invalid Player Manager '{}'", player.Object().Name());
    return false;
  }
  player.Dispose();
  player.Object().SetActive(false);
  mPool.push_back(&player);
  return true;
}

void AudioManager::OnPlayerStart(AudioPlayer& player) { mPlayers.push_back(&player); }

void AudioManager::OnPlayerStop(AudioPlayer& player) {
  player.StartEvent.Remove(this, &AudioManager::OnPlayerStart);
  player.StopEvent.Remove(this, &AudioManager::OnPlayerStop);
  mPlayers.remove(Ref<AudioPlayer>(&player));
  // Has to come before Free, which disposes of the player and takes the clip from its source.
  if (auto clip = player.Clip()) mSingleSounds.erase(clip.get());
  Free(player);
}

void AudioManager::OnPlayerDestroy(AudioPlayer& player) {
  mPlayers.remove(Ref<AudioPlayer>(&player));
  mPool.remove(Ref<AudioPlayer>(&player));
}

void AudioManager::Pause() {
  if (mIsPause) return;
  mIsPause = true;
  for (const Ref<AudioPlayer>& player : mPlayers) {
    if (player) player->Pause();
  }
}

void AudioManager::Continue() {
  if (!mIsPause) return;
  mIsPause = false;
  for (const Ref<AudioPlayer>& player : mPlayers) {
    if (player) player->Continue();
  }
}

void AudioManager::SetVolume(float volume) {
  volume = Clamp01(volume);
  if (volume == mVolume) return;
  mVolume = volume;
  for (const Ref<AudioPlayer>& player : mPlayers) {
    if (player) player->UpdateVolume();
  }
}

int AudioManager::IntVolume() const { return static_cast<int>(mVolume * 100.f); }

void AudioManager::SetIntVolume(int volume) { SetVolume(static_cast<float>(volume) / 100.f); }

// Destroys only the idle players in the pool; the sounding ones stay in `mPlayers`.
void AudioManager::DestroyUnused() {
  for (const Ref<AudioPlayer>& player : mPool) {
    if (player) player->Object().Destroy();
  }
  mPool.clear();
}

void AudioManager::OnFrame() {
  for (const Ref<AudioPlayer>& player : mPlayers) {
    if (player) player->UpdateVolume();
  }
}

void AudioManager::OnDestroy() {
  mPlayers.clear();
  mPool.clear();
}

// --- AudioSettings and AudioController ---

void AudioController::OnCreate() {
  _audioManager = GameBase::IoC::Resolve<AudioManager>(_audioManagerName);
  // Lookups by clip want the entries in order.
  if (_audioSettings) _audioSettings->Sort();
}

AudioPlayer* AudioController::Play(const std::shared_ptr<AudioClip>& clip, bool loop) {
  // A clip without an entry, or a controller without settings, plays at scale 1. A null clip skips
  // the lookup and comes back as null from the manager's Play.
  const AudioData* entry = _audioSettings && clip ? _audioSettings->Get(clip) : nullptr;
  return entry ? RawPlay(entry->Clip(), entry->VolumeScale(), loop) : RawPlay(clip, 1, loop);
}

AudioPlayer* AudioController::RawPlay(const std::shared_ptr<AudioClip>& clip, float volumeScale,
                                      bool loop) {
  return _audioManager ? _audioManager->Play(clip, loop, volumeScale) : nullptr;
}

}  // namespace Shapes
