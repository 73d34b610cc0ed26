// How the pieces of the broom flight tell each other what happens: touches of the steering area,
// speed changes, the food chosen, the bar filling, collecting, hitting an obstacle, the sky's
// colour. One lives in the flight's place; whoever listens finds it through `Instance`.
#pragma once

#include "engine/Engine.h"

namespace Spellnook::Gameplay::FlightOnBroom {

// The sky's four colours, from its top down.
struct SkyColorGradient {
  Color colorTop = Color::Black, colorMidTop = Color::Black, colorMidBot = Color::Black,
        colorBot = Color::Black;

  ENGINE_RECORD(SkyColorGradient, Fields(colorTop, colorMidTop, colorMidBot, colorBot));
};

class FlightEvents : public Component {
 public:
  static inline Ref<FlightEvents> Instance;

  Event<> AreaTouchStart, AreaTouchDown, AreaTouchUp;
  Event<float> ChangeAcceleratingObjectsSpeed;
  Event<> SelectItem, BarAnimationCompleted, GameInitialized, GameCompleted, ResetGame,
      ShowFoodScreen, BarFilled, ReplaceTrackPiece, CollectItem, HitObstacle, HitObstacleCompleted;
  Event<int> ShowNumber;
  Event<SkyColorGradient> UpdateSkyColor;
  Event<Ref<SceneObject>> PlayParticlesOnCollect;

  void OnAreaTouchStart() { AreaTouchStart(); }
  void OnAreaTouchDown() { AreaTouchDown(); }
  void OnAreaTouchUp() { AreaTouchUp(); }
  void OnChangeAcceleratingObjectsSpeed(float speed01) { ChangeAcceleratingObjectsSpeed(speed01); }
  void OnSelectItem() { SelectItem(); }
  void OnBarAnimationCompleted() { BarAnimationCompleted(); }
  void OnGameInitialized() { GameInitialized(); }
  void OnGameCompleted() { GameCompleted(); }
  void OnResetGame() { ResetGame(); }
  void OnShowFoodScreen() { ShowFoodScreen(); }
  void OnBarFilled() { BarFilled(); }
  void OnReplaceTrackPiece() { ReplaceTrackPiece(); }
  void OnCollectItem() { CollectItem(); }
  void OnHitObstacle() { HitObstacle(); }
  void OnHitObstacleCompleted() { HitObstacleCompleted(); }
  void OnShowNumber(int number) { ShowNumber(number); }
  void OnUpdateSkyColor(SkyColorGradient colors) { UpdateSkyColor(colors); }
  void OnPlayParticlesOnCollect(Ref<SceneObject> at) { PlayParticlesOnCollect(at); }

 private:
  void OnCreate() override { Instance = this; }

  ENGINE_COMPONENT(FlightEvents, Component,
                   Operations(OnAreaTouchStart, OnAreaTouchDown, OnAreaTouchUp, OnSelectItem,
                              OnBarAnimationCompleted, OnGameInitialized, OnGameCompleted,
                              OnResetGame, OnShowFoodScreen, OnBarFilled, OnReplaceTrackPiece,
                              OnCollectItem, OnHitObstacle, OnHitObstacleCompleted, OnShowNumber));
};

}  // namespace Spellnook::Gameplay::FlightOnBroom
