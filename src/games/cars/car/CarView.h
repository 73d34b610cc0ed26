// The car's root: what the garage builds on the car (its paint, wheels and upgrades), and the
// switch between the scenes' ways of showing it. In a garage the car stands still, without its
// animator, painted on a readable copy of its picture; on the map its bodies are static; on a
// track its bodies, animator and particles run and its collider takes the outline kept from the
// garage.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {
class Animator;
class ParticleSystem;
class PolygonCollider;
class Texture;
}  // namespace engine

namespace Cars {

class CarWheel;

enum class WheelPosition { Front, Rear, MiddleFront, MiddleRear };

struct CustomVector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const CustomVector3&) const = default;
  ENGINE_RECORD(CustomVector3, Fields(x, y, z));
};

struct UpgradeModel {
  std::string key, type;
  CustomVector3 position;
  bool operator==(const UpgradeModel&) const = default;
  ENGINE_RECORD(UpgradeModel, Fields(key, type, position));
};

class DragableUpgrade;

class CarView : public Component {
 public:
  static inline Ref<CarView> instance;
  // The paint of the car last set up in the garage, and an unchanged copy of it.
  static inline std::shared_ptr<engine::Texture> MainTexture, FirstLoadTexture;

  std::string carKey;
  std::vector<UpgradeModel> upgrades;
  std::vector<Ref<DragableUpgrade>> draggableUpgrades;
  bool isHeroLoaded = false;
  Ref<engine::Animator> carAnimator;
  std::vector<Vec2> carColliderPoints;
  std::string frontWheelKey, middleFrontWheelKey, middleRearWheelKey, rearWheelKey;
  bool isSkiingCar = false;
  bool isTextureSet = false;
  // The garage's pending wheel freeze after a wheel change.
  Tween delay;

  void SetMainTexture();
  static std::shared_ptr<engine::Texture> ScaleTexture(const engine::Texture& source,
                                                       int targetWidth, int targetHeight);
  void SetMainSprite();
  void ChangeWheel(const std::string& wheelKey, WheelPosition wheelPosition);
  const std::string& GetWheelKey(WheelPosition wheelPosition) const;
  void SetWheel(WheelPosition wheelPosition, const SceneObject& wheel);
  void AddUpgrade(Ref<DragableUpgrade> upgrade);
  void RemoveUpgrade(const std::string& upgradeKey);
  void SetEnabledUpgradesColliders(bool value);
  static CustomVector3 ConvertVector3ToCustomVector3(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
  }

  void EnableCarAnimator();
  void DisableCarAnimator();
  void ChangeParticleEnable(bool enable, bool disableWheelParticles);
  void ChangeEnableAnimator(bool enable);
  void WheelParticleEnable(bool enable);
  void DisableMotor();
  void SetCollider();
  void ResetCollider();
  void EnablePhysics();
  void DisablePhysics();
  void ChangePhysicsWheels(engine::BodyType type);
  void FreezeWheelsByX();
  void SetFreezeX(bool freeze);
  void SetFreezeRotation(bool freeze);

  // The wheel slot of a position: "RearWheel", "MiddleFrontWheel", "MiddleRearWheel" or
  // "FrontWheel".
  static std::string_view SlotName(WheelPosition wheelPosition);
  Ref<CarWheel> Drive() const { return _currentCarWheel; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void RefreshParticles();

  Ref<CarWheel> _currentCarWheel;
  Ref<Body> _body;
  std::vector<Ref<engine::ParticleSystem>> _carsParticle;
  Ref<engine::PolygonCollider> _collider;
  std::string _lastBrush;
  bool _subscribed = false;

  ENGINE_COMPONENT(CarView, Component,
                   Fields(carKey, carAnimator, isSkiingCar, frontWheelKey, middleFrontWheelKey,
                          middleRearWheelKey, rearWheelKey),
                   Operations(EnableCarAnimator, DisableCarAnimator, SetCollider, ResetCollider,
                              EnablePhysics, DisablePhysics, FreezeWheelsByX, DisableMotor));
};

}  // namespace Cars
