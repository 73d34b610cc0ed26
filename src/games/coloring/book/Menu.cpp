#include "games/coloring/book/Menu.h"

#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace ColoringBook {

using Common::ContentPackDownload::ColoringGamePlatform;

void ColoringMainScroll::Init() {
  GetScrollBehaviour()->SetCurrentIdOfObject(UserPreferences::ColoringMenuScrollCurrentId);
  Initialize();
  SetupPlatformsComponent();
  _scrollInput->SetEnabled(false);
  _delayTween.Kill();
  _delayTween =
      Tweens::DelayedCall(ScrollDelayDuration, this, [this] { _scrollInput->SetEnabled(true); });
}

void ColoringMainScroll::SetupPlatformsComponent() {
  _gamePlatforms.clear();
  for (SceneObject& child : _rootTransform->Children()) {
    if (auto platform = child.GetComponent<ColoringGamePlatform>())
      _gamePlatforms.push_back(platform);
  }
  // Only the centred section opens at a tap; the others are centred by one.
  for (Ref<ColoringGamePlatform> platform : _gamePlatforms) {
    bool centred = platform->GetObjectID() == UserPreferences::ColoringMenuScrollCurrentId;
    platform->SetColliderState(true);
    if (centred) platform->OnCenterPosition();
  }
}

void ColoringMainScroll::TapToPlatform(int platformId) {
  UserPreferences::ColoringMenuScrollCurrentId = platformId;
  _scrollInput->SetEnabled(false);
  _delayTween.Kill();
  _delayTween = Tweens::DelayedCall(TweenDelayDuration, this, [this] {
    if (_mainMenuManager) _mainMenuManager->SwitchToSelectionPages();
  });
}

void ColoringMainScroll::Destroyed() { _delayTween.Kill(); }

void SelectionPagesController::ShowSections(int id) {
  _canTap = false;
  if (_sections.empty()) return;
  _currentSectionId = std::clamp(id, 0, static_cast<int>(_sections.size()) - 1);
  for (int i = 0; i < std::ssize(_sections); ++i) {
    if (_sections[i]) _sections[i]->Object().SetActive(i == _currentSectionId);
  }
  Ref<SectionOfPages> section = _sections[_currentSectionId];
  if (!section) return;
  section->ShowChildTransforms();
  if (_camera) {
    Tweens::To(_camera, &Camera::Background, &Camera::SetBackground, section->color, ShowSeconds);
  }
  if (!_backButton) {
    _canTap = true;
    return;
  }
  Tweens::Kill(_backButton);
  _backButton->SetLocalScale({0, 0, 0});
  _backButton->SetActive(true);
  Tweens::Scale(_backButton, {BackButtonScale, BackButtonScale, 1}, ShowSeconds)
      .Delay(ShowSeconds)
      .Ease(Ease::OutBounce)
      .OnComplete(this, [this] { _canTap = true; });
}

void SelectionPagesController::OnTapBackButton() {
  if (_isTapped || !_canTap) return;
  _isTapped = true;
  Ref<SectionOfPages> section = _sections.empty() ? nullptr : _sections[_currentSectionId];
  if (section) section->HideChildTransforms();
  if (_backButton) {
    Tweens::Kill(_backButton);
    Tweens::Scale(_backButton, {0, 0, 0}, 0.4f).Ease(Ease::InBack);
  }
  Tweens::DelayedCall(_delayTime, this, [this, section] {
    if (section) section->Object().SetActive(false);
    if (_mainMenuManager) _mainMenuManager->SwitchToMainMenu();
  });
}

void SelectionPagesController::ResetBackButton() {
  if (!_backButton) return;
  Tweens::Kill(_backButton);
  _backButton->SetLocalScale({0, 0, 0});
  _backButton->SetActive(false);
}

void MainMenuManager::OnFirstFrame() {
  _camera = Camera::Main();
  if (IsFromColoring) {
    SwitchToSelectionPages();
  } else {
    SwitchToMainMenu();
  }
}

void MainMenuManager::SwitchToSelectionPages() {
  IsFromColoring = false;
  if (_selectionPagesController) {
    _selectionPagesController->Object().SetActive(true);
    _selectionPagesController->Init(_camera);
    _selectionPagesController->ShowSections(UserPreferences::ColoringMenuScrollCurrentId);
  }
  if (_coloringMainScroll) _coloringMainScroll->Object().SetActive(false);
}

void MainMenuManager::SwitchToMainMenu() {
  if (_coloringMainScroll) {
    _coloringMainScroll->Object().SetActive(true);
    _coloringMainScroll->Init();
  }
  if (_camera) _camera->SetBackground(_mainMenuColor);
  if (_selectionPagesController) {
    _selectionPagesController->ResetBackButton();
    _selectionPagesController->Object().SetActive(false);
  }
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->SceneLoadCompleted({}, 0, true, "");
  }
}

}  // namespace ColoringBook
