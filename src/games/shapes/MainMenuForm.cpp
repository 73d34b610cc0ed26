#include "analytics/AppTrackZolt.h"
#include "core/connectivity/InternetChecker.h"
#include "core/storage/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/text/WorldText.h"
#include "games/shapes/ExtraGame.h"
#include "games/shapes/GameMenus.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/MainGame.h"
#include "games/shapes/ParentalGatePopup.h"
#include "games/shapes/Popups.h"
#include "games/shapes/SceneLoader.h"

namespace Shapes {

using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

// The endless game's best score in the menu.
class ExtraGameView : public GameBase::StateComponent {
 private:
  void OnExpose() override {
    StateComponent::OnExpose();
    mStatistics = GameBase::IoC::Resolve<StatisticManager>();
    InvalidateState();
  }
  void OnDispose() override {
    mStatistics = nullptr;
    StateComponent::OnDispose();
  }
  void OnUpdateState() override {
    int32_t best = mStatistics ? mStatistics->GetValue(StatisticKey::ExtraGameBestScore) : 0;
    if (mScoreText) mScoreText->SetText(std::to_string(best));
    if (mScoreObject) mScoreObject->SetActive(true);
  }

  Ref<SceneObject> mScoreObject;
  Ref<WorldText> mScoreText;
  StatisticManager* mStatistics = nullptr;

  ENGINE_COMPONENT(ExtraGameView, StateComponent, Fields(mScoreObject, mScoreText));
};

// The game's own menu: the three level games and the endless one, the grown-ups' corner behind the
// gate, and home.
class MainMenuForm : public Form {
 public:
  // Starts the game that the button is named after, at the level last started in it.
  void OnGameButton(Ref<SceneObject> button) {
    if (!button || !mGameManager || _leaving) return;
    int level = 1;
    if (auto* user = GameBase::IoC::Resolve<Prefs::Data>()) {
      // Something other than a number there starts at the first level.
      try {
        level = std::max(1, (*user)[button->Name()].ToInt());
      } catch (const formats::CastError&) {
      }
    }
    mGameManager->LevelId = level;
    _leaving = true;
    if (!mGameManager->StartGame(button->Name())) _leaving = false;
  }
  void OnSettingsButton() { ParentalGatePopup::Show("Settings"); }
  // Outside links lie behind the gate.
  void OnCompanyButton() { ParentalGatePopup::OpenCompanyPage(); }
  void OnHome() {
    if (_leaving) return;
    _leaving = true;
    BackToMenu::ToMenu();
  }

 private:
  void OnExpose() override {
    Form::OnExpose();
    _leaving = false;
  }
  void OnActivate() override {
    // Popups switch input off while they move, and one may have been cut off on the way.
    if (EventSystem* input = EventSystem::Current().Get()) input->SetEnabled(true);
  }
  // Also when a popup above it has closed: the best score may have changed meanwhile.
  void GotTop() override {
    InvalidateState();
    if (!mExtraGameView) mExtraGameView = FindComponent<ExtraGameView>();
    if (mExtraGameView) {
      mExtraGameView->InvalidateState();
      mExtraGameView->UpdateState();
    }
    auto checker = InternetChecker::Instance();
    UpdateRatingStatistic(GameBase::IoC::Resolve<StatisticManager>(),
                          GameBase::IoC::Resolve<RatingManager>(),
                          checker && checker->IsInternetAvailable());
  }

  std::shared_ptr<GameManager> mGameManager;
  // The score lies in the scene below the form; found there when not set.
  Ref<ExtraGameView> mExtraGameView;
  bool _leaving = false;

  ENGINE_COMPONENT(MainMenuForm, Form, Fields(mGameManager, mExtraGameView),
                   Operations(OnGameButton, OnSettingsButton, OnCompanyButton, OnHome));
};

// A game's button in the menu, named by the game it starts. Only its first tap counts, so that a
// second cannot start another load.
class MainMenuButton : public Component {
 public:
  void OnClick() {
    if (_isClick) return;
    _isClick = true;
    AppTrackZolt& tracker = AppTrackZolt::Current();
    tracker.CurrentMiniGameType = Object().Name();
    tracker.SendEventWithTwoParams("indoor_tapon_subgame");
    if (auto* statistics = GameBase::IoC::Resolve<StatisticManager>()) {
      statistics->IsMiniGameWasRun = true;
    }
    // The menu's form lives above the scene, so a button in the scene asks the form manager.
    MainMenuForm* form = _menuForm.Get();
    if (!form) {
      auto* forms = GameBase::IoC::Resolve<FormManager>();
      form = forms ? forms->Get<MainMenuForm>() : nullptr;
    }
    if (form) form->OnGameButton(&Object());
  }

 private:
  Ref<MainMenuForm> _menuForm;
  bool _isClick = false;

