// The sticker department: platforms in a row, each offering one sticker at a time. A sticker
// pulled onto the vehicle is stamped into its picture; one dropped beside it falls away. Each
// sticker taken makes its platform bring up the next design, round and round.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/pointers/PointerEvent.h"
#include "games/vehicles/garage/Departments.h"
#include "games/vehicles/sounds/Sound.h"

namespace Vehicles {

class StickerPlatform;

// A sticker's clips on its `Sound`, in this order: lifted, stuck, and let go off the vehicle.
inline constexpr int StickerLiftClip = 0, StickerStuckClip = 1, StickerDropClip = 2;

// Lets a sticker go off the vehicle: it is heard dropping, falls out of sight and goes. `sticker`
// is removed at once, so the sticker can no longer be taken.
void DropSticker(Component& sticker);
// The sticker's picture as the child holds it, in the world: the stamp on the vehicle is as big.
Vec2 HeldSize(const Component& sticker);

class StickerDepartment : public DepartmentBase {
 public:
  static inline Ref<StickerDepartment> instance;

  void PrepareCar() override;
  Ref<StickerPlatform> GetStickerPlatform(const std::string& stickerType) const;

  std::shared_ptr<Texture> defaultTexture;

 private:
  void OnCreate() override;

  std::vector<Ref<StickerPlatform>> _stickerPlatforms;

  ENGINE_COMPONENT(StickerDepartment, DepartmentBase, Fields(defaultTexture));
};

// What the garages' sticker platforms share: the kind of sticker offered, the drop out of sight and
// back up with a new sticker, and the pin that falls off and comes back with it.
class StickerPlatformBase : public Component {
 public:
  // The platform drops, then `onComplete` runs.
  void PopIn(Callback<> onComplete);
  // The platform comes back up, then `onComplete` runs.
  void PopUp(Callback<> onComplete);

  // How far a platform drops to change its sticker, in its own units, and how long each way takes.
  static constexpr float DropDistance = 500;
  static constexpr float PopSeconds = 0.3f;

  std::string stickerType;

 protected:
  StickerPlatformBase() = default;
  // Keeps a new sticker of the platform hidden while the platform drops, shows it as it comes back
  // up, and lets it be taken once it stands.
  void Reveal(Ref<SceneObject> sticker);
  void OnDestroy() override { _move.Kill(); }

  bool _isFree = false;
  Ref<Animator> pin;

 private:
  float _platformStartYPosition = 0;
  Tween _move;

  ENGINE_COMPONENT(StickerPlatformBase, Component, Fields(stickerType, _isFree, pin));
};

class StickerPlatform : public StickerPlatformBase {
 public:
  void CreateNextSticker();

 private:
  void OnFirstFrame() override;

  std::vector<std::shared_ptr<Template>> stickerPrefabs;
  std::vector<std::shared_ptr<Template>> _extendedStickerPrefabs;
  std::deque<std::shared_ptr<Template>> _stickersPrefabsQueue;

  ENGINE_COMPONENT(StickerPlatform, StickerPlatformBase,
                   Fields(stickerPrefabs, _extendedStickerPrefabs), Operations(CreateNextSticker));
};

class DragableSticker : public Component,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
 public:
  // Stickers stamped whose stamp animation is still running.
  static inline int stickersStack = 0;

  // World height that a dropped sticker falls to.
  static constexpr float FallHeight = -11;

  std::string type;
  std::shared_ptr<Texture> stickerTexture;
  Ref<StickerPlatform> _stickerPlatform;

  bool IsDragged() const { return _canDrag; }

 private:
  void OnCreate() override { _sound = GetComponent<Sound>(); }
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override {
    if (paused) OnFocus(false);
  }
  void OnDestroy() override;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  // Where the first finger holds the sticker, in the world.
  Vec3 HeldPlace() const;
  bool OverVehicle(Vec3 place) const;
  void Stick();
  void DropDown();
  void KillTweens();

  std::string _vehicleTag;
  float yOffset = 1;
  Vec2 _scaleOnDrag{1.1f, 0.5f};
  Vec2 _scaleOnSticking{1, 0.2f};
  Vec2 _scaleOnStuck{1.1f, 0.2f};

  Ref<PaintCanvas> _ridadUduzu;
  bool _canDrag = false;
  Ref<Sound> _sound;
  Tween _scale, _move;

  ENGINE_COMPONENT(DragableSticker, Component,
                   Fields(_vehicleTag, stickerTexture, type, yOffset, _scaleOnDrag,
                          _scaleOnSticking, _scaleOnStuck));
};

}  // namespace Vehicles
