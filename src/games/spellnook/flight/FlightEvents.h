// How the pieces of the broom flight tell each other what happens: touches of the steering area,
// speed changes, the food chosen, the bar filling, collecting, hitting an obstacle, the sky's
// colour. One lives in the flight's place; whoever listens finds it through `Instance`. It also
// keeps the flight's score and the food chosen, and shows the food screen.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "games/spellnook/scrollmenu/Elements.h"
#include "ui/screens/ScreenConfiguration.h"

namespace Spellnook::Gameplay::FlightOnBroom {

// The sky's four colours, from its top down.
struct SkyColorGradient {
  Color colorTop = Color::Black, colorMidTop = Color::Black, colorMidBot = Color::Black,
        colorBot = Color::Black;

  ENGINE_RECORD(SkyColorGradient, Fields(colorTop, colorMidTop, colorMidBot, colorBot));
};

// A food to fly for: its name, its picture and the tilt it is shown at everywhere in the flight.
struct Food {
  FoodName name = FoodName::None;
  Ref<UiImage> image;
  Vec3 rotation;

  std::shared_ptr<Sprite> Picture() const { return image ? image->GetSprite() : nullptr; }

  ENGINE_RECORD(Food, Fields(name, image, rotation));
};

// The element a food earns: "FoodPizza".
std::string FoodUniqueName(FoodName name);

class FlightEvents : public Component {
 public:
  static inline Ref<FlightEvents> Instance;
  static constexpr float SelectLockSeconds = 2, FoodScreenDelaySeconds = 0.5f;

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
  void OnGameInitialized();
  void OnGameCompleted() { GameCompleted(); }
  void OnResetGame() { ResetGame(); }
  void OnShowFoodScreen() { ShowFoodScreen(); }
  void OnBarFilled();
  void OnReplaceTrackPiece() { ReplaceTrackPiece(); }
  void OnCollectItem() { CollectItem(); }
  void OnHitObstacle() { HitObstacle(); }
  // Once the bar is full, a stun that ends gives neither steering nor speed back: the hero is
  // flying off, and a touch would stop it on the way.
  void OnHitObstacleCompleted();
  void OnShowNumber(int number) { ShowNumber(number); }
  void OnUpdateSkyColor(SkyColorGradient colors) { UpdateSkyColor(colors); }
  void OnPlayParticlesOnCollect(Ref<SceneObject> at) { PlayParticlesOnCollect(at); }

  // Takes every handler of that owner off every event.
  void Forget(const Owner* owner);

  void ShowScreen();
  void ShowFlightMenuPopup();
  bool IsGameCompleted() const { return currentScore >= 1; }
  void ResetScore() { currentScore = 0; }
  void UpdateScore(int numberOfItemsCollected) {
    currentScore += oneFoodScore * static_cast<float>(numberOfItemsCollected);
  }
  void SetCurrentObject(const Food& food) { currentFood = food; }

  float oneFoodScore = 0.1f;
  Food currentFood;
  // Single precision on purpose: ten times 0.1 makes a little more than 1, so ten foods fill it.
  float currentScore = 0;
  bool canSelectFood = true;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;

  ScreenInternalID _foodScreen;
  bool _flightOver = false;

  ENGINE_COMPONENT(FlightEvents, Component,
                   Fields(_foodScreen, oneFoodScore, currentFood, canSelectFood),
                   Operations(OnAreaTouchStart, OnAreaTouchDown, OnAreaTouchUp, OnSelectItem,
                              OnBarAnimationCompleted, OnGameInitialized, OnGameCompleted,
                              OnResetGame, OnShowFoodScreen, OnBarFilled, OnReplaceTrackPiece,
                              OnCollectItem, OnHitObstacle, OnHitObstacleCompleted, OnShowNumber,
                              ShowScreen, ShowFlightMenuPopup));
};

// Every piece of the flight finds the hub through this, on first use.
class FlightPart {
 protected:
  FlightEvents& Events() {
    if (!_events) _events = FlightEvents::Instance;
    return *_events;
  }
  bool HasEvents() { return _events || FlightEvents::Instance; }

 private:
  Ref<FlightEvents> _events;
};

}  // namespace Spellnook::Gameplay::FlightOnBroom
