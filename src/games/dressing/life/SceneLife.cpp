// The small pieces that give the game its frame and sound: canvases on the game's camera, a tune
// for each sub-scene, players of sound items, a finger's sparkle, click sounds and the voice's
// language.
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "games/dressing/flow/ScenesManagerDressing.h"
#include "games/dressing/life/MainCamera.h"
#include "kit/audio/AudioProviders.h"
#include "kit/audio/SoundPlayer.h"
#include "kit/utils/ScreenSpace.h"
#include "shell/services/screens/UIController.h"

namespace Dressing {

// Hands the game's camera to the canvas on the same object. It waits for the first frame because
// MainCamera sets its Instance in OnCreate, and a camera created together with this canvas might
// not have done so earlier. With either one absent nothing is set, and SetCanvasCamera can be
// called again.
class CanvasSetCamera : public Component {
 public:
  void SetCanvasCamera() {
    if (_canvas && MainCamera::Instance) _canvas->SetCamera(MainCamera::Instance->camera());
  }

 private:
  void OnCreate() override { _canvas = GetComponent<Canvas>(); }
  void OnFirstFrame() override { SetCanvasCamera(); }

  Ref<Canvas> _canvas;

  ENGINE_COMPONENT(CanvasSetCamera, Component, Operations(SetCanvasCamera));
};

// A named list of tunes.
struct Playlist {
  std::string name;
  std::vector<std::shared_ptr<AudioClip>> clips;

  ENGINE_RECORD(Playlist, Fields(name, clips));
};

// Plays the first tune of the playlist named like the sub-scene shown, and falls silent while
// the next one loads.
class DressingSceneMusicPlayer : public Component {
 public:
  void PlaySceneMusic() {
    // The playlist's name must equal the enumerator's text exactly, such as "Menu" for
    // SceneName::Menu.
    std::string name = EnumName(ScenesManagerDressing::Instance->CurrentSceneName());
    for (const Playlist& playlist : _playlists) {
      // An empty playlist is passed over rather than ending the search, so a later one of the same
      // name can still supply the tune. If none fits, the source is left as it was, which after a
      // load start means stopped.
      if (playlist.name != name || playlist.clips.empty()) continue;
      _music->SetClip(playlist.clips.front());
      _music->Play();
      return;
    }
  }
  void StopSceneMusic() { _music->Stop(); }

 private:
  void OnFirstFrame() override {
    ScenesManagerDressing::Instance->LoadSceneComplete.Add(
        this, &DressingSceneMusicPlayer::PlaySceneMusic);
    ScenesManagerDressing::Instance->LoadSceneStart.Add(this,
                                                        &DressingSceneMusicPlayer::StopSceneMusic);
  }
  void OnDestroy() override {
    // The manager may be destroyed before this player, so it is looked up again and checked.
    if (auto manager = ScenesManagerDressing::Instance) {
      manager->LoadSceneComplete.Remove(this, &DressingSceneMusicPlayer::PlaySceneMusic);
      manager->LoadSceneStart.Remove(this, &DressingSceneMusicPlayer::StopSceneMusic);
    }
  }

  Ref<AudioSource> _music;
  std::vector<Playlist> _playlists;

  ENGINE_COMPONENT(DressingSceneMusicPlayer, Component, Fields(_music, _playlists),
                   Operations(PlaySceneMusic, StopSceneMusic));
};

}  // namespace Dressing

namespace Dressing::Sounds {

// Plays sound items by index, at random or once more. Both other ways go through PlayAtIndex, so
// its range check and its record of the last index hold for them too.
class SoundItemPlayer final : public Component {
 public:
  void PlayAtIndex(int index) {
    // A bad index plays nothing and leaves the remembered one alone: after item 2, a call with -1
    // is ignored and a repeat still plays item 2.
    if (index < 0 || index >= static_cast<int>(_soundItems.size())) return;
    _lastSoundItemIndex = index;
    _soundPlayer->Play(_soundItems[index]);
  }
  void PlayRandomSoundItem() {
    if (!_soundItems.empty()) PlayAtIndex(Random::Range(0, static_cast<int>(_soundItems.size())));
  }
  void RepeatLastSoundItem() { PlayAtIndex(_lastSoundItemIndex); }

