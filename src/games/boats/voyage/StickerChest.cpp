/*
 * Runs the chest as a chain of animator triggers, sticker tweens and timed routines. The sticker
 * jumps to its place, waits there, then jumps onto the painting, hides, and is reported through
 * gotStickerEvent. The colliders of the chest and the place double as state: a step turns its
 * collider off, and the automatic routine waiting on that step then gives up. `_tweens` holds the
 * sticker's tweens, and StopSticker empties it before a new flight begins.
 */
#include "games/boats/voyage/StickerChest.h"

#include "engine/tween/Tweens.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

namespace {
constexpr float StickerScale = 2;
constexpr float StickerGrowDelay = 0.5f;
constexpr float StickerJumpDelay = 1;
constexpr int StickerFrontOrder = 9;
constexpr float PickUpWait = 4;
constexpr float ChestWaitFirst = 6;
constexpr float ChestWaitSecond = 5;
constexpr float ChestToPaintWait = 4;
constexpr float GotStickerDelay = 1.2f;
}  // namespace

// Components are fetched before their objects are hidden; the place and the painting are switched
// on again when their step comes.
void StickerChest::OnFirstFrame() {
  if (_chestObject) {
    _animatorChest = _chestObject->GetComponent<Animator>();
    _chestCollider = _chestObject->GetComponent<Collider>();
  }
  if (_stickerPoint) {
    _animatorStickerPoint = _stickerPoint->GetComponent<Animator>();
    _stickerPlaceCollider = _stickerPoint->GetComponent<Collider>();
    _stickerPoint->SetActive(false);
  }
  if (_paintingPoint) {
    _animatorPainting = _paintingPoint->GetComponent<Animator>();
    _paintingPoint->SetActive(false);
  }
  if (_chestObject) _chestObject->SetActive(false);
}

// A callback set before the disable is dropped, so GotSticker does nothing until a new one is set.
void StickerChest::OnDisable() { gotStickerEvent = {}; }

void StickerChest::OnDestroy() { StopSticker(); }

// The voyage gives no free sticker.
void StickerChest::EnabeChest(const Callback<>&) { isChestEnabled = false; }

void StickerChest::OpenChest() {
  if (!canOpen || !isChestEnabled) return;
  if (_chestCollider) _chestCollider->SetEnabled(false);
  if (_animatorChest) _animatorChest->SetTrigger(_chestTrigger);
  _onChestClick();
}

void StickerChest::StopSticker() {
  for (Tween& each : _tweens) each.Kill();
  _tweens.clear();
}

// With the default 1 s flight the sticker grows from 0.5 s to 1.5 s and jumps from 1 s to 2 s. Its
// drawing order changes at 2 s, as it lands, and the automatic pick-up is due at 6 s.
void StickerChest::StickerFlyToStickerPositionAnimation() {
  if (!_sticker || !_stickerPoint) return;
  StopSticker();
  _tweens.push_back(
      Tweens::Scale(_sticker, Vec3(StickerScale), _flyToStickerPointTime).Delay(StickerGrowDelay));
  // This call is not in `_tweens`, so StopSticker does not cancel it; the sticker is checked again
  // when it runs.
  CallAfter(StickerJumpDelay + _flyToStickerPointTime, [this] {
    if (!_sticker) return;
    if (Ref<SpriteRenderer> renderer = _sticker->GetComponent<SpriteRenderer>()) {
      renderer->SetOrder(StickerFrontOrder);
    }
  });
  _tweens.push_back(
      Tweens::Jump(_sticker, _stickerPoint->Position(), 0.8f, 1, _flyToStickerPointTime)
          .Delay(StickerJumpDelay)
          .OnComplete({this, [this] {
                         _stickerPoint->SetActive(true);
                         if (_animatorStickerPoint) _animatorStickerPoint->SetEnabled(true);
                         StartRoutine(AutomaticPickUp());
                       }}));
}

Task<> StickerChest::AutomaticPickUp() {
  co_await Seconds(PickUpWait);
  if (!_stickerPlaceCollider || !_stickerPlaceCollider->IsEnabled()) co_return;
  _stickerPlaceCollider->SetEnabled(false);
  PlayStickerToPaintAnimation();
}

void StickerChest::PlayStickerToPaintAnimation() {
  // Turned off so that an AutomaticPickUp still waiting finds the step taken and does not play it
  // a second time.
  if (_stickerPlaceCollider) _stickerPlaceCollider->SetEnabled(false);
  if (_paintingPoint) _paintingPoint->SetActive(true);
  if (_animatorPainting) _animatorPainting->SetEnabled(true);
  if (_animatorChest) _animatorChest->SetTrigger(_chestTrigger);
  if (_animatorStickerPoint) _animatorStickerPoint->SetTrigger(_stickerPlaceTrigger);
  if (_animatorPainting) _animatorPainting->SetTrigger(_paintingTrigger);
  _onStickerClick();
  StopSticker();
  if (!_sticker || !_paintingPoint) return;
  _tweens.push_back(
      Tweens::Jump(_sticker, _paintingPoint->Position(), 2, 1, _flyToPaintingPointTime)
          .OnComplete({this, [this] {
                         _sticker->SetActive(false);
                         if (_stickerPoint) _stickerPoint->SetActive(true);
                         if (Ref<HeroShared> hero = HeroShared::instance) {
                           hero->SetAnimatorBool("isFinish", false);
                         }
                         // With the default flight, 1 s of jump and 1.2 s here put GotSticker 2.2
                         // s after the jump starts.
                         CallAfter(GotStickerDelay, &StickerChest::GotSticker);
                       }}));
}

Task<> StickerChest::AutomaticChestPlay() {
  co_await Seconds(ChestWaitFirst);
  co_await Seconds(ChestWaitSecond);
  // Reached after 6 + 5 = 11 s. OpenChest turns this collider off when it goes through, so a chest
  // already opened ends the routine here; otherwise the painting step follows at 15 s.
  if (!_chestCollider || !_chestCollider->IsEnabled()) co_return;
  _chestCollider->SetEnabled(false);
  if (_stickerPlaceCollider) _stickerPlaceCollider->SetEnabled(false);
  OpenChest();
  co_await Seconds(ChestToPaintWait);
  PlayStickerToPaintAnimation();
}

void StickerChest::GotSticker() {
  if (gotStickerEvent) gotStickerEvent();
}

}  // namespace Boats
