/*
 * Plays the sticker reward as a timed coroutine that HeroPlanes starts and can stop: stars go, a
 * sticker pops up at the sticker point, and taps open. A tap or the end of the wait then runs
 * GetSticker, ReloadScene and SetTapActive(false), in that order. The landing copies the sticker's
 * sprite to the board, hides the sticker and cheers the hero.
 */
#include "games/planes/heroes/FinishSticker.h"

#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/scenecontrol/PlaneGameSession.h"
#include "games/vehicles/photo/Photograph.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Planes {

namespace {

constexpr const char* GotSticker = "GetSticker";

}  // namespace

void FinishSticker::OnCreate() {
  _heroPlanes = Object().GetComponentInParent<HeroPlanes>(Search::All);
  _collider = Object().GetComponent<Collider>();
  _glowAnimator = Object().GetComponent<Animator>();
  if (_paintingIsland) _paintingAnimator = _paintingIsland->GetComponent<Animator>();
  // CanBeTapped reads the collider, so it stays off until the pop has ended.
  if (_collider) _collider->SetEnabled(false);
}

// Turning on only sets the flag, and the pop's last step enables the collider. Turning off acts at
// once and also keeps a pop still running from enabling it later.
void FinishSticker::SetTapActive(bool active) {
  _tapActive = active;
  if (!active && _collider) _collider->SetEnabled(false);
}

Task<> FinishSticker::ShowSticker() {
  co_await Seconds(StartWait);
  if (_heroPlanes) _heroPlanes->HideFinishStars();
  co_await Seconds(StarsWait);

  Ref<SceneObject> point = _heroPlanes ? _heroPlanes->StickerPoint() : Ref<SceneObject>();
  if (!point) point = &Object();
  // The point starts at zero so the sticker grows with it: to 2, back to 1.8, then 2 again, 0.35 s
  // in all.
  point->SetLocalScale(Vec3(0));
  UserPreferences& preferences = *UserPreferences::Instance();
  // The sticker counts as earned when shown, not when tapped, even if the session has none free.
  preferences.SetEarnedStickersAmout(preferences.EarnedStickersAmout() + 1);
  if (_sticker) _sticker->Destroy();
  _sticker = {};
  if (Ref<PlaneGameSession> session = PlaneGameSession::instance) {
    if (Ref<SceneObject> sticker = session->GetFreeSticker()) {
      _sticker = Instantiate(sticker, {.parent = point});
    }
  }
  if (_star) _star->SetActive(true);
  if (_lightParticles) _lightParticles->SetActive(true);
  if (_glowAnimator) _glowAnimator->SetEnabled(true);
  SetTapActive(true);
  Ref<Collider> tapArea = _collider;
  _pop.Kill();
  _pop = Tweens::Sequence()
             .Append(Tweens::Scale(point, 2, 0.25f))
             .Append(Tweens::Scale(point, 1.8f, 0.05f))
             .Append(Tweens::Scale(point, 2, 0.05f))
             .AppendCall({this, [this, tapArea] {
                            if (_tapActive && tapArea) tapArea->SetEnabled(true);
                          }});
  co_await Seconds(TapWait);

  GetSticker();
  ReloadScene();
  SetTapActive(false);
  co_await Seconds(EndWait);
}

void FinishSticker::OnPointerClick(PointerEvent&) {
  if (CanBeTapped()) OnStickerTap();
}

void FinishSticker::OnStickerTap() {
  // The routine must stop first, or its wait would run out and collect the same sticker again.
  if (_heroPlanes) _heroPlanes->StopShowSticker();
  GetSticker();
  ReloadScene();
  SetTapActive(false);
}

void FinishSticker::GetSticker() {
  if (_glowAnimator) _glowAnimator->SetTrigger(GotSticker);
  if (_paintingIsland) _paintingIsland->SetActive(true);
  if (_paintingAnimator) _paintingAnimator->SetEnabled(true);
  // With nothing to fly or nowhere to land, the landing runs at once, so the hero still cheers.
  if (!_sticker || !_paintingIsland) {
    OnStickerLanded();
    return;
  }
  _jump.Kill();
  _jump = Tweens::Jump(_sticker, _paintingIsland->Position(), JumpHeight, 1, JumpSeconds)
              .OnComplete(this, &FinishSticker::OnStickerLanded);
}

void FinishSticker::OnStickerLanded() {
  // The sticker stays to be seen on the board, in the photo too.
  if (_sticker && _boardPicture) {
    if (Ref<SpriteRenderer> picture = _sticker->GetComponentInChildren<SpriteRenderer>()) {
      _boardPicture->SetSprite(picture->GetSprite());
      _boardPicture->Object().SetActive(true);
    }
  }
  // Hidden only after its sprite was copied; the next show destroys it.
  if (_sticker) _sticker->SetActive(false);
  if (_paintingAnimator) _paintingAnimator->SetTrigger(GotSticker);
  if (_heroPlanes) _heroPlanes->PlayHappyAnimation();
}

// The photo comes 2 s later and holds for 4.
void FinishSticker::ReloadScene(float) {
  if (Ref<Vehicles::Reusable::Photograph> photo = Vehicles::Reusable::Photograph::instance) {
    photo->ShowPhoto(PhotoDelay, PhotoHold);
  }
}

void FinishSticker::DisableSticker() {
  for (const Ref<Animator>& animator : {_glowAnimator, _paintingAnimator}) {
    if (!animator) continue;
    animator->Rebind();
    animator->SetEnabled(false);
  }
  if (_paintingIsland) _paintingIsland->SetActive(false);
  if (_star) _star->SetActive(false);
  if (_lightParticles) _lightParticles->SetActive(false);
  if (_boardPicture) _boardPicture->Object().SetActive(false);
  SetTapActive(false);
  if (_sticker) _sticker->SetActive(false);
}

}  // namespace Planes
