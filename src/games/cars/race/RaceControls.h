// The small pieces of a race scene's start and finish that scene data wires: the start's hint
// that fades away, the scene loads of a race's own menu, and triggers that call what the scene
// names when the car, or whatever it names, comes in or goes out.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"

namespace engine {
class Animator;
}

namespace Cars {

// The start's hint: `StartButtonFade` sets its animator's "Fading", whose fading state ends by
// calling `Destroy`.
class StartButton : public Component {
 public:
  void StartButtonFade();
  void Destroy();

 private:
  void OnCreate() override;

  Ref<engine::Animator> _animator;
  // Never set: the fade always runs.
  [[maybe_unused]] bool _isTaped = false;

  ENGINE_COMPONENT(StartButton, Component, Operations(StartButtonFade, Destroy));
};

// A race menu's loads, by scene name; a scene that the pack does not hold loads nothing.
class UIRace : public Component {
 public:
  void ReloadRaceScene() { Load(RaceScene); }
  void LoadGarageScene() { Load(GarageScene); }

  static constexpr std::string_view RaceScene = "Race", GarageScene = "Garage_Standart";

 private:
  static void Load(std::string_view scene);

  ENGINE_COMPONENT(UIRace, Component, Operations(ReloadRaceScene, LoadGarageScene));
};

enum class TypeCheck { Tag, Name, Layer };

// Calls `colliderEnter` and `colliderExit` for what comes into and out of its trigger: by `Tag`,
// what carries the tag `targetObject`; by `Name`, what has it in its name; by `Layer`, what lies on
// the layer of that name (none, when no layer has it).
class TriggerEventController : public Component, public engine::TriggerHandler {
 public:
  void DestroyMainObject() { Object().Destroy(); }
  void DestroySceneObject(Ref<SceneObject> target);

  bool Passes(const SceneObject& other) const;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static constexpr int NoLayer = -1;

  std::string targetObject = "Car";
  TypeCheck typeCheck = TypeCheck::Tag;
  int _targetLayer = NoLayer;
  Event<> colliderEnter, colliderExit;

  ENGINE_COMPONENT(TriggerEventController, Component,
                   Fields(targetObject, typeCheck, colliderEnter, colliderExit),
                   Operations(DestroyMainObject, DestroySceneObject));
};

}  // namespace Cars
