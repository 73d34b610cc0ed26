/*
 * Runs a playlist on one audio source. `SwitchSong` starts a track and `Watch` a routine that
 * polls the source until it stops playing, then calls `SwitchSong` again. `StopPlaying` fades out
 * before it ends both, and `StartPlay` cancels a fade and resumes watching, or starts a track if
 * none plays.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace VelmoCore::Utils::Sounds {

// Plays its tracks one after another for ever, from a random one.
class MusicPlayer : public Component {
 public:
  void StartPlay() {
    _fade.Kill();
    _musicPlayer->SetVolume(_volume);
    if (!_musicPlayer->IsPlaying()) return SwitchSong();
    Watch();
  }

  void SwitchSong() {
    if (_musicClips.empty()) return;
    // The index is advanced after use and wrapped here: with three tracks, playing index 2 leaves
    // 3, which becomes 0 next time.
    _currentClipIndex %= std::ssize(_musicClips);
    _musicPlayer->SetClip(_musicClips[_currentClipIndex++]);
    _musicPlayer->Play();
    Watch();
  }

  void StopPlaying() {
    _fade.Kill();
    // The routine still runs during the fade, so a track that ends meanwhile is followed by the
    // next.
    _fade = Tweens::To(_musicPlayer, &AudioSource::Volume, &AudioSource::SetVolume, 0.f,
                       _fadeOutDuration);
    _fade.OnComplete(this, [this] {
      // Left running, the routine would take the silence for a track's end and start another.
      _trackPlayRoutine.Stop();
      _musicPlayer->Stop();
    });
  }

 private:
  void OnCreate() override {
    if (_musicClips.empty()) {
      Log::Error("Add sound tracks please!!!");
      return SetEnabled(false);
    }
    _currentClipIndex = Random::Range(0, static_cast<int>(_musicClips.size()));
    _musicPlayer->SetPlayOnEnable(false);
    _musicPlayer->SetLoop(false);
    _musicPlayer->SetVolume(_volume);
  }

  void OnFirstFrame() override { CallAfter(_delayBeforeStartPlaying, &MusicPlayer::SwitchSong); }

  void Watch() {
    // Keeps a single watcher; two would each switch songs when a track ends.
    _trackPlayRoutine.Stop();
    _trackPlayRoutine = StartRoutine(TrackPlayRoutine());
  }

  // It waits before it looks, so that a list of tracks that do not play cannot spin.
  Task<> TrackPlayRoutine() {
    do {
      co_await Seconds(_waitStepDuration);
    } while (_musicPlayer->IsPlaying());
    SwitchSong();
  }

  std::vector<std::shared_ptr<AudioClip>> _musicClips;
  Ref<AudioSource> _musicPlayer;
  float _volume = 1, _waitStepDuration = 0.01f, _fadeOutDuration = 1.5f,
        _delayBeforeStartPlaying = 0;
  Task<> _trackPlayRoutine;
  Tween _fade;
  int _currentClipIndex = 0;

  ENGINE_COMPONENT(MusicPlayer, Component,
                   Fields(_musicClips, _musicPlayer, (_volume, AtLeast(0)),
                          (_waitStepDuration, AtLeast(0)), (_fadeOutDuration, AtLeast(0)),
                          (_delayBeforeStartPlaying, AtLeast(0))),
                   Operations(StartPlay, SwitchSong, StopPlaying));
};

}  // namespace VelmoCore::Utils::Sounds