  ENGINE_COMPONENT(MainMenuButton, Component, Fields(_menuForm), Operations(OnClick));
};

// A game scene's form: the back key opens the game's menu over the play, with the music at half,
// and the menu's answer is applied once it has gone. Its Home button leads to the game's menu.
class GameForm : public Form {
 public:
  void BackButton() override {
    if (_leaving) return;
    // Refused while that menu is open, also while it leaves and its answer is yet to come.
    PopupForm::Show(_menuName,
                    {this,
                     [this](Form& menu) {
                       FadeMusic(0.5f);
                       Prepare(menu);
                     }},
                    {this, [this](Form& menu) {
                       FadeMusic(1);
                       Apply(menu);
                     }});
  }
  void ToMainMenu() {
    if (_leaving || !_sceneLoader) return;
    _leaving = true;
    _sceneLoader->SwitchToScene(Scenes::MainMenu);
  }

 protected:
  virtual void Prepare(Form& menu) = 0;
  virtual void Apply(Form& menu) = 0;

 protected:
  void OnExpose() override {
    Form::OnExpose();
    _leaving = false;
    _sceneLoader = GameBase::IoC::Resolve<SceneLoader>();
    if (_sceneLoader) _sceneLoader->currentForm = this;
    mStatistics = GameBase::IoC::Resolve<StatisticManager>();
  }
  void OnDispose() override {
    if (_sceneLoader && _sceneLoader->currentForm == this) _sceneLoader->currentForm = nullptr;
    _sceneLoader = nullptr;
    mStatistics = nullptr;
    Form::OnDispose();
  }
  void OnActivate() override {
    _gameMusic = GetComponent<AudioSource>();
    if (_gameMusic) {
      _gameMusic->SetVolume(1);
      _gameMusic->Play();
    }
  }
  void OnDeactivate() override {
    if (_gameMusic) _gameMusic->Stop();
  }
  // Marks a game as played in this run and for the rating.
  void CountPlay() {
    if (!mStatistics) return;
    mStatistics->SetValue(StatisticKey::IsPlayedGame, 1);
    mStatistics->IsMiniGameWasRun = true;
  }
  void FadeMusic(float volume) {
    if (_gameMusic) {
      Tweens::To(_gameMusic, &AudioSource::Volume, &AudioSource::SetVolume, volume, 0.5f);
    }
  }

  StatisticManager* mStatistics = nullptr;

 private:
  std::string _menuName;
  Ref<SceneLoader> _sceneLoader;
  Ref<AudioSource> _gameMusic;
  bool _leaving = false;

  ENGINE_COMPONENT(GameForm, Form, Fields(_menuName), Operations(ToMainMenu));
};

// The level games' form: it pauses the field while anything covers it, and opens the level menu
// when a level is complete, on the menu button and on the back key.
class MainGameForm : public GameForm {
 public:
  // The next level is opened for the game type, and the level menu shows the stars.
  void OnGameFieldLevelComplete(MainGame::GameField& field) {
    int next = field.LevelId() + 1;
    if (GetLastOpenedLevelId() < next) SetLastOpenedLevelId(next);
    if (mStatistics) mStatistics->Save();
    ShowGameMenu(true);
  }
  int GetLastOpenedLevelId() const {
    const char* key = LevelKey();
    int level = key && mStatistics ? mStatistics->GetValue(key) : 0;
    return level != 0 ? level : 1;
  }
  void SetLastOpenedLevelId(int level) {
    if (const char* key = LevelKey(); key && mStatistics) mStatistics->SetValue(key, level);
  }

 private:
  const char* LevelKey() const {
    if (!mGameField) return nullptr;
    const std::string& type = mGameField->GameType();
    if (type == "Colors") return "ColorsLevel";
    if (type == "Sizes") return "SizesLevel";
    if (type == "Names") return "NamesLevel";
    return nullptr;
  }
  void OnActivate() override {
    GameForm::OnActivate();
    InvalidateState();
    mGameField = FindComponent<MainGame::GameField>();
    if (mGameField) {
      mGameField->AddLevelCompleteHandler(this, &MainGameForm::OnGameFieldLevelComplete);
    }
    CountPlay();
    if (mStatistics) mStatistics->Save();
  }
  void OnDeactivate() override {
    if (mGameField) {
      mGameField->RemoveLevelCompleteHandler(this, &MainGameForm::OnGameFieldLevelComplete);
    }
    mGameField = nullptr;
    GameForm::OnDeactivate();
  }
  void GotTop() override {
    if (mGameField) mGameField->Continue();
  }
  void LostTop() override {
    if (mGameField) mGameField->Pause();
  }
  void BackButton() override { ShowGameMenu(false); }
  // The level's menu button: the same menu as the back key's.
  void OnSettingsButton() { ShowGameMenu(false); }
  void ShowGameMenu(bool complete) {
    _complete = complete;
    GameForm::BackButton();
  }
  void Prepare(Form& menu) override {
    auto* popup = dynamic_cast<MainGameMenuPopup*>(&menu);
    if (!popup) return;
    popup->Reset();
    popup->SetMaxLevelId(
        std::min(mGameField ? mGameField->LevelCount() : 1, GetLastOpenedLevelId()));
    popup->SetLevelId(mGameField ? mGameField->LevelId() : 1);
    popup->SetCurrentLevelId(popup->LevelId());
    popup->SetIsLevelComplete(_complete);
    // Only a finished level's menu keeps the back key from closing it.
    popup->SetBackHidable(!popup->IsLevelComplete());
  }
  void Apply(Form& menu) override {
    auto* popup = dynamic_cast<MainGameMenuPopup*>(&menu);
    if (!popup) return;
    if (popup->Result() == GameMenuResult::Home) ToMainMenu();
    if (popup->Result() == GameMenuResult::Start && mGameField) {
      mGameField->StartLevel(popup->LevelId());
    }
  }

