// The race's finish: the line the car crosses, the end point where it stops, and the party there.
//
// At the line the race takes the car out of the child's hands: the mud lets go, the music gives
// way to the finish's own and the children's cheer, the car is set upright and rolls on by its
// motors at no more than `AutopilotSpeed`, and `DisableComponents` tells the track's objects that
// the race is over. At the end point the camera flies to the hero's place, the driver jumps out
// and lands there, smaller, and the fireworks go up. `MakePhoto` (through `TakePhoto`) shows a
// photo of the scene, and five seconds later the garage opens again. `TapExit` stops all of it
// where it stands.
//
//   - name: Finish
//     components:
//       - BoxCollider: {trigger: true, size: [1, 12]}
//       - EndOfRace: {finalMusic: music/finish, childrenScream: sounds/finish-cheer,
//                     heroPosition: Hero, _screenShotImage: Photo/Frame/Picture,
//                     _cameraCanvas: Photo}
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Texture.h"

namespace engine {
class Animator;
class Canvas;
class ParticleSystem;
class RawImage;
}  // namespace engine

namespace Cars {

class CarWheel;

class EndOfRace : public Component, public engine::TriggerHandler {
 public:
  // The finish made last.
  static inline Ref<EndOfRace> instance;
  // Raised once, when the car first reaches the line. Race objects listen while they are enabled.
  static inline Event<> DisableComponents;

  void EndPointReached();
  void MakePhoto();
  void LoadScene();
  // Stops the finish at whatever stage it is, for good; it loads no scene itself.
  void TapExit();
  void NullifyImageTexture();

  bool IsFinished() const { return isFinished; }
  bool IsEndPointReached() const { return _carPointReached; }
  bool IsSwitchedOff() const { return _isSwitchOff; }
  const std::shared_ptr<Texture>& Photo() const { return _photo; }

  static constexpr float AutopilotSpeed = 30;
  // Above it, a car that crosses the line is sent downward.
  static constexpr float HighAltitude = 40;
  static constexpr float MotorSpeed = -950, MotorTorque = 2000;
  static constexpr float CameraFlightSeconds = 2, CameraDepth = -13, CameraAboveHero = 0.2f;
  static constexpr float HeroOutAfter = 1.3f, HeroMoveSeconds = 0.87f, HeroScaleSeconds = 1.25f;
  static constexpr float HeroScale = 0.6f, HeroInFrontAfter = 1.6f;
  static constexpr int HeroInFrontOrder = 100;
  static constexpr float GarageAfterPhoto = 5;
  static constexpr Vec2Int PhotoSize{1024, 768};

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  Task<> LimitTilt();
  void Autopilot(CarWheel& car);
  void HeroFinal();
  AudioSource& AddSource(const std::shared_ptr<AudioClip>& clip);

  // The car's tilt is held within this much of its quaternion's z.
  static constexpr float MostTilt = 0.3f;
  static constexpr float Volume = 0.6f;
  static constexpr float UprightSeconds = 1;
  static constexpr float DragAtEndPoint = 10, DragStanding = 1000;

  std::shared_ptr<AudioClip> finalMusic, childrenScream;
  Ref<SceneObject> heroPosition;
  Ref<engine::Animator> _cameraAnimator;
  Ref<engine::RawImage> _screenShotImage;
  Ref<engine::Canvas> _cameraCanvas;
  std::vector<Ref<SceneObject>> disabledAllTracks;

  Ref<AudioSource> _audioSourceMusic, _audioSourceChildren;
  Ref<CarWheel> _carWheel;
  Ref<SceneObject> _heroCar;
  Vec3 _charPoint{0};
  Task<> _updateRoutine, _loadScene;
  Tween _delayTween;
  std::vector<Tween> _heroTweens;
  std::shared_ptr<Texture> _photo;
  bool isFinished = false, _carPointReached = false, _isSwitchOff = false;

  ENGINE_COMPONENT(EndOfRace, Component,
                   Fields(finalMusic, childrenScream, heroPosition, _cameraAnimator,
                          _screenShotImage, _cameraCanvas, disabledAllTracks),
                   Operations(EndPointReached, MakePhoto, LoadScene, TapExit, NullifyImageTexture));
};

// What the finish's photo asks of the live finish.
class TakePhoto : public Component {
 public:
  void TakeHeroPhoto();

  ENGINE_COMPONENT(TakePhoto, Component, Operations(TakeHeroPhoto));
};

// The finish's fireworks, each effect an object switched on when the hero has landed. The first
// one made is the one the finish starts.
class FinishFireworks2 : public Component {
 public:
  static inline Ref<FinishFireworks2> instance;

  void StartFireWorks();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::vector<Ref<SceneObject>> partciles;

  ENGINE_COMPONENT(FinishFireworks2, Component, Fields(partciles), Operations(StartFireWorks));
};

// A firework that the car sets off by driving into its trigger: from then on each of its particle
// systems bursts again as soon as it has died down, each time with one of its bangs.
class FinishFirework : public Component, public engine::TriggerHandler {
 public:
  bool IsStarted() const { return isStarted; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnPhysicsStep() override;

  static constexpr float QuietestBang = 0.6f;

  std::vector<Ref<engine::ParticleSystem>> particles;
  std::vector<std::shared_ptr<AudioClip>> clips;
  bool isStarted = false;
  Ref<AudioSource> audioSource;

  ENGINE_COMPONENT(FinishFirework, Component, Fields(particles, clips));
};

}  // namespace Cars
