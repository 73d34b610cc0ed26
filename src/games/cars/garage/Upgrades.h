// The garage's upgrades: each platform offers one upgrade of its family at a time, from a shuffled
// queue. The child pulls it onto the car, where it snaps to the spot it was dropped on; dropped
// beside the car it falls out of the screen and its key goes to the back of the queue. A balloon
// platform keeps at most two balloons on the car; a disposable one offers nothing while its
// upgrade is on the car.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/delivery/Delivery.h"
#include "engine/pointers/PointerEvent.h"
#include "games/cars/garage/Departments.h"

namespace engine {
class Collider;
class SortingGroup;
}  // namespace engine

namespace Cars {

enum class UpgradesAttachingBehavior { Disposable, Balloon, Default };
enum class UpgradePlatformState { NotEmpty, Empty };
enum class UpgradeState { Dragging, OnPlatform, Attached, Falling, FlyingUp };

class UpgradePlatform;

class DragableUpgrade : public Component,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler,
                        public PointerDownHandler,
                        public PointerUpHandler {
 public:
  std::string key, type;
  UpgradeState upgradeState = UpgradeState::OnPlatform;

  // Binds the upgrade to its family's platform in this garage; run again for each upgrade on the
  // car when a garage opens.
  void Start();
  void OnInstantiated();
  void SetNewParentOnGarageScene(SceneObject& parent);
  Ref<engine::Collider> Collider2D() const { return _collider2D; }
  // The point on the car within reach of the attach point, if any.
  static std::optional<Vec2> Raycast(Vec2 attachPoint);
  static constexpr float AttachReach = 1;

 private:
  void OnFirstFrame() override { Start(); }
  void OnEnable() override;
  void OnDestroy() override;
  void OnBeginDrag(PointerEvent&) override;
  void OnDrag(PointerEvent&) override;
  void OnEndDrag(PointerEvent&) override;
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnFocus(bool focused) override;
  Vec3 TouchPosition() const;
  Vec3 AttachPosition() const;
  void Attach(Vec2 hit);
  void FallDown();
  void KillTweens();

  Ref<SceneObject> attachPoint;
  float garageSize = 150, upgradeSizeOffset = 1, yOffset = 1;
  bool isBalloon = false;

  Ref<UpgradePlatform> _upgradePlatform;
  bool _isScaled = false, _shouldBeDestroyed = false;
  Vec2 _startScale{1, 1};
  Ref<engine::SortingGroup> _sortingGroup;
  Ref<engine::Collider> _collider2D;
  std::vector<Tween> _tweens;

  friend class UpgradePlatform;

  ENGINE_COMPONENT(DragableUpgrade, Component,
                   Fields(key, type, attachPoint, garageSize, upgradeSizeOffset, yOffset,
                          isBalloon));
};

class UpgradePlatform : public Component {
 public:
  std::string mainPath, upgradeType;
  UpgradesAttachingBehavior upgradesAttachingBehavior = UpgradesAttachingBehavior::Default;
  std::vector<std::string> upgradesKeys;
  UpgradePlatformState platformState = UpgradePlatformState::Empty;
  std::vector<Ref<DragableUpgrade>> balloonsList;

  void CreateNextUpgrade();
  void AddUpgradeToQueue(const std::string& upgradeKey);
  void OnQueueAdd();
  void PullUpgradeOutOfPlatform() { platformState = UpgradePlatformState::Empty; }
  void PopIn(Callback<> onComplete);
  void PopUp(Callback<> onComplete);
  const std::deque<std::string>& Queue() const { return _upgradesKeysQueue; }
  // Where an upgrade of this key lies in the content.
  std::string TemplateKey(const std::string& upgradeKey) const;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { _pop.Kill(); }
  void OnCreated(const engine::Delivery::InstanceHandle& handle, const std::string& key);

  float _platformStartYPosition = 0;
  std::deque<std::string> _upgradesKeysQueue;
  bool _isNext = true;
  engine::Delivery::InstanceHandle _instantiateOperation;
  Tween _pop;

  ENGINE_COMPONENT(UpgradePlatform, Component,
                   Fields(mainPath, upgradeType, upgradesAttachingBehavior, upgradesKeys),
                   Operations(CreateNextUpgrade, OnQueueAdd, PullUpgradeOutOfPlatform));
};

class UpgradeDepartment : public DepartmentBase {
 public:
  static inline Ref<UpgradeDepartment> Instance;

  void PrepareCar() override;
  Ref<UpgradePlatform> GetUpgradesPlatform(const std::string& upgradeType) const;

 private:
  void OnCreate() override;

  std::vector<Ref<UpgradePlatform>> _upgradePlatforms;

  ENGINE_COMPONENT(UpgradeDepartment, DepartmentBase);
};

}  // namespace Cars
