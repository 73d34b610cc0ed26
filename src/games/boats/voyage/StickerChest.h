// The finish port's sticker chest. It can open, let a sticker jump to its place and fly from there
// onto a painting; but the voyage gives no free sticker, so the chest stays shut and disabled, and
// the finish goes on to its photo by itself.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Boats {

class StickerChest : public Component {
 public:
  // The finish sets it 4 s after the boat starts towards its mooring.
  bool canOpen = false;

  // Whether the chest takes part is the voyage's free-sticker rule; `onComplete` is not kept, so
  // the caller goes on by itself when the chest stays disabled.
  void EnabeChest(const Callback<>& onComplete);
  bool IsEnabled() const { return isChestEnabled; }
  void OpenChest();
  void PlayStickerToPaintAnimation();
  void StickerFlyToStickerPositionAnimation();
  // The chest opens by itself when nobody has tapped it for a while.
  Task<> AutomaticChestPlay();
  void GotSticker();
  void GetSticker() {}

  Callback<> gotStickerEvent;

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  Task<> AutomaticPickUp();
  void StopSticker();

  Ref<SceneObject> _chestObject;
  Ref<SceneObject> _startStickerPoint;
  Ref<SceneObject> _stickerPoint;
  Ref<SceneObject> _paintingPoint;
  int _stickerRenderOrder = -15;
  std::string _chestTrigger = "OpenChest";
  std::string _stickerPlaceTrigger = "GetSticker";
  std::string _paintingTrigger = "GetSticker";
  float _flyToStickerPointTime = 1;
  float _flyToPaintingPointTime = 1;
  Ref<SceneObject> _sticker;
  Event<> _onChestClick;
  Event<> _onStickerClick;

  Ref<Animator> _animatorChest, _animatorStickerPoint, _animatorPainting;
  Ref<Collider> _chestCollider, _stickerPlaceCollider;
  std::vector<Tween> _tweens;
  bool isChestEnabled = false;

  ENGINE_COMPONENT(StickerChest, Component,
                   Fields(_chestObject, _startStickerPoint, _stickerPoint, _paintingPoint,
                          _stickerRenderOrder, _chestTrigger, _stickerPlaceTrigger,
                          _paintingTrigger, _flyToStickerPointTime, _flyToPaintingPointTime,
                          _sticker, _onChestClick, _onStickerClick),
                   Operations(OpenChest, PlayStickerToPaintAnimation, GotSticker, GetSticker));
};

}  // namespace Boats
