/*
 * Plays the finish as a chain of stages: the car enters the trigger and its motors take over, the
 * end point stops it, the camera flies to the driver's place, the driver comes out, and, when
 * `TakePhoto` asks, a photo leads to the garage. `isFinished`, `_carPointReached` and `_photo` let
 * their stages run once, and `_isSwitchOff` cuts the chain when the child leaves or the garage
 * starts to load. Several stages wait on tweens or routines, which `TapExit` ends.
 */
#include "games/cars/race/EndOfRace.h"

#include <algorithm>
#include <cmath>

#include "analytics/AppTrackZolt.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/view/Camera.h"
#include "engine/tween/Tweens.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/car/SleighActivator.h"
#include "games/cars/race/CameraTrack.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/screens/Screens.h"
#include "games/cars/ui/SceneControls.h"
#include "games/vehicles/sounds/MusicPlayer.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

namespace {
const DeclaredTag CarTag("Car");
}  // namespace

void EndOfRace::OnCreate() {
  instance = this;
  _audioSourceMusic = &AddSource(finalMusic);
  _audioSourceChildren = &AddSource(childrenScream);
}

AudioSource& EndOfRace::AddSource(const std::shared_ptr<AudioClip>& clip) {
  Ref<AudioSource> source = Object().AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(Volume);
  // Both sounds wait for the car to cross the trigger.
  source->SetPlayOnEnable(false);
  return *source;
}

void EndOfRace::OnDisable() { NullifyImageTexture(); }

void EndOfRace::OnDestroy() {
  // A newer finish may have put itself in `instance` already, and that one must stay.
  if (instance && &*instance == this) instance = {};
  _delayTween.Kill();
  for (const Tween& tween : _heroTweens) tween.Kill();
}

void EndOfRace::OnTriggerEnter(Collider& other) {
  if (isFinished || other.Object().Tag() != CarTag.name) return;
  Ref<CarWheel> car = CarWheel::instance;
  if (!car) return;
  _carWheel = car;
  car->onCarInLoop();
  _updateRoutine.Stop();
  _updateRoutine = StartRoutine(LimitTilt());
  AppTrackZolt::Current().SendEventOneParam("vehicles_ingame_end_road");
  if (Ref<Vehicles::MusicPlayer> music = Vehicles::MusicPlayer::instance) music->MusicFadeOut();
  if (_audioSourceMusic) _audioSourceMusic->Play();
  if (_audioSourceChildren) _audioSourceChildren->Play();
  Autopilot(*car);
  DisableComponents();
  // Opens the way for `EndPointReached` and shuts this trigger to whatever else of the car enters
  // it later.
  isFinished = true;
}

Task<> EndOfRace::LimitTilt() {
  for (;;) {
    if (Ref<CarWheel> car = _carWheel) {
      Quat rotation = car->Object().Rotation();
      // This is the quaternion's z, not degrees: for a turn about z alone it is the sine of half
      // the angle, so 0.5 would be a tilt of 60 degrees. Changing z by itself breaks the unit
      // length, hence the normalizing below.
      float z = std::clamp(rotation.z, -MostTilt, MostTilt);
      if (z != rotation.z) {
        car->Object().SetRotation(glm::normalize(Quat(rotation.w, rotation.x, rotation.y, z)));
      }
    }
    co_await engine::NextFrame();
  }
}

// The child's touches no longer drive the car: its motors take it on to the end point.
void EndOfRace::Autopilot(CarWheel& car) {
  if (Ref<Body> body = car.rb2d) {
    body->SetAngularVelocity(0);
    Ref<SceneObject> carObject(&car.Object());
    Vec3 angles = carObject->Angles();
    // 350 degrees becomes -10, so the car turns upright the short way and not through nearly a
    // full round.
    float tilt = std::remainder(angles.z, 360.f);
    Tweens::Value<float>(carObject, tilt, 0, UprightSeconds, [body](float degrees) {
      if (body) body->MoveRotation(degrees);
    }).Target(carObject);
    Vec2 velocity = body->Velocity();
    // Rolling backward becomes 0 and anything faster is cut to the autopilot's speed. Up high, a
    // rising car is also turned downward at the same rate.
    velocity.x = std::clamp(velocity.x, 0.f, AutopilotSpeed);
    if (car.Object().Position().y > HighAltitude) velocity.y = -std::abs(velocity.y);
    body->SetVelocity(velocity);
  }
  if (Ref<DraggableObjects> dragging = DraggableObjects::instance) {
    dragging->DisableDragging();
    dragging->SetEnabled(false);
  }
  car.StopDragCar();
  car.WheelParticleControl(0, 0, DriveUnit::AllWheelDrive);
  if (Ref<HeroAnimation> hero = car.heroAnimation) {
    hero->SetStopExitAnim(true);
    hero->SetSpeedUp(false);
    hero->SetLookBack(false);
    hero->PlayHighSpeed(false);
  }
  car.accelerate = false;
  car.breaks = false;
  car.SetEnabled(false);
  if (auto runners = car.GetComponent<CarWheelSleighActivator>()) runners->RemoveSleighTracks();
  for (const Ref<engine::WheelJoint>& joint : car.wheels) {
    if (!joint) continue;
    if (Ref<Body> wheel = joint->ConnectedBody()) {
      // The wheels are bodies of their own, so they need the same limits as the car, or they would
      // pull against it.
      wheel->SetVelocity({std::clamp(wheel->Velocity().x, 0.f, AutopilotSpeed), 0});
    }
    joint->SetMotorSpeed(MotorSpeed);
    joint->SetMaxMotorTorque(MotorTorque);
    joint->SetUseMotor(true);
  }
}

