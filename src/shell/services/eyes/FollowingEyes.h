// Characters' eyes that follow the hero.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"

namespace Common::EyesStaring {

// What the eyes look at. The game's hero sets it when it is created.
inline Ref<SceneObject> HeroFocusPoint;

class IEyesSetterDeadpanLook {
 public:
  virtual ~IEyesSetterDeadpanLook() = default;
  // Stops following, and returns to a blank look.
  virtual void SetDeadpanLook() = 0;
};

struct EyeStaring {
  // The pupil, and the centre of its eye.
  Ref<SceneObject> eye, sclera;

  ENGINE_RECORD(EyeStaring, Fields(eye, sclera));
};

// Moves eyes together: the first leads, and the others copy its offset.
class EyesStaring : public Component, public IEyesSetterDeadpanLook {
 public:
  void SetDeadpanLook() override;

 private:
  void OnEnable() override { _isStaring = true; }
  void OnFrame() override;
  Task<> ReturnToCentres();

  float _radiusOfMovement = 0, _eyeMovementSpeed = 0, _initLookTime = 0;
  std::vector<EyeStaring> _eyes;
  bool _isStaring = false;

  ENGINE_COMPONENT(EyesStaring, Component,
                   Fields(_radiusOfMovement, _eyeMovementSpeed, _initLookTime, _eyes),
                   Operations(SetDeadpanLook));
};

struct Eye {
  // The centre of the eye, and its pupil.
  Ref<SceneObject> eyeParent, eye;
  float radiusOfMovement = 0;

  ENGINE_RECORD(Eye, Fields(eyeParent, eye, radiusOfMovement));
};

// Moves each eye on its own: always with `onUpdate`, or else while something is in its trigger.
class StalkingEye : public Component, public TriggerHandler {
  void OnFrame() override {
    if (_onUpdate) Stalk();
  }
  void OnTriggerStay(Collider&) override {
    if (!_onUpdate) Stalk();
  }
  void Stalk();

  float eyeSpeed = 1;
  std::vector<Eye> eyes;
  bool _onUpdate = false;

  ENGINE_COMPONENT(StalkingEye, Component, Fields(eyeSpeed, eyes, _onUpdate));
};

}  // namespace Common::EyesStaring