 private:
  Ref<kit::SoundPlayer> _soundPlayer;
  std::vector<Ref<kit::ISoundItem>> _soundItems;
  // Starts at 0, so a repeat before anything was played gives the first item, or nothing if the
  // list is empty.
  int _lastSoundItemIndex = 0;

  ENGINE_COMPONENT(SoundItemPlayer, Component, Fields(_soundPlayer, _soundItems),
                   Operations(PlayAtIndex, PlayRandomSoundItem, RepeatLastSoundItem));
};

}  // namespace Dressing::Sounds

namespace Dressing::Effects {

// A sparkle that trails the finger, and a burst for a short touch.
class PointerParticles : public Component {
 public:
  void BeginDrawing(const Gesture& gesture) {
    // Ends a Follow loop left from an earlier touch; two loops would move the object and count the
    // time twice per frame.
    StopRoutines();
    Vec2 world = _transferer->Transfer(gesture.position);
    Object().SetPosition(Vec3(world, 0));
    _lastTouchPosition = gesture.position;
    if (_trailRenderer) {
      // Cleared only after the object has moved to the finger, so that no streak is drawn from
      // where the last touch ended.
      _trailRenderer->Clear();
      _trailRenderer->SetEmitting(true);
    }
    if (_followParticle) _followParticle->Play();
    StartRoutine(Follow());
  }
  void EndDrawing() {
    // Must be asked before StopDrawing, which sets the time back to 0. With the default 0.1, a
    // touch of 0.06 seconds bursts and one of 0.3 does not.
    if (_timeUpMouse < _minDragDuration) PressParticles();
    StopDrawing();
  }
  void StopDrawing() {
    StopRoutines();
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
    if (_followParticle) _followParticle->Stop();
    _timeUpMouse = 0;
  }
  void PressParticles() {
    if (_pressParticle) _pressParticle->Play();
  }
  // Gives the first touch while there is one, and otherwise the last known position, so the
  // sparkle keeps a target when no touch is reported.
  Vec2 GetPosition() {
    if (Input::TouchCount() > 0) _lastTouchPosition = Input::Touches()[0].position;
    return _lastTouchPosition;
  }

 private:
  Task<> Follow() {
    while (IsActiveAndEnabled()) {
      co_await EndOfFrame();
      _timeUpMouse += Time::Delta();
      Vec2 world = _transferer->Transfer(GetPosition());
      // The share of the remaining way covered this frame. At speed 20 a frame of 0.02 seconds
      // covers 0.4 of it; from 0.05 seconds on the clamp holds it at 1, so a slow frame lands on
      // the finger instead of passing it.
      float t = Clamp(Time::Delta() * _speed, 0.f, 1.f);
      Vec3 position = Object().Position();
      Object().SetPosition(Vec3(position.x + (world.x - position.x) * t,
                                position.y + (world.y - position.y) * t, 0));
    }
  }

  Ref<ParticleSystem> _followParticle, _pressParticle;
  Ref<TrailRenderer> _trailRenderer;
  Ref<kit::IPointTransferer> _transferer;
  float _speed = 20;
  float _minDragDuration = 0.1f;
  Vec2 _lastTouchPosition{0};
  float _timeUpMouse = 0;

  ENGINE_COMPONENT(PointerParticles, Component,
                   Fields(_followParticle, _pressParticle, _trailRenderer, _transferer, _speed,
                          (_minDragDuration, AtLeast(0))),
                   Operations(BeginDrawing, EndDrawing, StopDrawing, PressParticles));
};

}  // namespace Dressing::Effects

namespace Dressing {

// Turns the click signal into an event that can be wired up per object. It listens only while
// enabled, so a disabled listener misses clicks and does not catch up on them later.
class ListenerClick : public Component {
 private:
  void OnEnable() override {
    Signals::Get<PlayClickSoundSignal>().AddListener(this, &ListenerClick::Heard);
  }
  void OnDisable() override {
    Signals::Get<PlayClickSoundSignal>().RemoveListener(this, &ListenerClick::Heard);
  }
  void Heard() { _playSound(); }

  Event<> _playSound;

  ENGINE_COMPONENT(ListenerClick, Component, Fields(_playSound));
};

// The sending end: it knows no listener, so a button can use it without a reference to whatever
// plays the sound.
class DispatchClickSound : public Component {
 public:
  void Dispatch() { Signals::Get<PlayClickSoundSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(DispatchClickSound, Component, Operations(Dispatch));
};

}  // namespace Dressing
