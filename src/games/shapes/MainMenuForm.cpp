#include "analytics/AppTrackZolt.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/WorldText.h"
#include "games/shapes/GameMenus.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/Popups.h"
#include "games/shapes/SceneLoader.h"

namespace Shapes {

using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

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
    auto checker = InternetChecker::Instance();
    UpdateRatingStatistic(statistics, GameBase::IoC::Resolve<RatingManager>(),
                          checker && checker->IsInternetAvailable());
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

// A game scene's form: the back key opens the game's menu over the play, with the music at half,
// and the menu's answer is applied once it has gone. The corner's Home button leads to the game's
// menu at once.
class GameForm : public Component, public IBackButton {
 public:
  void BackButton() override {
    if (_leaving || !PopupsContainer::Instance) return;
    Ref<SceneObject> menu = PopupsContainer::Instance->Object().Find(_menuName);
    // Still there while it leaves, when its answer is yet to be applied.
    if (!menu || menu->IsActiveSelf()) return;
    Prepare(*menu);
    if (!PopupsContainer::Instance->Open(_menuName, [this, menu] {
          FadeMusic(1);
          if (menu) Apply(*menu);
        })) {
      return;
    }
    FadeMusic(0.5f);
  }
  void ToMainMenu() {
    if (_leaving || !_sceneLoader) return;
    _leaving = true;
    _sceneLoader->SwitchToScene(Scenes::MainMenu);
  }

 protected:
  virtual void Prepare(SceneObject& menu) = 0;
  virtual void Apply(SceneObject& menu) = 0;

 private:
  void OnCreate() override {
    _sceneLoader = GameBase::IoC::Resolve<SceneLoader>();
    if (_sceneLoader) _sceneLoader->currentForm = this;
    _music = GetComponent<AudioSource>();
  }
  void OnDestroy() override {
    if (_sceneLoader && _sceneLoader->currentForm == this) _sceneLoader->currentForm = nullptr;
  }
  void FadeMusic(float volume) {
    if (_music) Tweens::To(_music, &AudioSource::Volume, &AudioSource::SetVolume, volume, 0.5f);
  }

  std::string _menuName;
  Ref<SceneLoader> _sceneLoader;
  Ref<AudioSource> _music;
  bool _leaving = false;

  ENGINE_COMPONENT(GameForm, Component, Fields(_menuName), Operations(ToMainMenu));
};

// The level games' form. Until the field plays levels, the level chosen in the game's menu is the
// only one offered.
class MainGameForm : public GameForm {
 private:
  void Prepare(SceneObject& menu) override {
    auto popup = menu.GetComponent<MainGameMenuPopup>();
    if (!popup) return;
    popup->Reset();
    popup->SetMaxLevelId(1);
    popup->SetLevelId(_gameManager ? _gameManager->LevelId : 1);
    popup->SetCurrentLevelId(popup->LevelId());
    popup->SetIsLevelComplete(false);
  }
  void Apply(SceneObject& menu) override {
    auto popup = menu.GetComponent<MainGameMenuPopup>();
    if (!popup) return;
    if (popup->Result() == GameMenuResult::Home) ToMainMenu();
    if (popup->Result() == GameMenuResult::Start && _gameManager) {
      _gameManager->LevelId = popup->LevelId();
    }
  }

  std::shared_ptr<GameManager> _gameManager;

  ENGINE_COMPONENT(MainGameForm, GameForm, Fields(_gameManager));
};

// The endless game's form: its pause menu shows the round's score so far.
class ExtraGameForm : public GameForm {
 private:
  void Prepare(SceneObject& menu) override {
    auto popup = menu.GetComponent<ExtraGameMenuPopup>();
    if (!popup) return;
    popup->Reset();
    popup->SetScore(0);
  }
  void Apply(SceneObject& menu) override {
    auto popup = menu.GetComponent<ExtraGameMenuPopup>();
    if (popup && popup->Result() == ExtraGameMenuResult::Home) ToMainMenu();
  }

  ENGINE_COMPONENT(ExtraGameForm, GameForm);
};

}  // namespace Shapes
