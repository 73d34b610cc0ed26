/*
 * Keeps the state behind the two game menus and draws it. A caller sets values through the
 * setters, which redraw on a real change. A button stores its choice and hides the form, and the
 * caller then reads the result. Reset brings the state back to its start before another opening,
 * and the maximum level must then be set before the level.
 */
#include "games/shapes/GameMenus.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "games/shapes/Popups.h"
#include "shell/services/Placements.h"

namespace Shapes {

namespace {

// Stores a different value, and answers whether it was one.
template <class T>
bool Changed(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

// The lower bound is applied first and the upper bound last, so the maximum wins. With a maximum
// of 7, asking for 9 stores 7 and asking for 0 stores 1. While the maximum is still 0, as after
// Reset, any request stores 0.
void MainGameMenuPopup::SetLevelId(int levelId) {
  levelId = std::max(levelId, 1);
  if (Changed(mLevelId, std::min(levelId, mMaxLevelId))) Redraw();
}

void MainGameMenuPopup::SetMaxLevelId(int maxLevelId) {
  if (Changed(mMaxLevelId, maxLevelId)) Redraw();
}

void MainGameMenuPopup::SetCurrentLevelId(int levelId) {
  if (Changed(mCurrentLevelId, levelId)) Redraw();
}

void MainGameMenuPopup::SetIsLevelComplete(bool complete) {
  if (Changed(mIsLevelComplete, complete)) Redraw();
}

void MainGameMenuPopup::Reset() {
  mIsLevelChanged = mIsLevelComplete = false;
  mMaxLevelId = mLevelId = mCurrentLevelId = 0;
  mResult = GameMenuResult::None;
  Redraw();
}

void StarsPopup::OnExpose() {
  PopupForm::OnExpose();
  if (_starsView) _starsView->Expose();
}

void StarsPopup::OnDispose() {
  PopupForm::OnDispose();
  if (_starsView) _starsView->Dispose();
}

void MainGameMenuPopup::OnAppear() {
  PopupForm::OnAppear();
  if (mIsLevelComplete && _starsView) _starsView->ShowStars();
}

void MainGameMenuPopup::StepLevel(int step) {
  SetLevelId(mLevelId + step);
  mIsLevelChanged = true;
  // SetLevelId drew before the changed flag was set, or not at all if the level stayed at a bound.
  // This second draw withdraws the offer of the next level.
  Redraw();
  if (_starsView) _starsView->HideStars();
}

void MainGameMenuPopup::OnActivate() {
  // Over whatever else is open.
  if (!_canvas) _canvas = GetCanvas();
  if (_canvas) _canvas->SetOrder(MenuOrder);
  PopupForm::OnActivate();
}

void MainGameMenuPopup::OnPlayButton() {
  Finish(GameMenuResult::Start);
  // Whatever the web app does with it, the level starts.
  Placements::Host().ShowCustomPlacementAsync("InterTrigger", DestroyToken(), "");
}

void MainGameMenuPopup::OnPlayNextButton() {
  // The button shows only while the next level is within reach.
  ++mLevelId;
  OnPlayButton();
}

void MainGameMenuPopup::Finish(GameMenuResult result) {
  mResult = result;
  Hide();
  if (_starsView) _starsView->HideStars();
}

// One of the three play buttons shows at a time. With level 3 of 5 just completed, "next" shows. A
// step to 4 shows "play", and a step back to 3 shows "replay", since the changed flag stays set
// until Reset.
void MainGameMenuPopup::Redraw() {
  bool offersNext = mLevelId < mMaxLevelId && !mIsLevelChanged && mIsLevelComplete;
  if (mPrevLevelButton) mPrevLevelButton->SetInteractable(mLevelId > 1 && mMaxLevelId > 1);
  // A finished level's menu waits for a choice, so it shows no close button that a tap would find
  // dead.
  if (mCloseButton) {
    mCloseButton->SetInteractable(!mIsLevelComplete);
    mCloseButton->Object().SetActive(!mIsLevelComplete);
  }
  if (mNextLevelButton) mNextLevelButton->SetInteractable(mLevelId < mMaxLevelId);
  if (mLevelText) mLevelText->SetText(std::to_string(mLevelId));
  if (mPlayNextButton) mPlayNextButton->SetActive(offersNext);
  if (mReplayButton) mReplayButton->SetActive(mLevelId == mCurrentLevelId && !offersNext);
  if (mPlayButton) mPlayButton->SetActive(mLevelId != mCurrentLevelId && !offersNext);
}

void ExtraGameMenuPopup::SetScore(int score) {
  if (Changed(_score, score)) Redraw();
}

void ExtraGameMenuPopup::SetIsGameOver(bool over) {
  if (Changed(_isGameOver, over)) Redraw();
}

void ExtraGameMenuPopup::Reset() {
  _score = NoScore;
  _isGameOver = false;
  _result = ExtraGameMenuResult::None;
  Redraw();
}

void ExtraGameMenuPopup::OnExpose() {
  StarsPopup::OnExpose();
  // Reset leaves the record flag alone, so it is cleared here.
  _isNewRecord = false;
  Reset();
}

void ExtraGameMenuPopup::OnAppear() {
  PopupForm::OnAppear();
  if (_isNewRecord && _starsView) _starsView->ShowStars();
}

void ExtraGameMenuPopup::Finish(ExtraGameMenuResult result) {
  _result = result;
  Hide();
}

void ExtraGameMenuPopup::Redraw() {
  // NoScore gives an empty text, while a real score of 0 still shows as "0".
  if (mScoreText) mScoreText->SetText(_score == NoScore ? "" : std::to_string(_score));
  if (_closeButton) _closeButton->SetActive(!_isGameOver);
}

}  // namespace Shapes
