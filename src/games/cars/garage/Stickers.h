// The car garage's stickers: platforms each offering one sticker at a time, a free one first
// offering the designs earned in races. A sticker pulled onto the car is stamped into its paint,
// and the driver is pleased; one dropped beside it falls away.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/delivery/Delivery.h"
#include "engine/pointers/PointerEvent.h"
#include "games/cars/garage/Departments.h"
#include "games/vehicles/garage/Stickers.h"
#include "games/vehicles/sounds/Sound.h"

namespace Cars {

class StickerPlatform;

class StickerDepartment : public DepartmentBase {
 public:
  static inline Ref<StickerDepartment> Instance;

  void PrepareCar() override;
  Ref<StickerPlatform> GetStickerPlatform(const std::string& stickerType) const;

 private:
  void OnCreate() override;

  std::shared_ptr<Texture> defaultTexture;
  std::vector<Ref<StickerPlatform>> _stickerPlatforms;

  ENGINE_COMPONENT(StickerDepartment, DepartmentBase, Fields(defaultTexture));
};

// A platform of the cars' own: it makes its stickers from their keys as they load, and a free one
// offers the earned designs first.
class StickerPlatform : public Vehicles::StickerPlatformBase {
 public:
  void CreateNextSticker();
  // The designs in the order the platform offers them.
  const std::deque<TemplateKey>& Queue() const { return _stickersPrefabsQueue; }

 private:
  void OnFirstFrame() override;
  void OnCreated(const engine::Delivery::InstanceHandle& handle);

  std::vector<TemplateKey> stickerPrefabs, _extendedStickerPrefabs;
  std::deque<TemplateKey> _stickersPrefabsQueue;

  ENGINE_COMPONENT(StickerPlatform, Vehicles::StickerPlatformBase,
                   Fields(stickerPrefabs, _extendedStickerPrefabs), Operations(CreateNextSticker));
};

class DragableSticker : public Component,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
 public:
  // Stickers stamped whose stamp animation still runs. A garage starts it at 0: a scene load
  // may have cut an animation short.
  static inline int stickersStack = 0;

  std::string type;
  std::shared_ptr<Texture> stickerTexture;
  Ref<StickerPlatform> _stickerPlatform;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;
  void OnBeginDrag(PointerEvent&) override;
  void OnDrag(PointerEvent&) override;
  void OnEndDrag(PointerEvent&) override;
  Vec3 HeldPlace() const;
  bool OverCar() const;
  void Stick();
  void DropDown();
  void KillTweens();

  float yOffset = 1;
  Vec2 _scaleOnDrag{1.1f, 0.5f};
  Vec2 _scaleOnSticking{1, 0.2f};
  Vec2 _scaleOnStuck{1.1f, 0.2f};

  Ref<PaintCanvas> _ridadUduzu;
  bool _canDrag = false;
  Ref<Vehicles::Sound> _sound;
  Tween _scale, _move;

  ENGINE_COMPONENT(DragableSticker, Component,
                   Fields(stickerTexture, type, yOffset, _scaleOnDrag, _scaleOnSticking,
                          _scaleOnStuck));
};

}  // namespace Cars
