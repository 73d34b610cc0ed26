/*
 * Plays lists of tracks by polling: starting a track also starts a watcher routine, which sees the
 * source fall silent and calls SwitchSong, which starts the next track and a new watcher. The
 * player in Audio adds a counter for the next track and volume fades for clips laid over the list.
 * ExternalMusic and CosmicMusicController reach it through Instance, and MusicPlayerByIslandType
 * fills its list from a container that arrives later. Whatever stops the source for good must stop
 * the watcher too, or the silence counts as a finished track.
 */
#include "games/vehicles/sounds/MusicPlayer.h"

#include "core/signals/Signals.h"
#include "games/vehicles/Seams.h"
#include "games/vehicles/sounds/AudioSourceExtension.h"
#include "shell/services/sound/AudioPooling.h"

namespace Vehicles {

void MusicPlayer::OnCreate() {
  instance = this;
  if (!musicPlayer) musicPlayer = GetComponent<AudioSource>();
}

void MusicPlayer::OnFirstFrame() {
  if (musicSongs.empty() || !musicPlayer) return;
  musicPlayer->Stop();
  PlayTrack(Random::Range(0, static_cast<int>(musicSongs.size())));
}

void MusicPlayer::PlayTrack(int index) {
  _currentSongs = index;
  // With looping on, the clip would never end and the watcher would never move on.
  musicPlayer->SetLoop(false);
  musicPlayer->SetClip(musicSongs[index]);
  musicPlayer->Play();
  _currentIE.Stop();
  _currentIE = StartRoutine(WaitForTrackToEnd());
}

Task<> MusicPlayer::WaitForTrackToEnd() {
  while (true) {
    co_await Seconds(WatchSeconds);
    if (!musicPlayer) co_return;
    if (!musicPlayer->IsPlaying()) co_return SwitchSong();
    // Looked at only after the silence test, so a track that has already ended still leads to the
    // next one, and SwitchSong lowers the flag again.
    if (nextSong) co_return;
  }
}

void MusicPlayer::SwitchSong() {
  nextSong = false;
  if (musicSongs.empty() || !musicPlayer) return;
  musicPlayer->Stop();
  // The remainder wraps the walk round: with three songs, index 2 is followed by (2 + 1) % 3 = 0.
  PlayTrack((_currentSongs + 1) % static_cast<int>(musicSongs.size()));
}

void MusicPlayer::MusicFadeOut() {
  if (!musicPlayer) return;
  _fade.Kill();
  _fade =
      Tweens::To(musicPlayer, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, FadeOutSeconds)
          .OnComplete(this, [this] {
            // Without this the watcher would answer the stopped source with the next track.
            _currentIE.Stop();
            if (musicPlayer) musicPlayer->Stop();
          });
}

}  // namespace Vehicles