void EndOfRace::EndPointReached() {
  // Counts once, only after the trigger and not after an exit; an end point touched earlier would
  // stop a car that the child still drives.
  if (_carPointReached || !isFinished || _isSwitchOff) return;
  _carPointReached = true;
  Ref<CarWheel> car = _carWheel;
  if (car && car->cameraTrack) {
    // Left on, it would go on steering the view through the virtual camera, against the flight
    // started below.
    if (auto track = car->cameraTrack->GetComponent<CameraTrack>()) track->SetEnabled(false);
  }
  _updateRoutine.Stop();
  _charPoint = heroPosition ? heroPosition->Position() : Object().Position();
  if (car) {
    // This drag holds while the camera flies; its arrival swaps it for `DragStanding` and only
    // then lets the driver out.
    if (car->rb2d) car->rb2d->SetLinearDrag(DragAtEndPoint);
    for (const Ref<engine::WheelJoint>& joint : car->wheels) {
      if (!joint) continue;
      joint->SetUseMotor(false);
      if (Ref<Body> wheel = joint->ConnectedBody()) {
        wheel->SetVelocity({0, 0});
        wheel->SetAngularVelocity(0);
      }
    }
  }
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Ref<SceneObject> eye(&camera->Object());
  Vec3 to(_charPoint.x, _charPoint.y + CameraAboveHero, CameraDepth);
  Tweens::Move(eye, to, CameraFlightSeconds).Ease(Ease::OutSine).OnComplete(this, [this] {
    if (_isSwitchOff) return;
    if (_carWheel && _carWheel->rb2d) _carWheel->rb2d->SetLinearDrag(DragStanding);
    HeroFinal();
  });
}

// The driver stays under the car, which stands still by now, so that it goes back to the garage
// with the car; its moves are in the world all the same.
void EndOfRace::HeroFinal() {
  Ref<HeroAnimation> hero = _carWheel ? _carWheel->heroAnimation : HeroAnimation::instance;
  if (!hero) {
    // With no driver to wait for, the fireworks start at once.
    if (Ref<FinishFireworks2> fireworks = FinishFireworks2::instance) fireworks->StartFireWorks();
    return;
  }
  _heroCar = &hero->Object();
  hero->Final();
  Ref<SceneObject> driver = _heroCar;
  _heroTweens.push_back(
      Tweens::Move(driver, driver->Position(), HeroOutAfter).OnComplete(this, [this] {
        if (_isSwitchOff || !_heroCar) return;
        Ref<SceneObject> out = _heroCar;
        _heroTweens.push_back(Tweens::Move(out, _charPoint, HeroMoveSeconds)
                                  .Ease(Ease::OutCubic)

                                  .OnComplete(this, [this] {
                                    // The driver hangs under the car and may have taken on its
                                    // tilt; the identity rotation stands it upright.
                                    if (_heroCar) _heroCar->SetRotation(Quat(1, 0, 0, 0));
                                    if (Ref<FinishFireworks2> fireworks =
                                            FinishFireworks2::instance) {
                                      fireworks->StartFireWorks();
                                    }
                                  }));
        _heroTweens.push_back(
            Tweens::Scale(out, Vec3(HeroScale), HeroScaleSeconds).Ease(Ease::OutCubic));
      }));
  // The delay counts from here, beside the moves and not after them, and has a handle of its own
  // to be killed by.
  _delayTween = Tweens::DelayedCall(HeroInFrontAfter, this, [this] {
    if (!_heroCar) return;
    if (auto group = _heroCar->GetComponent<SortingGroup>()) {
      group->SetOrder(HeroInFrontOrder);
    }
  });
}

