// The ways along the cars game's road: a car's tile on the list, the map's routes and the scenes'
// buttons (back, home, the map), and the garage's word for the car's garage type.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "shell/services/preferences/IslandType.h"

namespace engine {
class ShapeRenderer;
}

namespace Cars {

// The key of the garage of the car that was picked last.
std::string CurrentGaragePath();

// A car's tile on the list: a tap keeps the car and opens its garage.
class CarListItem : public Component {
 public:
  void OnClick();
  void OnSetInMemoryComplete();

  // Taps are ignored once one has been taken, until the list opens again.
  static inline bool isClicked = false;

 private:
  void OnCreate() override { isClicked = false; }

  IslandType _type = IslandType::Standart;
  SceneKey sceneName;
  TemplateKey car;
  Ref<SceneObject> _contentPositionSaver;

  ENGINE_COMPONENT(CarListItem, Component, Fields(_type, sceneName, car, _contentPositionSaver),
                   Operations(OnClick));
};

// A place on the map, drawn as a filled outline: a finger over it colours the fill, a tap hands
// its town to the track and opens it.
class MapPieceButton : public Component {
 public:
  void OnPointerEnter();
  void OnPointerExit();
  void OnClick();

  static constexpr Color PRESSED_BTN_MATERIAL_COLOR{1.0f, 0.611f, 0.196f, 1.0f};

 private:
  void OnCreate() override;

  SceneKey referenceLoadScene;
  TemplateKey locationReference, locationBackgroundReference;
  std::string locationNameAnalytics;
  Ref<engine::ShapeRenderer> _currentMaterial;
  Color _startColor;
  bool _isClicked = false;

  ENGINE_COMPONENT(MapPieceButton, Component,
                   Fields(referenceLoadScene, locationReference, locationBackgroundReference,
                          locationNameAnalytics),
                   Operations(OnPointerEnter, OnPointerExit, OnClick));
};

// What the scenes' buttons call.
class SceneLoader : public Component {
 public:
  void LoadScene(const std::string& sceneName);
  // Out of the garage: to the list, or home. Once a scene.
  void LoadSceneHomeButton(const std::string& sceneName);
  // Back to the garage of the car's garage type. Once a scene.
  void LoadPreviousScene(bool isHomeButton);
  void LoadMap();
  void BackToList();
  void BackToGarage() { LoadPreviousScene(false); }
  void SendEventTapOnMainMenu();
  void SendEventBackToGameMenu();
  // A tap on a spray in the scene `sceneName`.
  void TapSpray(const std::string& sceneName);

  bool isButtonClicked = false;

 private:
  static void LetGoOfTheCar();

  ENGINE_COMPONENT(SceneLoader, Component,
                   Operations(LoadScene, LoadSceneHomeButton, LoadMap, BackToList, BackToGarage,
                              SendEventTapOnMainMenu, SendEventBackToGameMenu, TapSpray));
};

}  // namespace Cars