namespace Vehicles::Audio {

namespace Extension = AudioSourceExtension;

Ref<MusicPlayer> MusicPlayer::Instance() {
  if (!_instance) _instance = FindComponent<MusicPlayer>();
  if (!_instance) {
    Ref<SceneObject> object = SceneObject::Create("MusicPlayer");
    // Added before the player, whose OnCreate looks for a source on its own object.
    object->AddComponent<AudioSource>();
    _instance = object->AddComponent<MusicPlayer>();
  }
  return _instance;
}

void MusicPlayer::OnCreate() {
  musicPlayer = GetComponent<AudioSource>();
  _minVolume = 0;
  _maxVolume = 1;
  // Comes last, so that a derived class finds the source and the volume range already set.
  OnAwaken();
}

void MusicPlayer::OnEnable() {
  Signals::Get<SoundSignals::FadeAllSoundsSignal>().AddListener(this, &MusicPlayer::FadeMusic);
}

void MusicPlayer::OnDisable() {
  Signals::Get<SoundSignals::FadeAllSoundsSignal>().RemoveListenersOf(this);
}

void MusicPlayer::OnDestroy() {
  // The clips go back to the packs once nothing plays them.
  musicSongs.clear();
}

// Takes any number and keeps the counter a valid index: with three songs, 3 or -1 becomes 0. An
// empty list gives 0 as well, so callers check for that before they index.
void MusicPlayer::SetCounter(int counter) {
  _counter = counter >= 0 && counter < std::ssize(musicSongs) ? counter : 0;
}

void MusicPlayer::Init() {
  if (musicSongs.empty() || !musicPlayer) {
    Log::Info("Music Player: {} hasn't music to play", Object().Name());
    return;
  }
  int first = Random::Range(0, static_cast<int>(musicSongs.size()));
  // The counter names the track to play next, not the one playing. With three songs and a first
  // pick of 2, it is given 3 and stores 0.
  SetCounter(first + 1);
  Extension::ChangeSoundSharply(musicPlayer, musicSongs[first], false);
  RestartWatcher();
}

void MusicPlayer::RestartWatcher() {
  // The old watcher goes first, so that two of them never switch songs for the same silence.
  _waitForTrackToEndRoutine.Stop();
  _waitForTrackToEndRoutine = StartRoutine(WaitForTrackToEnd());
}

// It waits before it looks, so that tracks that cannot play do not spin.
Task<> MusicPlayer::WaitForTrackToEnd() {
  do {
    co_await Seconds(WatchSeconds);
  } while (musicPlayer && musicPlayer->IsPlaying());
  if (musicPlayer) SwitchSong();
}

void MusicPlayer::SwitchSong() {
  if (musicSongs.empty()) return;
  // Checks the counter again, because a derived class can replace the list after it was set: a 4
  // kept from a longer list becomes 0 for one of three.
  SetCounter(_counter);
  Extension::ChangeSoundSharply(musicPlayer, musicSongs[_counter], false);
  SetCounter(_counter + 1);
  RestartWatcher();
}

void MusicPlayer::FadeMusic(bool mute, float) {
  Extension::ChangeVolume(musicPlayer, mute ? _minVolume : _maxVolume, FadeSeconds);
}

void MusicPlayer::MuteMusic() { Extension::ChangeVolume(musicPlayer, _minVolume, FadeSeconds); }

void MusicPlayer::ResumeOriginalMusic() {
  Extension::ChangeVolume(musicPlayer, _maxVolume, FadeSeconds);
}

void MusicPlayer::MusicFadeOut() {
  // The watcher stops when the fade is done; left running, it would bring in the next track after
  // the music was meant to end.
  Extension::StopSoundSmoothly(musicPlayer, _volumeFadeDuration,
                               {this, [this] { _waitForTrackToEndRoutine.Stop(); }});
}

void MusicPlayer::SwitchToExternalMusic(std::shared_ptr<AudioClip> externalMusic,
                                        float volumeFadeDuration) {
  SwitchMusic(std::move(externalMusic), true, volumeFadeDuration);
}

void MusicPlayer::SwitchToOriginalMusic(float volumeFadeDuration) {
  if (musicSongs.empty()) return;
  // Picks at random and leaves the counter alone, so when this track ends the walk goes on from
  // where it stood. It is asked not to loop, unlike the external piece, so that the end can come.
  SwitchMusic(musicSongs[Random::Range(0, static_cast<int>(musicSongs.size()))], false,
              volumeFadeDuration);
}

void MusicPlayer::SwitchMusic(std::shared_ptr<AudioClip> audioClip, bool loop,
                              float volumeFadeDuration) {
  if (_isChangingPlayer) return InterruptChangingMusic();
  // Raised before the change starts, so that a completion callback that ran within the call would
  // still leave the flag lowered.
  _isChangingPlayer = true;
  _switcherTweener =
      Extension::ChangeSoundSmoothly(musicPlayer, std::move(audioClip), loop, volumeFadeDuration,
                                     {this, [this] { _isChangingPlayer = false; }});
}

void MusicPlayer::InterruptChangingMusic() {
  _switcherTweener.Kill();
  Extension::ChangeVolume(musicPlayer, _maxVolume, InterruptSeconds);
  // Lowered by hand, as the killed tween's completion is not relied on. The volume is brought back
  // up first, because the fade may have been cut anywhere on its way.
  _isChangingPlayer = false;
}

void MusicPlayerByIslandType::OnAwaken() {
  if (_musicData.empty()) return;
  ILoadedIsland* loaded = Seam<ILoadedIsland>::Get();
  if (!loaded) return;
  IslandType island = loaded->LoadedIslandType();
  // The first entry for the island wins if there are several; with none, the list stays as it is.
  auto entry = std::ranges::find(_musicData, island, &MusicData::_islandType);
  if (entry == _musicData.end()) return;
  _musicOperationHandle.Release();
  _musicOperationHandle = engine::Delivery::Instantiate(entry->_musicContainer);
  _musicOperationHandle.OnCompleted({this, &MusicPlayerByIslandType::OnContainer});
}

void MusicPlayerByIslandType::OnContainer(const engine::Delivery::InstanceHandle& handle) {
  Ref<SceneObject> container = handle.Result();
  if (auto data = container ? container->GetComponent<LocationMusicData>() : nullptr) {
    musicSongs = data->MusicClips();
  }
  // The first frame calls Init too, perhaps before the container has come and with nothing to
  // play. This call starts the music from the tracks just received.
  Init();
}

void MusicPlayerByIslandType::OnDestroy() {
  // The base lets go of the clips before the container that they came from is released.
  MusicPlayer::OnDestroy();
  _musicOperationHandle.Release();
}

void ExternalMusic::PlayMusic(int index) {
  if (index >= 0 && index < std::ssize(_clips)) PlayExternalMusic(_clips[index]);
}

void ExternalMusic::PlayExternalMusic(std::shared_ptr<AudioClip> audioClip) {
  MusicPlayer::Instance()->SwitchToExternalMusic(std::move(audioClip), InSeconds);
}

void ExternalMusic::PlayRandomMusic() {
  if (!_clips.empty()) PlayExternalMusic(_clips[Random::Range(0, static_cast<int>(_clips.size()))]);
}

void ExternalMusic::ContinueMusic() { MusicPlayer::Instance()->SwitchToOriginalMusic(BackSeconds); }

void ExternalMusic::MuteMusic() { MusicPlayer::Instance()->MuteMusic(); }

void CosmicMusicController::OnFirstFrame() {
  if (_plane) return;
  if (IFlownVehicle* flown = Seam<IFlownVehicle>::Get()) _plane = flown->FlownVehicle();
}

void CosmicMusicController::OnFrame() {
  if (!_plane) return;
  // Only a crossing acts, since _isPlaying remembers the side. With a height of 60, a plane going
  // from 59 to 60 switches to the space clip once, and further frames up there do nothing until it
  // drops below 60.
  bool high = _plane->Position().y >= _cosmosHeight;
  if (high && !_isPlaying) {
    _isPlaying = true;
    MusicPlayer::Instance()->SwitchToExternalMusic(CurrentAudioClip(), SwitchSeconds);
  } else if (!high && _isPlaying) {
    _isPlaying = false;
    MusicPlayer::Instance()->SwitchToOriginalMusic(SwitchSeconds);
    // Chosen on the way down, after the switch, so that the next climb finds it ready in
    // CurrentAudioClip.
    ChooseNextClip();
  }
}

std::shared_ptr<AudioClip> CosmicMusicController::CurrentAudioClip() {
  if (!_currentAudioClip && !_clips.empty()) {
    _currentAudioClip = _clips[Random::Range(0, static_cast<int>(_clips.size()))];
  }
  return _currentAudioClip;
}

void CosmicMusicController::ChooseNextClip() {
  std::vector<std::shared_ptr<AudioClip>> others;
  for (const auto& clip : _clips) {
    // Compares clips, not indices, so copies of the current one drop out too: from A, B, A with A
    // current, only B is left.
    if (clip != _currentAudioClip) others.push_back(clip);
  }
  if (!others.empty())
    _currentAudioClip = others[Random::Range(0, static_cast<int>(others.size()))];
}

}  // namespace Vehicles::Audio