void EndOfRace::MakePhoto() {
  if (_isSwitchOff || _photo) return;
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Hidden before the drawing, so that these canvases stay out of the picture.
  if (Ref<LoadingScreen> loading = LoadingScreen::instance) loading->SetActiveAllCanvases(false);
  // Drawn once into a texture of its own, which the frame then shows as it is: reading the
  // pixels back would cost the frame far more.
  _photo = Texture::CreateTarget(PhotoSize);
  // The camera's own target is put back right after the one drawing; left on the photo, it would
  // take the later frames too.
  std::shared_ptr<Texture> screen = camera->Target();
  camera->SetTarget(_photo);
  camera->Render();
  camera->SetTarget(screen);
  _photo->SetName("EndOfRace_screenshot");
  if (_screenShotImage) {
    _screenShotImage->SetTexture(_photo);
    // Shown only after the drawing, so that the frame is not in its own photo.
    if (Ref<SceneObject> frame = _screenShotImage->Object().Parent()) frame->SetActive(true);
  }
  if (_cameraAnimator) _cameraAnimator->SetEnabled(true);
  if (_cameraCanvas && !(_cameraCanvas->Object().IsActive() && _cameraCanvas->IsEnabled())) {
    _cameraCanvas->Object().SetActive(true);
    _cameraCanvas->SetEnabled(true);
  }
  _loadScene = CallAfter(GarageAfterPhoto, &EndOfRace::LoadScene);
}

void EndOfRace::LoadScene() {
  if (_isSwitchOff) return;
  Ref<ScenesManager> scenes = ScenesManager::instance;
  Ref<GlobalSceneManager> shell = GlobalSceneManager::Instance;
  // A way out that the child took meanwhile is under way already.
  if (!scenes || (shell && !shell->IsLoadingScreenHidden)) return;
  // Set before the switch, so that callbacks still waiting, and a later `MakePhoto`, find it and
  // do nothing.
  _isSwitchOff = true;
  scenes->SwitchScene(CurrentGaragePath());
}

void EndOfRace::TapExit() {
  _isSwitchOff = true;
  _updateRoutine.Stop();
  // No handle of the camera's flight is kept, so it is killed by its target, the camera's object.
  if (Ref<Camera> camera = Camera::Main()) Tweens::Kill(Ref<SceneObject>(&camera->Object()));
  if (_heroCar) Tweens::Kill(_heroCar);
  for (const Tween& tween : _heroTweens) tween.Kill();
  _heroTweens.clear();
  _loadScene.Stop();
  _delayTween.Kill();
}

void EndOfRace::NullifyImageTexture() {
  // Only the image lets go of the photo; `_photo` stays set, so `MakePhoto` still takes no second
  // one.
  if (_screenShotImage) _screenShotImage->SetTexture(nullptr);
}

void TakePhoto::TakeHeroPhoto() {
  if (Ref<EndOfRace> finish = EndOfRace::instance) finish->MakePhoto();
}

void FinishFireworks2::OnCreate() {
  // The first one keeps the place, unlike `EndOfRace`, where the latest takes it.
  if (!instance) instance = this;
}

void FinishFireworks2::OnDestroy() {
  if (instance && &*instance == this) instance = {};
}

void FinishFireworks2::StartFireWorks() {
  for (const Ref<SceneObject>& effect : partciles) {
    if (effect) effect->SetActive(true);
  }
}

void FinishFirework::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == CarTag.name) isStarted = true;
}

void FinishFirework::OnPhysicsStep() {
  if (!isStarted) return;
  for (const Ref<engine::ParticleSystem>& burst : particles) {
    // A burst still playing is left to finish, and one that a physics step finds ended is played
    // again, so the show keeps going once started.
    if (!burst || burst->IsPlaying()) continue;
    burst->Play();
    // Without clips the bursts go on silently; the audio source is looked up or made only when the
    // first bang needs it.
    if (clips.empty()) continue;
    if (!audioSource) audioSource = Object().GetOrAddComponent<AudioSource>();
    const auto& bang = clips[Random::Range(0, static_cast<int>(clips.size()))];
    audioSource->PlayOneShotAtVolume(bang, Random::Range(QuietestBang, 1.f));
  }
}

}  // namespace Cars
