/*
 * Carries a bedtime scene through two steps, covering the animal and putting out the lamp, which
 * can come in either order. Each step sets its flag in `LullabyController` before it asks for the
 * next hint, since the hints are chosen by those flags. `BeginSleep` then changes the music and
 * brings out the glow and the sheep. `ResetScene` puts the flags, animator, lights and effects
 * back, while the music changes back in `PlayScene`. The sound, tutorial, effect and sheep helpers
 * are static instances, skipped where they are null.
 */
#include "games/jumblo/lullaby/Lullaby.h"

#include "engine/render/view/Camera.h"
#include "games/jumblo/drag/DragController.h"
#include "games/jumblo/lullaby/Sheep.h"
#include "games/jumblo/scene/GameWithLoadableAssetInitializer.h"
#include "shell/services/activity/PlayerActivity.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/speech/SpeechPlayers.h"

namespace Jumblo {

void SleepAnimal::OnBeginDrag(PointerEvent& event) {
  _startDragY = DragController::currentCamera->ScreenToPlane(event.position).y;
}

// Only a pull upwards covers.
void SleepAnimal::OnDrag(PointerEvent& event) {
  float y = DragController::currentCamera->ScreenToPlane(event.position).y;
  // Measured from where the drag began, not from the last event, so a slow pull adds up just as a
  // quick one does.
  _strength = (y - _startDragY) / Screen::Height() * PullScale;
  if (_strength > PullThreshold) AnimalCover();
}

void SleepAnimal::OnPointerClick(PointerEvent& event) {
  // A press that became a drag is left to the threshold in `OnDrag`; otherwise a pull too short to
  // cover would still count as a click.
  if (!event.dragging) AnimalCover();
}

void SleepAnimal::AnimalCover() {
  // A long pull gets here at every step past the threshold; only the first call goes on, until
  // `ResetScene` clears the flag.
  if (std::exchange(_lullabyController->IsCovered, true)) return;
  _lullabyController->AnimalAnimator()->SetTrigger("Cover");
  if (_hint) _hint->SetTrigger("Hide");
  if (LullabyTutorial::instance) LullabyTutorial::instance->NextHintFinger();
  _bedCollider->SetEnabled(false);
}

void SleepAnimal::PlayCoverSound() {
  if (LullabySoundsController::instance) LullabySoundsController::instance->PlayCover();
}

void SleepAnimal::BeginSleep() {
  _lullabyController->EnableParticles();
  if (LullabySoundsController::instance) {
    LullabySoundsController::instance->PlaySleepSound(_sleepClip);
  }
}

void LightsOff::LightOff() {
  if (_lullabyController->IsLightOff) return;
  _lullabyController->IsLightOff = true;
  _lullabyController->AnimalAnimator()->SetTrigger("Sleep");
  if (_hint) _hint->SetTrigger("Hide");
  // The old hint goes first. `ShowFinger` then picks the next one by `IsLightOff`, which is why
  // that is set above.
  if (auto tutorial = LullabyTutorial::instance) {
    tutorial->HideFinger();
    tutorial->ShowFinger();
  }
  if (auto effects = LullabySceneEffects::instance) effects->BlackoutSwitcher(DimAlpha, DimSeconds);
  if (auto sounds = LullabySoundsController::instance) sounds->PlayLampPress();
  for (const auto& light : {_lightOn, partLight1, partLight2}) {
    if (light) Tweens::Fade(light, 0, LightFadeSeconds);
  }
  _isOff = true;
}

void LightsOff::ResetLights() {
  _isOff = false;
  for (const auto& light : {_lightOn, partLight1, partLight2}) {
    if (!light) continue;
    // A fade still running would go on dimming the lamp after it had been made white.
    Tweens::Kill(light);
    light->SetColor(Color::White);
  }
}

void LullabyController::TakeComponentProperties() {
  _sleepAnimal->TakeProperties(this);
  _lightsOff->TakeProperties(this);
}

void LullabyController::PlayScene() {
  if (auto sounds = LullabySoundsController::instance) sounds->PlayMainSound();
  if (auto tutorial = LullabyTutorial::instance) {
    // Comes first, because the hints that the next calls hide and show are taken from this
    // controller's bed and lamp.
    tutorial->TakeController(this);
    tutorial->HideGlowHint();
    tutorial->HideFinger();
    tutorial->ShowGlowHint();
  }
}

void LullabyController::EnableParticles() {
  if (auto effects = LullabySceneEffects::instance) effects->GlowParticlesSwitcher(true);
  if (SheepsPool::instance) SheepsPool::instance->ShowSheeps();
}

void LullabyController::ResetScene() {
  constexpr int AwakeLayer = 1;
  IsCovered = false;
  IsLightOff = false;
  if (SheepsPool::instance) SheepsPool::instance->ResetSheeps();
  // `SetToSleep` took this layer's weight to 0. An animator with a single layer has none to
  // restore.
  if (_animalAnimator->LayerCount() > AwakeLayer) _animalAnimator->SetLayerWeight(AwakeLayer, 1);
  _animalAnimator->Rebind();
  _sleepAnimal->ResetAnimal();
  _lightsOff->ResetLights();
  if (auto effects = LullabySceneEffects::instance) effects->Reset();
}

// On the animal's sleep: its waking look, on the animator's second layer, fades away.
class SetToSleep : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    if (animator.LayerCount() > 1) animator.SetLayerWeight(1, 0);
  }

  ENGINE_TYPE(SetToSleep, StateBehaviour);
};

