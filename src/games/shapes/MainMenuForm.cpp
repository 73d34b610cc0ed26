#include "analytics/AppTrackZolt.h"
#include "engine/text/WorldText.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/SceneLoader.h"

namespace Shapes {

// The game's own menu: the three level games and the endless one, the best score, and home. Only
// the first tap on a game counts, so that a second cannot start another load.
class MainMenuForm : public Component {
 public:
  void OnColors() { Start("Colors"); }
  void OnSizes() { Start("Sizes"); }
  void OnNames() { Start("Names"); }
  void OnExtra() { Start("Extra"); }
  void OnHome() {
    if (_leaving) return;
    _leaving = true;
    BackToMenu::ToMenu();
  }

 private:
  void OnFirstFrame() override {
    auto* statistics = GameBase::IoC::Resolve<StatisticManager>();
    if (_bestScore) {
      _bestScore->SetText(
          std::to_string(statistics ? statistics->GetValue(StatisticKey::ExtraGameBestScore) : 0));
    }
  }
  void Start(const std::string& gameType) {
    if (_leaving || !_gameManager) return;
    _leaving = true;
    AppTrackZolt& tracker = AppTrackZolt::Current();
    tracker.CurrentMiniGameType = gameType;
    tracker.SendEventWithTwoParams("indoor_tapon_subgame");
    if (auto* statistics = GameBase::IoC::Resolve<StatisticManager>()) {
      statistics->IsMiniGameWasRun = true;
    }
    if (!_gameManager->StartGame(gameType)) _leaving = false;
  }

  std::shared_ptr<GameManager> _gameManager;
  Ref<WorldText> _bestScore;
  bool _leaving = false;

  ENGINE_COMPONENT(MainMenuForm, Component, Fields(_gameManager, _bestScore),
                   Operations(OnColors, OnSizes, OnNames, OnExtra, OnHome));
};

// A game scene's form for now: the back key and its button lead to the game's menu.
class GameForm : public Component, public IBackButton {
 public:
  void BackButton() override {
    if (_leaving || !_sceneLoader) return;
    _leaving = true;
    _sceneLoader->SwitchToScene(Scenes::MainMenu);
  }
  void ToMainMenu() { BackButton(); }

 private:
  void OnCreate() override {
    _sceneLoader = GameBase::IoC::Resolve<SceneLoader>();
    if (_sceneLoader) _sceneLoader->currentForm = this;
  }
  void OnDestroy() override {
    if (_sceneLoader && _sceneLoader->currentForm == this) _sceneLoader->currentForm = nullptr;
  }

  Ref<SceneLoader> _sceneLoader;
  bool _leaving = false;

  ENGINE_COMPONENT(GameForm, Component, Operations(ToMainMenu));
};

}  // namespace Shapes
