// The garage's controls: arrows that slide the departments past the vehicle with the background
// following by layers, a race button that takes the right arrow's place on the last department
// and leads to the map, and a back button to the row of vehicles. While a slide runs all pointer
// input of the scene waits.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/ConstantsBoat.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/garage/Departments.h"

namespace Vehicles {

class UIGarage : public Component {
 public:
  static inline Ref<UIGarage> instance;

  void GoNextDepartment();
  void GoPreviousDepartment();
  void GoVehicleSelectionScene();
  void GoMap();

  int CurrentDepartmentIndex() const { return _currentDepartmentIndex; }
  bool IsSliding() const { return _isAction; }

  // False only while a wash puts the vehicle back as it was.
  bool CanGoRace = true;

  static constexpr float RaceButtonMoveSeconds = 1;
  static constexpr float MapLoadingScreenDelay = 0.5f;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { _raceBtnTweener.Kill(); }
  void MoveRaceButton(float positionY, const char* state);
  void SetButtonsActive(bool value);
  void ShowArrow(const Ref<SceneObject>& arrow, bool shown);
  void Slide(int oldIndex, bool backwards);
  void Finish(int oldIndex, bool backwards);

  Ref<DepartmentsController> departmentsController;
  Ref<SceneObject> _leftArrow, _rightArrow, _raceButton;
  int _currentDepartmentIndex = 0;
  Ref<Animator> _rightArrowAnimator, _raceButtonAnimator;
  std::vector<Ref<Button>> _raceButtons;
  Tween _raceBtnTweener;
  float _raceBtnStartPosY = 0;
  int _departmentsCount = 0;
  bool _isAction = false;
  // What the race button opens: the boats' map unless a kind names its own.
  std::string _raceScene = ConstantsBoat::GetScenePathByName(ConstantsBoat::Map);

  ENGINE_COMPONENT(UIGarage, Component,
                   Fields(departmentsController, _leftArrow, _rightArrow, _raceButton, _raceScene),
                   Operations(GoNextDepartment, GoPreviousDepartment, GoVehicleSelectionScene,
                              GoMap));
};

enum class ParalaxMethod { XPosition, TextureOffset };

// A layer of the garage's background and how far one slide moves it: world units for its place,
// texture widths for the picture's offset.
struct ParalaxLayer {
  Ref<SceneObject> layer;
  ParalaxMethod paralaxMethod = ParalaxMethod::XPosition;
  float step = 0;

  ENGINE_RECORD(ParalaxLayer, Fields(layer, paralaxMethod, step));
};

class GarageAnimations : public Component {
 public:
  static inline Ref<GarageAnimations> instance;

  void AnimateNext(Callback<> onComplete) { Animate(GarageAnimation::Next, std::move(onComplete)); }
  void AnimatePrevious(Callback<> onComplete) {
    Animate(GarageAnimation::Previous, std::move(onComplete));
  }

  float time = 1;
  std::vector<ParalaxLayer> paralaxLayers;

 private:
  void OnCreate() override { instance = this; }
  void OnDestroy() override;
  void Animate(GarageAnimation way, Callback<> onComplete);

  std::vector<Tween> _tweens;
  Tween _wait;

  ENGINE_COMPONENT(GarageAnimations, Component, Fields((time, AtLeast(0)), paralaxLayers));
};

// The tool row's spacing for narrow, middle and wide screens.
class GarageListSpacing : public Component {
 public:
  static float SpacingFor(float aspect, float tall, float middle, float wide);

 private:
  void OnCreate() override;

  float tall = 0, middle = 0, wide = 0;

  ENGINE_COMPONENT(GarageListSpacing, Component, Fields(tall, middle, wide));
};

// Layout values of the garage for one screen shape; it does nothing of itself.
class GarageSizeChanger : public Component {
  Ref<Camera> _camera;
  Ref<SceneObject> _conveer, _platform;
  Ref<GarageAnimations> _garageAnimations;
  float _sizeCamera = 5, _platformPositionY = 0, _conveerPositionY = 0;
  Vec2 _conveerSize{1, 1};
  std::vector<ParalaxLayer> _newParalaxLayers;

  ENGINE_COMPONENT(GarageSizeChanger, Component,
                   Fields(_camera, _conveer, _platform, _garageAnimations, _sizeCamera,
                          _platformPositionY, _conveerPositionY, _conveerSize, _newParalaxLayers));
};

}  // namespace Vehicles