  std::shared_ptr<GameManager> _gameManager;
  Ref<MainGame::GameField> mGameField;
  bool _complete = false;

  ENGINE_COMPONENT(MainGameForm, GameForm, Fields(_gameManager), Operations(OnSettingsButton));
};

// The look shown while the level files come. It has nothing of its own to do, and nothing opens it:
// the first scene carries it.
class LoadingForm : public Form {
  ENGINE_COMPONENT(LoadingForm, Form);
};

// The endless game's form: three lives, the score and the number of forms in play; the round menu
// on the back key, and at the last life, with the score and a record's stars.
class ExtraGameForm : public GameForm {
 public:
  static constexpr int Lives = 3, FitScore = 100;

  void Restart() {
    mHp = Lives;
    mScore = 0;
    if (mGameField) {
      mGameField->StopGame();
      mGameField->StartGame();
    }
    InvalidateState();
  }

 private:
  void OnActivate() override {
    GameForm::OnActivate();
    InvalidateState();
    mGameField = FindComponent<ExtraGame::GameField>();
    if (mGameField) {
      MainGame::AddOnce(mGameField->ShapeFixedEvent, this, &ExtraGameForm::OnShapeFixed);
      MainGame::AddOnce(mGameField->ShapeLostEvent, this, &ExtraGameForm::OnShapeLost);
      MainGame::AddOnce(mGameField->FormCountChangeEvent, this, &ExtraGameForm::OnFormCountChanged);
    }
    Restart();
    CountPlay();
  }
  void OnDeactivate() override {
    if (mGameField) {
      mGameField->ShapeFixedEvent.Remove(this, &ExtraGameForm::OnShapeFixed);
      mGameField->ShapeLostEvent.Remove(this, &ExtraGameForm::OnShapeLost);
      mGameField->FormCountChangeEvent.Remove(this, &ExtraGameForm::OnFormCountChanged);
    }
    mGameField = nullptr;
    GameForm::OnDeactivate();
  }
  void GotTop() override {
    if (mGameField) mGameField->Continue();
  }
  void LostTop() override {
    if (mGameField) mGameField->Pause();
  }
  void BackButton() override { ShowGameMenu(mScore, false, false); }
  void OnSettingsButton() { ShowGameMenu(mScore, false, false); }

  void OnShapeFixed() {
    mScore += FitScore;
    InvalidateState();
  }
  void OnFormCountChanged() { InvalidateState(); }
  void OnShapeLost() {
    --mHp;
    InvalidateState();
    if (mHp != 0) return;
    int best = mStatistics ? mStatistics->GetValue(StatisticKey::ExtraGameBestScore) : 0;
    if (mScore > best && mStatistics) {
      mStatistics->SetValue(StatisticKey::ExtraGameBestScore, mScore);
      mStatistics->Save();
    }
    if (mGameField) mGameField->StopGame();
    ShowGameMenu(mScore, mScore > best, true);
  }
  void ShowGameMenu(int score, bool record, bool over) {
    _menuScore = score;
    _menuRecord = record;
    _menuOver = over;
    GameForm::BackButton();
  }
  void Prepare(Form& menu) override {
    auto* popup = dynamic_cast<ExtraGameMenuPopup*>(&menu);
    if (!popup) return;
    popup->Reset();
    popup->SetBackHidable(!_menuOver);
    popup->SetScore(_menuScore);
    popup->SetIsNewRecord(_menuRecord);
    popup->SetIsGameOver(_menuOver);
  }
  void Apply(Form& menu) override {
    auto* popup = dynamic_cast<ExtraGameMenuPopup*>(&menu);
    if (!popup) return;
    if (popup->Result() == ExtraGameMenuResult::Restart) Restart();
    if (popup->Result() == ExtraGameMenuResult::Home) ToMainMenu();
  }
  void OnUpdateState() override {
    if (mHpBar) mHpBar->SetValue(mHp);
    if (mScoreText) mScoreText->SetText(std::to_string(mScore));
    if (mFormBar) mFormBar->SetValue(mGameField ? mGameField->ShapeFormCount() : 0);
  }

  Ref<Text> mScoreText;
  Ref<ExtraGame::PointProgressBar> mHpBar, mFormBar;
  Ref<ExtraGame::GameField> mGameField;
  int mHp = Lives, mScore = 0, _menuScore = 0;
  bool _menuRecord = false, _menuOver = false;

  ENGINE_COMPONENT(ExtraGameForm, GameForm, Fields(mScoreText, mHpBar, mFormBar),
                   Operations(Restart, OnSettingsButton));
};

}  // namespace Shapes