void LullabySceneEffects::BlackoutSwitcher(float alpha, float duration) {
  Tweens::Kill(blackOut);
  Tweens::Fade(blackOut, alpha, duration);
}

void LullabySceneEffects::Reset() {
  // Sets the tint with alpha 0, so the screen is clear; `BlackoutSwitcher` later changes the alpha
  // alone.
  constexpr Color Night{0, 0.1f, 0.333f, 0};
  Tweens::Kill(blackOut);
  blackOut->SetColor(Night);
  rearParticles->SetActive(false);
}

Tween LullabySoundsController::FadeTo(Ref<AudioSource> source, float volume, float seconds) {
  // Ends the source's earlier fade, whose completion could otherwise switch off a source that is
  // wanted again. `Target` below is what lets this call find that fade.
  Tweens::Kill(source);
  return Tweens::To(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds)
      .Target(source);
}

void LullabySoundsController::PlayMainSound() {
  constexpr float In = 1, Out = 0.5f;
  if (!mainSound->IsPlaying()) {
    mainSound->SetEnabled(true);
    // Enabling may already have started the source, so it is asked again before `Play`.
    if (!mainSound->IsPlaying()) mainSound->Play();
  }
  FadeTo(mainSound, 1, In);
  FadeTo(sleepSound, 0, Out).OnComplete(this, [this] { sleepSound->SetEnabled(false); });
}

void LullabySoundsController::PlaySleepSound(std::shared_ptr<AudioClip> clip) {
  constexpr float In = 1, Out = 0.5f;
  // The clip is in place before the source is enabled, in case enabling starts it.
  sleepSound->SetClip(std::move(clip));
  sleepSound->SetEnabled(true);
  if (!sleepSound->IsPlaying()) sleepSound->Play();
  FadeTo(mainSound, 0, Out).OnComplete(this, [this] { mainSound->SetEnabled(false); });
  FadeTo(sleepSound, 1, In);
}

void LullabyTutorial::TakeController(Ref<LullabyController> controller) {
  _lullabyController = controller;
  bedHint = controller->Bed()->Hint();
  lightHint = controller->Lamp()->Hint();
}

void LullabyTutorial::Show(Ref<Animator> hint) {
  if (!hint) return;
  hint->SetEnabled(true);
  // Starts the animator over, so that "Show" doesn't play from wherever the last hint left it.
  hint->Rebind();
  hint->SetTrigger("Show");
}

void LullabyTutorial::ShowGlowHint() {
  _glowCall.Kill();
  // The flags are read when the delay runs out, not now, so a step done in the meantime gets no
  // glow.
  _glowCall = Tweens::DelayedCall(Random::Range(2.f, 3.f), this, [this] {
    if (!_lullabyController->IsCovered) Show(bedHint);
    if (!_lullabyController->IsLightOff) Show(lightHint);
  });
}

