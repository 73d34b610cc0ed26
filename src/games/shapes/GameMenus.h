// The menus that the back key opens in the two games: the level menu of the level games, where a
// child picks a level to play or goes home, and the round menu of the endless game.
#pragma once

#include "engine/Engine.h"
#include "games/shapes/Popups.h"
#include "games/shapes/StarsView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Shapes {

enum class GameMenuResult { None, Home, Start };

// A game menu whose stars come and go with it.
class StarsPopup : public PopupForm {
 protected:
  void OnExpose() override;
  void OnDispose() override;

  Ref<StarsView> _starsView;

  ENGINE_COMPONENT(StarsPopup, PopupForm, Fields(_starsView));
};

class MainGameMenuPopup : public StarsPopup {
 public:
  // Clamped to 1 … MaxLevelId.
  int LevelId() const { return mLevelId; }
  void SetLevelId(int levelId);
  int MaxLevelId() const { return mMaxLevelId; }
  void SetMaxLevelId(int maxLevelId);
  int CurrentLevelId() const { return mCurrentLevelId; }
  void SetCurrentLevelId(int levelId);
  bool IsLevelComplete() const { return mIsLevelComplete; }
  void SetIsLevelComplete(bool complete);
  GameMenuResult Result() const { return mResult; }
  // Forgets the last opening's choice, before the menu opens again.
  void Reset();

  void OnNextLevelButton() { StepLevel(1); }
  void OnPrevLevelButton() { StepLevel(-1); }
  void OnHomeButton() { Finish(GameMenuResult::Home); }
  void OnPlayButton();
  void OnPlayNextButton();
  void OnCloseButton() { Finish(GameMenuResult::None); }

 private:
  static constexpr int MenuOrder = 50;

  void OnActivate() override;
  void OnAppear() override;
  void StepLevel(int step);
  void Finish(GameMenuResult result);
  void Redraw();

  Ref<Button> mNextLevelButton, mPrevLevelButton, mCloseButton;
  Ref<Text> mLevelText;
  // The form's own canvas unless another is set.
  Ref<Canvas> _canvas;
  Ref<SceneObject> mReplayButton, mPlayButton, mPlayNextButton;
  int mLevelId = 0, mCurrentLevelId = 0, mMaxLevelId = 0;
  GameMenuResult mResult = GameMenuResult::None;
  bool mIsLevelChanged = false, mIsLevelComplete = false;

  ENGINE_COMPONENT(MainGameMenuPopup, StarsPopup,
                   Fields(mNextLevelButton, mPrevLevelButton, mCloseButton, mLevelText,
                          mReplayButton, mPlayButton, mPlayNextButton, _canvas),
                   Operations(OnNextLevelButton, OnPrevLevelButton, OnHomeButton, OnPlayButton,
                              OnPlayNextButton, OnCloseButton));
};

enum class ExtraGameMenuResult { None, Home, Restart };

class ExtraGameMenuPopup : public StarsPopup {
 public:
  static constexpr int NoScore = std::numeric_limits<int32_t>::min();

  int Score() const { return _score; }
  void SetScore(int score);
  bool IsGameOver() const { return _isGameOver; }
  void SetIsGameOver(bool over);
  bool IsNewRecord() const { return _isNewRecord; }
  void SetIsNewRecord(bool record) { _isNewRecord = record; }
  ExtraGameMenuResult Result() const { return _result; }
  void Reset();

  void OnHomeButton() { Finish(ExtraGameMenuResult::Home); }
  void OnRestartButton() { Finish(ExtraGameMenuResult::Restart); }
  void OnCloseButton() { Finish(ExtraGameMenuResult::None); }

 private:
  void OnExpose() override;
  void OnAppear() override;
  void Finish(ExtraGameMenuResult result);
  void Redraw();

  Ref<Text> mScoreText;
  Ref<SceneObject> _closeButton;
  int _score = NoScore;
  bool _isGameOver = false, _isNewRecord = false;
  ExtraGameMenuResult _result = ExtraGameMenuResult::None;

  ENGINE_COMPONENT(ExtraGameMenuPopup, StarsPopup, Fields(mScoreText, _closeButton),
                   Operations(OnHomeButton, OnRestartButton, OnCloseButton));
};

}  // namespace Shapes
