/*
 * Drives the puzzles scene from dressing the figure to the show and on to the raccoon.
 * `ShowAttachmentMenu` opens the menu with the apply button, `ToShow` records the tutorial as
 * passed and times the star and the next button, and `SwitchNextScene` calls in the raccoon. In
 * between, an animation calls `SwitchToShow`, which raises the `ShowCase` event, closes the menu
 * and swaps the backdrop through the static instances. The sound controller puts music and effects
 * on one source, with one fade that a newer request cancels.
 */
#include "games/jumblo/puzzles/ShowScene.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Renderer.h"
#include "games/jumblo/finale/FinalParticlesController.h"
#include "games/jumblo/puzzles/Attachments.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Jumblo {
namespace {

constexpr float ButtonSeconds = 0.3f, NextHideSeconds = 0.5f;
// Apply slides sideways from x 0 to -510, and next slides vertically between 350 and -55, a way of
// 405 units.
constexpr float ApplyShownX = -510, NextShownY = -55, NextHiddenY = 350;

}  // namespace

void ShowScene::ResetShowScene() {
  ToggleApplyButton(false);
  ToggleNextButton(false);
  yellowStar->SetActive(false);
  HideAttachmentMenu();
}

void ShowScene::ShowAttachmentMenu() {
  if (_collider) _collider->SetEnabled(true);
  if (AttachmentViewport::instance) AttachmentViewport::instance->SwitchAttachmentMenu(true);
  ToggleApplyButton(true);
}

// Leaves the apply button as it is, so a caller that wants it gone as well must toggle it.
void ShowScene::HideAttachmentMenu() {
  if (_collider) _collider->SetEnabled(false);
  if (AttachmentViewport::instance) AttachmentViewport::instance->SwitchAttachmentMenu(false);
}

void ShowScene::ToggleApplyButton(bool on) {
  auto& rect = RectTransform::Of(*buttonAnimatePuzzle);
  // An unfinished slide would otherwise keep moving the button after it has been put back.
  _applyTween.Kill();
  buttonAnimatePuzzle->SetActive(on);
  if (on) {
    _applyTween = Tweens::AnchoredMoveX(&rect, ApplyShownX, ButtonSeconds);
  } else {
    // Hiding is immediate, and x goes back to 0 so that the next showing slides the whole way
    // again.
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
  }
}

void ShowScene::ToggleNextButton(bool on) {
  Ref<RectTransform> rect = &RectTransform::Of(*nextButton);
  // Also drops the completion step of a hide under way, which would switch off a button that has
  // just been shown again.
  _nextTween.Kill();
  if (on) {
    nextButton->SetActive(true);
    _nextTween = Tweens::AnchoredMoveY(rect, NextShownY, ButtonSeconds);
  } else {
    // The button stays active until it has slid out, or the slide would not be seen.
    _nextTween = Tweens::AnchoredMoveY(rect, NextHiddenY, NextHideSeconds).OnComplete(this, [this] {
      nextButton->SetActive(false);
    });
  }
}

void ShowScene::ToShow() {
  PuzzleSoundController::instance->PlayApplySound();
  yellowStar->SetActive(true);
  CallAfter(StarSeconds, [this] { yellowStar->SetActive(false); });
  // Stored under the scene's name, the same key that the loader reads into `IsPassTutorial` when
  // the scene starts.
  UserPreferences::Instance()->SetTutorialPass(Scenes::Active().Name(), true);
  // Comes 6 seconds after the tap, 2 seconds after the star has gone.
  CallAfter(NextButtonDelay, [this] { ToggleNextButton(true); });
}

void ShowScene::SwitchNextScene() {
  PuzzleSoundController::instance->PlayNextSound();
  if (FinalParticlesController::instance) FinalParticlesController::instance->EnableRaccon();
  ToggleNextButton(false);
}

// What the animation that turns the workshop into a stage calls, in its own time.
class SwitchToShow : public Component {
 public:
  void PlayAnimation() { ShowScene::Instance->OnShowCase(); }
  void HideAttachments() { ShowScene::Instance->HideAttachmentMenu(); }
  void SwitchBackground() { BackgroundSwitcher::instance->SwitchToShow(); }

 private:
  ENGINE_COMPONENT(SwitchToShow, Component,
                   Operations(PlayAnimation, HideAttachments, SwitchBackground));
};

void BackgroundSwitcher::OnCreate() {
  _puzzleBackground = Object().Child(0);
  _showBackground = Object().Child(1);
}

void BackgroundSwitcher::Switch(bool show) {
  _puzzleBackground->SetActive(!show);
  _showBackground->SetActive(show);
}

void ChangeAimationByTap::EnableTap(Ref<Animator> animator) {
  targetAnimator = animator;
  _collider2D->SetEnabled(true);
}

void ChangeAimationByTap::DisableTap() { _collider2D->SetEnabled(false); }

// Taps on the figure's pieces come here too, also before the show.
void ChangeAimationByTap::OnPointerClick(PointerEvent&) {
  // The collider's enabled state doubles as the switch for taps, because clicks that arrive
  // through the pieces do not depend on it. The empty list is ruled out before a random pick.
  if (!_collider2D->IsEnabled() || !targetAnimator || animationTriggers.empty()) return;
  targetAnimator->SetTrigger(Random::Pick(animationTriggers));
}

// Shows its renderers only inside sprite masks, from when the scene says so.
class EnableMaskIteration : public Component {
 public:
  void MaskIteration() {
    for (const Ref<Renderer>& renderer : spriteRenderers) {
      renderer->SetMaskInteraction(MaskInteraction::Inside);
    }
  }

 private:
  std::vector<Ref<Renderer>> spriteRenderers;

  ENGINE_COMPONENT(EnableMaskIteration, Component, Fields(spriteRenderers),
                   Operations(MaskIteration));
};

void PuzzleSoundController::OnCreate() {
  instance = this;
  _audioPlayer = GetComponent<AudioSource>();
}

void PuzzleSoundController::PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip) {
  // An unset clip is simply silent.
  if (clip) _audioPlayer->PlayOneShot(clip);
}

void PuzzleSoundController::PlayCollectMusic() {
  SwitchAudioSourceState(true, BackgroundMusicVolume);
  SetAndPlayAudioSourceSound(_collectSound);
}

void PuzzleSoundController::PlayPuzzleSpecialMusic(std::shared_ptr<AudioClip> clip) {
  // The clip is captured by value, since it is needed only after the half-second fade. The volume
  // is set to 1 again there because the fade has left it at 0.
  StopAllSoundsByTween({this, [this, clip] {
                          SwitchAudioSourceState(true, 1);
                          SetAndPlayAudioSourceSound(clip);
                        }});
}

void PuzzleSoundController::StopAllSoundsByTween(Callback<> onComplete) {
  _fade.Kill();
  _fade = Tweens::To(_audioPlayer, &AudioSource::Volume, &AudioSource::SetVolume, 0.f,
                     AudioStoppingDuration)
              .OnComplete(this, [this, onComplete] {
                // Stops before the callback runs, as the callback may start the next tune on this
                // same source.
                _audioPlayer->Stop();
                onComplete();
              });
}

void PuzzleSoundController::SwitchAudioSourceState(bool loop, float volume) {
  // A fade still running would pull the new volume down and then stop the new tune.
  _fade.Kill();
  _audioPlayer->SetLoop(loop);
  _audioPlayer->SetVolume(volume);
}

void PuzzleSoundController::SetAndPlayAudioSourceSound(std::shared_ptr<AudioClip> clip) {
  _audioPlayer->SetClip(std::move(clip));
  _audioPlayer->Play();
}

}  // namespace Jumblo
