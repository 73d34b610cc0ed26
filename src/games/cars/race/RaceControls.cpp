/*
 * Gives scene data small operations and events to wire: a hint that fades and then destroys
 * itself, scene loads by name, and a trigger filter. The filter resolves its layer once at
 * creation, then tests each collider's object with `Passes` and raises its enter or exit event on
 * a match.
 */
#include "games/cars/race/RaceControls.h"

#include "engine/animation/Animator.h"

namespace Cars {

void StartButton::OnCreate() { _animator = GetComponent<engine::Animator>(); }

void StartButton::StartButtonFade() {
  if (_animator) _animator->SetBool("Fading", true);
}

void StartButton::Destroy() { Object().Destroy(); }

void UIRace::Load(std::string_view scene) {
  // The check keeps the current scene running, with a warning, when the named one is absent.
  if (!engine::Scenes::Exists(scene)) {
    Log::Warning("The race's menu has no scene '{}' to load", scene);
    return;
  }
  engine::Scenes::Load(scene);
}

void TriggerEventController::OnCreate() {
  _targetLayer = NoLayer;
  try {
    // The lookup runs for every kind of check, so with the default "Car" tag a missing layer of
    // that name is normal and must not stop creation.
    _targetLayer = engine::Layers::Named(targetObject);
  } catch (const std::exception&) {
    // No layer of that name: a `Layer` check lets nothing pass.
  }
}

bool TriggerEventController::Passes(const SceneObject& other) const {
  switch (typeCheck) {
    case TypeCheck::Tag:
      return other.Tag() == targetObject;
    case TypeCheck::Name:
      // A part of the name is enough, with case respected: "Car" matches "RedCar" and "Car(Clone)"
      // but not "car". The tag check above needs the whole tag.
      return other.Name().find(targetObject) != std::string::npos;
    case TypeCheck::Layer:
      return _targetLayer != NoLayer && other.Layer() == _targetLayer;
  }
  return false;
}

void TriggerEventController::OnTriggerEnter(Collider& other) {
  if (Passes(other.Object())) colliderEnter();
}

void TriggerEventController::OnTriggerExit(Collider& other) {
  if (Passes(other.Object())) colliderExit();
}

void TriggerEventController::DestroySceneObject(Ref<SceneObject> target) {
  if (target) target->Destroy();
}

}  // namespace Cars