void LullabyTutorial::HideGlowHint() {
  for (const auto& hint : {bedHint, lightHint}) {
    if (hint) hint->SetTrigger("Hide");
  }
}

// Plans one hint by what is still to do: the lamp while it is lit, then the blanket, then the
// sheep. Covering first thus leads to the lamp and from there to the sheep; putting the lamp out
// first leads to the blanket. Once the tutorial is passed it plans nothing.
void LullabyTutorial::ShowFinger() {
  auto loader = GameWithLoadableAssetInitializer::Instance;
  if (loader && loader->IsPassTutorial) return;
  if (!_lullabyController->IsLightOff) {
    _fingerMove = Tweens::DelayedCall(StepDelay, this, [this] { Show(lightHint); });
  } else if (_lullabyController->IsCovered) {
    if (isPassSheep) return;
    _fingerMove = Tweens::DelayedCall(SheepDelay, this, [this] {
      // As a child of the sheep at local zero, the finger stays on it while it moves.
      finger->SetParent(sheep, Keep::World);
      finger->SetLocalPosition({});
      Tweens::Fade(fingerSprite, 1, FadeSeconds);
      fingerAnimator->SetTrigger("press");
    });
  } else {
    _fingerMove = Tweens::DelayedCall(StepDelay, this, [this] { Show(bedHint); });
  }
}

void LullabyTutorial::NextHintFinger() {
  // `ShowFinger` overwrites `_fingerMove`, so a call still waiting there would be out of reach and
  // show its outdated hint.
  _fingerMove.Kill();
  ShowFinger();
}

void LullabyTutorial::TutorialPass() {
  _fingerMove.Kill();
  Tweens::Fade(fingerSprite, 0, FadeSeconds);
  // The loader's flag silences `ShowFinger` at once; the preference below stores the pass under
  // the scene's name.
  if (auto loader = GameWithLoadableAssetInitializer::Instance) loader->IsPassTutorial = true;
  UserPreferences::Instance()->SetTutorialPass(Scenes::Active().Name(), true);
}

// Asks an idle child for the next step: the blanket first, then the lamp.
class LullabyTutorialVoiceOverSpeech : public Component {
  // The game may already be there, when it was made within the scene's first frame.
  void OnFirstFrame() override {
    if (auto loader = GameWithLoadableAssetInitializer::Instance) {
      loader->GameInstantiated.Add(this, &LullabyTutorialVoiceOverSpeech::Take);
      _lullabyController = loader->Object().GetComponentInChildren<LullabyController>();
    }
    Signals::Get<Common::PlayerActivity::PlayerLongInactivitySignal>().AddListener(
        this, &LullabyTutorialVoiceOverSpeech::OnLongInactivity);
  }

  void OnDestroy() override {
    // Asked for again, since the loader may be gone by the time this is destroyed.
    if (auto loader = GameWithLoadableAssetInitializer::Instance) {
      loader->GameInstantiated.RemoveAllOf(this);
    }
    Signals::Get<Common::PlayerActivity::PlayerLongInactivitySignal>().RemoveListenersOf(this);
  }

  void Take(Ref<SceneController> controller) {
    // Another kind of game gives an empty reference, and `OnLongInactivity` then says nothing.
    _lullabyController = controller.As<LullabyController>();
  }

  void OnLongInactivity() {
    using Common::VoiceOverSpeech::SpeechType;
    if (!_lullabyController) return;
    if (!_lullabyController->IsCovered) {
      singleSpeechPlayer->PlaySpeechByType(SpeechType::LullabyTutorialIsCovered);
    } else if (!_lullabyController->IsLightOff) {
      singleSpeechPlayer->PlaySpeechByType(SpeechType::LullabyTutorialLightsOff);
    }
  }

  Ref<Common::VoiceOverSpeech::SingleSpeechPlayer> singleSpeechPlayer;
  Ref<LullabyController> _lullabyController;

  ENGINE_COMPONENT(LullabyTutorialVoiceOverSpeech, Component, Fields(singleSpeechPlayer));
};

}  // namespace Jumblo
