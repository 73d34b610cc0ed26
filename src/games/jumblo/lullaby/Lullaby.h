#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/jumblo/scene/SceneController.h"

namespace Jumblo {

class LullabyController;

// The bed: pulling the blanket up, or a tap, covers the animal.
class SleepAnimal : public Component,
                    public PointerClickHandler,
                    public BeginDragHandler,
                    public DragHandler {
 public:
  void TakeProperties(Ref<LullabyController> controller) { _lullabyController = controller; }
  void AnimalCover();
  // For the animal's animation.
  void PlayCoverSound();
  void BeginSleep();
  void ResetAnimal() { _bedCollider->SetEnabled(true); }
  Ref<Animator> Hint() const { return _hint; }

  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  // A pull of a two-hundredth of the screen's height is a whole one.
  static constexpr float PullScale = 200, PullThreshold = 0.5f;

  Ref<Collider> _bedCollider;
  std::shared_ptr<AudioClip> _sleepClip;
  Ref<Animator> _hint;
  Ref<LullabyController> _lullabyController;
  float _startDragY = 0, _strength = 0;

  ENGINE_COMPONENT(SleepAnimal, Component, Fields(_bedCollider, _sleepClip, _hint),
                   Operations(AnimalCover, PlayCoverSound, BeginSleep));
};

// The lamp, which a tap puts out.
class LightsOff : public Component, public PointerClickHandler {
 public:
  void TakeProperties(Ref<LullabyController> controller) { _lullabyController = controller; }
  void LightOff();
  void ResetLights();
  Ref<Animator> Hint() const { return _hint; }

  void OnPointerClick(PointerEvent&) override { LightOff(); }

 private:
  static constexpr float DimAlpha = 0.4f, DimSeconds = 3, LightFadeSeconds = 0.2f;

  Ref<SpriteRenderer> partLight1, partLight2, _lightOn;
  Ref<Animator> _hint;
  Ref<LullabyController> _lullabyController;
  bool _isOff = false;

  ENGINE_COMPONENT(LightsOff, Component, Fields(partLight1, partLight2, _lightOn, _hint),
                   Operations(LightOff, ResetLights));
};

// The lullaby game: the blanket and the lamp, in either order, and the animal falls asleep.
class LullabyController : public SceneController {
 public:
  void TakeComponentProperties() override;
  void PlayScene() override;
  void ResetScene() override;
  // Its sleep has begun.
  void EnableParticles();

  bool IsCovered = false;
  bool IsLightOff = false;
  Ref<Animator> AnimalAnimator() const { return _animalAnimator; }
  Ref<SleepAnimal> Bed() const { return _sleepAnimal; }
  Ref<LightsOff> Lamp() const { return _lightsOff; }

 private:
  Ref<Animator> _animalAnimator;
  Ref<SleepAnimal> _sleepAnimal;
  Ref<LightsOff> _lightsOff;

  ENGINE_COMPONENT(LullabyController, SceneController,
                   Fields(_animalAnimator, _sleepAnimal, _lightsOff), Operations(EnableParticles));
};

// The lullaby scene's night: the glow behind the animal, and the dark.
class LullabySceneEffects : public Component {
 public:
  static inline Ref<LullabySceneEffects> instance;

  void BlackoutSwitcher(float alpha, float duration);
  void GlowParticlesSwitcher(bool on) { rearParticles->SetActive(on); }
  void Reset();

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }

  Ref<SceneObject> rearParticles;
  Ref<SpriteRenderer> blackOut;

  ENGINE_COMPONENT(LullabySceneEffects, Component, Fields(rearParticles, blackOut),
                   Operations(GlowParticlesSwitcher));
};

// The lullaby scene's bedtime tune, its lullaby, and the lamp's and the blanket's sounds.
class LullabySoundsController : public Component {
 public:
  static inline Ref<LullabySoundsController> instance;

  void PlayMainSound();
  void PlaySleepSound(std::shared_ptr<AudioClip> clip);
  void PlayCover() { takeCover->Play(); }
  void PlayLampPress() { lampSound->Play(); }

 private:
  void OnCreate() override { instance = this; }
  static Tween FadeTo(Ref<AudioSource> source, float volume, float seconds);

  Ref<AudioSource> mainSound, sleepSound, lampSound, takeCover;

  ENGINE_COMPONENT(LullabySoundsController, Component,
                   Fields(mainSound, sleepSound, lampSound, takeCover),
                   Operations(PlayMainSound, PlayCover, PlayLampPress));
};

// Glowing hints on the bed and the lamp, and the hand that points at a sheep, until the child has
// tapped one.
class LullabyTutorial : public Component {
 public:
  static inline Ref<LullabyTutorial> instance;

  void TakeController(Ref<LullabyController> controller);
  void ShowGlowHint();
  void HideGlowHint();
  void ShowFinger();
  void NextHintFinger();
  void HideFinger() { _fingerMove.Kill(); }
  void TutorialPass();

  bool isPassSheep = false;

 private:
  void OnCreate() override { instance = this; }
  static void Show(Ref<Animator> hint);

  static constexpr float StepDelay = 2, SheepDelay = 10, FadeSeconds = 0.5f;

  Ref<LullabyController> _lullabyController;
  Ref<SceneObject> finger;
  Ref<SpriteRenderer> fingerSprite;
  Ref<SceneObject> sheep;
  Ref<Animator> fingerAnimator, lightHint, bedHint;
  Tween _fingerMove, _glowCall;

  ENGINE_COMPONENT(LullabyTutorial, Component, Fields(finger, fingerSprite, sheep, fingerAnimator),
                   Operations(ShowGlowHint, HideGlowHint, ShowFinger, NextHintFinger, HideFinger,
                              TutorialPass));
};

}  // namespace Jumblo
