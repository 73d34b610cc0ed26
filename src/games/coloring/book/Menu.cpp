/*
 * Switches between the row of section platforms and the pages of one section. The manager picks
 * the view on its first frame; after that a tapped platform stores its id in the preferences, the
 * row flies out, and a delayed call opens the pages, which read that id back. The back button runs
 * the same path in reverse after a delay of its own. In both directions the view being entered is
 * activated and set up before the one being left is switched off.
 */
#include "games/coloring/book/Menu.h"

#include "analytics/AppTrackZolt.h"
#include "games/coloring/book/Sounds.h"
#include "shell/services/Placements.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace ColoringBook {

using Common::ContentPackDownload::ColoringGamePlatform;

// Records the rest state by index, in step with the object lists. SetPlatformState and
// StartAnimations index these vectors without a size check, so this has to run before the platform
// is first enabled, and the lists must not grow afterwards.
void PlatformAnimation::OnCreate() {
  for (Ref<ParticleSystem> system : particles) _originalEmissionRates.push_back(system->rate);
  if (animator) animator->SetKeepsStateWhenInactive(true);
  for (Ref<SceneObject> object : flyingObjects)
    _originalPosition.push_back(object->LocalPosition());
  for (Ref<SceneObject> object : scalingObjects) _originalScale.push_back(object->LocalScale());
  _flyingTweens.resize(flyingObjects.size());
  _scalingTweens.resize(scalingObjects.size());
  _rotatingTweens.resize(rotatingObjects.size());
  _homePosition = Object().LocalPosition();
}

void PlatformAnimation::OnDestroy() { KillIdleTweens(); }

// The idle tweens loop without end, so they have to be stopped by hand through the handles kept
// for them.
void PlatformAnimation::KillIdleTweens() {
  for (auto* tweens : {&_flyingTweens, &_scalingTweens, &_rotatingTweens}) {
    for (Tween& tween : *tweens) tween.Kill();
  }
}

void PlatformAnimation::SetPlatformState(bool state) {
  if (animator) animator->SetBool(IsAnimationFinished, state);
  // Switching off overwrites the system's rate with 0, so the recorded one is what brings the
  // sparkles back.
  for (size_t i = 0; i < particles.size(); ++i)
    particles[i]->SetRate(state ? _originalEmissionRates[i] : 0);
  ChangeAnimationState(state);
}

void PlatformAnimation::ChangeAnimationState(bool state) {
  if (state) {
    StartAnimations();
  } else {
    StopAnimations(0.5f);
  }
}

void PlatformAnimation::StartAnimations() {
  for (size_t i = 0; i < flyingObjects.size(); ++i) {
    Ref<SceneObject> object = flyingObjects[i];
    _flyingTweens[i].Kill();
    float rise = Random::Range(offsetY.x, offsetY.y);
    // Each piece draws its own height and time, by default 0.2 to 0.5 up in 2 to 5 seconds, so
    // they drift out of step instead of bobbing together.
    _flyingTweens[i] = Tweens::LocalMove(object, object->LocalPosition() + Vec3(0, rise, 0),
                                         Random::Range(duration.x, duration.y))
                           .Ease(Ease::InOutFlash)
                           .Loops(-1, LoopType::BackAndForth);
  }
  for (size_t i = 0; i < scalingObjects.size(); ++i) {
    Ref<SceneObject> object = scalingObjects[i];
    _scalingTweens[i].Kill();
    _scalingTweens[i] = Tweens::Scale(object, object->LocalScale() * scaleCoefficient,
                                      Random::Range(durationScale.x, durationScale.y))
                            .Ease(Ease::InOutFlash)
                            .Loops(-1, LoopType::BackAndForth);
  }
  for (size_t i = 0; i < rotatingObjects.size(); ++i) {
    Ref<SceneObject> object = rotatingObjects[i];
    _rotatingTweens[i].Kill();
    // With the default angle of -360 a round ends where it began, so restarting at a linear pace
    // shows no jump.
    _rotatingTweens[i] = Tweens::LocalRotate(object, object->LocalAngles() + rotateAngle,
                                             durationRotate, Tweens::Turn::Full)
                             .Ease(Ease::Linear)
                             .Loops(-1, LoopType::Restart);
  }
}

void PlatformAnimation::StopAnimations(float returnDuration) {
  for (size_t i = 0; i < flyingObjects.size(); ++i) {
    _flyingTweens[i].Kill();
    // The way back takes the slot of the endless tween, so a later StartAnimations kills it
    // instead of running against it.
    _flyingTweens[i] = Tweens::LocalMove(flyingObjects[i], _originalPosition[i], returnDuration)
                           .Ease(Ease::InOutSine);
  }
  for (size_t i = 0; i < scalingObjects.size(); ++i) {
    _scalingTweens[i].Kill();
    _scalingTweens[i] =
        Tweens::Scale(scalingObjects[i], _originalScale[i], returnDuration).Ease(Ease::InOutSine);
  }
  // Turning pieces have no recorded angle; they stop wherever they are.
  for (Tween& tween : _rotatingTweens) tween.Kill();
}

void PlatformAnimation::OnFrame() {
  // Follows the platform as the row scrolls: at x 1.5 the title's z angle is -15, at -1.5 it is
  // 15, and in the centre it is level.
  if (title) title->SetLocalAngles({0, 0, -10 * Object().Position().x});
}

void PlatformAnimation::AnimationPlatformToDirection(AnimationOfDirection side, bool enter,
                                                     Callback<> onComplete) {
  // A platform that flew out comes back to where it belongs on the row.
  if (enter) {
    Tweens::Kill(Object());
    Object().SetLocalPosition(_homePosition);
  }
  // Read after the reset above, so on entering this is the home place and the flight ends there.
  // Home is kept as a local position, while the flight itself is reckoned with Position.
  Vec3 p = Object().Position();
  Vec3 away = p;
  switch (side) {
    case AnimationOfDirection::Left:
      away.x -= _outerBorderX;
      break;
    case AnimationOfDirection::Right:
      away.x += _outerBorderX;
      break;
    case AnimationOfDirection::Up:
      away.y += _outerBorderY;
      break;
    case AnimationOfDirection::Down:
      away.y -= _outerBorderY;
      break;
  }
  if (enter) {
    Object().SetPosition({away.x, away.y, 0});
    AnimatePlatformTo({p.x, p.y, _zPosition}, Ease::OutBack, std::move(onComplete));
    return;
  }
  // Leaving sideways it goes along the row's line; up or down, beyond the screen's edge.
  Vec3 target{away.x, 0, _zPosition};
  // The height is set outright, not added to the platform's own. With the default borders, a
  // platform at x 2 leaves upwards to (2, 10) and leaves left to (-13, 0).
  if (side == AnimationOfDirection::Up) target.y = _outerBorderY;
  if (side == AnimationOfDirection::Down) target.y = -_outerBorderY;
  AnimatePlatformTo(target, Ease::InBack, std::move(onComplete));
}

void PlatformAnimation::AnimatePlatformTo(Vec3 target, Ease ease, Callback<> onComplete) {
  // An earlier flight still under way would pull the platform towards a different target.
  Tweens::Kill(Object());
  Tween move = Tweens::Move(Object(), target, animationTime).Ease(ease);
  if (onComplete) move.OnComplete(std::move(onComplete));
}

void ColoringMainScroll::OnEnable() {
  Placements::Host().ShowCustomPlacementAsync("InterTrigger", DestroyToken(), "");
}

// Runs each time the row is shown, not just once, so each step here has to bear repeating. The
// stored section id is handed over before Initialize.
void ColoringMainScroll::Init() {
  _isSendEvent = false;
  FitCamera();
  GetScrollBehaviour()->SetCurrentIdOfObject(UserPreferences::ColoringMenuScrollCurrentId);
  Initialize();
  // Handlers from the previous showing may still be attached; adding them again without this would
  // call each one twice per drag.
  StopDragListening();
  _scrollInput->BeginScrollHandler.Add(this, &ColoringMainScroll::OnBeginDrag);
  _scrollInput->ContinueScrollHandler.Add(this, &ColoringMainScroll::OnDrag);
  _scrollInput->EndScrollHandler.Add(this, &ColoringMainScroll::OnEndDrag);
  SetupPlatformsComponent();
  _scrollInput->SetEnabled(false);
  _delayTween.Kill();
  // By default the flight takes 0.5 seconds, so drags are accepted 0.1 seconds after the platforms
  // have arrived.
  _delayTween =
      Tweens::DelayedCall(ScrollDelayDuration, this, [this] { _scrollInput->SetEnabled(true); });
}

void ColoringMainScroll::FitCamera() {
  Ref<Camera> camera = Camera::Main();
  // A 4:3 tablet at 1.33 is adjusted, a 16:10 one at 1.6 is not.
  if (!camera || camera->Aspect() >= TabletResolution) return;
  if (!_cameraSize) _cameraSize = camera->OrthographicSize();
  camera->SetOrthographicSize(*_cameraSize + TabletCameraGrowth);
  _scrollConfiguration->SetDistanceObjectsValue(TabletDistance);
}

void ColoringMainScroll::SetupPlatformsComponent() {
  _gamePlatforms.clear();
  for (SceneObject& child : _rootTransform->Children()) {
    if (auto platform = child.GetComponent<ColoringGamePlatform>())
      _gamePlatforms.push_back(platform);
  }
  // The centred section, which went deaf when its tap opened it, takes taps again, and the row
  // flies in round it.
  auto centred = std::ranges::find_if(
      _gamePlatforms, [](const auto& platform) { return platform->CanOpenSection(); });
  // With no platform ready to open, the row flies in round index 0.
  if (centred == _gamePlatforms.end()) return RecapPlatformAnimation(0, true);
  (*centred)->SetColliderState(true);
  RecapPlatformAnimation((*centred)->GetObjectID(), true);
}

// Walks 2 * before + 1 places round the ring, starting `before` places ahead of the given
// platform. The id serves as an index into _gamePlatforms, so the children have to stand in id
// order. With five platforms, before 2 and id 0, it visits 3 and 4 (left), 0 (up), then 1 and 2
// (right).
void ColoringMainScroll::RecapPlatformAnimation(int platformId, bool enter) {
  int count = std::ssize(_gamePlatforms);
  if (count == 0) return;
  // The remainder of a negative number is negative in C++: -2 % 5 gives -2, and adding 5 before
  // the second remainder makes it 3.
  auto wrap = [count](int i) { return (i % count + count) % count; };
  int before = _scrollConfiguration->CountObjectsCreatedBeforeCurrent();
  int index = wrap(platformId - before);
  for (int i = 0; i < 2 * before + 1; ++i, index = wrap(index + 1)) {
    Ref<SceneObject> look = _gamePlatforms[index]->PlatformAnimation();
    Ref<PlatformAnimation> animation = look ? look->GetComponent<PlatformAnimation>() : nullptr;
    // Skipping a platform still advances the index, since that happens in the loop's own step, so
    // the sides of the others stay right.
    if (!animation) continue;
    AnimationOfDirection side = index == wrap(platformId) ? AnimationOfDirection::Up
                                : i < before              ? AnimationOfDirection::Left
                                                          : AnimationOfDirection::Right;
    animation->AnimationPlatformToDirection(side, enter, {});
  }
}

void ColoringMainScroll::StopDragListening() {
  _scrollInput->BeginScrollHandler.RemoveAllOf(this);
  _scrollInput->ContinueScrollHandler.RemoveAllOf(this);
  _scrollInput->EndScrollHandler.RemoveAllOf(this);
}

void ColoringMainScroll::OnBeginDrag(Vec2 point) {
  _isDragging = true;
  // Both start at the same point, so the first frame of a drag doesn't measure a leap from where
  // the last one ended.
  _lastPosition = _pointerX = point.x;
  _deltaPosition = 0;
  // One scroll event is sent per showing of the row; Init clears the flag.
  if (_isSendEvent) return;
  _isSendEvent = true;
  AppTrackZolt::Current().SendEventInDoorScroll();
}

// Drag events just store the pointer, and the difference is taken once a frame. At release
// _deltaPosition therefore holds the last measured frame's movement, a measure of speed and not of
// the swipe's length.
void ColoringMainScroll::OnFrame() {
  if (!_isDragging) return;
  _currentPosition = _pointerX;
  _deltaPosition = _currentPosition - _lastPosition;
  _lastPosition = _currentPosition;
}

void ColoringMainScroll::OnEndDrag(Vec2) {
  _isDragging = false;
  Ref<SoundController> sounds = SoundController::instance;
  if (!sounds) return;
  // Less than 2 units in that frame gives the short sound: 1.5 halves to 0.75, while 3 halves to
  // 1.5 and plays the long one. A long drag that halts before release counts as short.
  if (std::abs(_deltaPosition * 0.5f) < 1) {
    sounds->PlaySound(shortSwipeSound, 0.5f);
  } else {
    sounds->PlaySound(longSwipeSound, 1);
  }
}

void ColoringMainScroll::OnFocus(bool focused) {
  if (auto pause = PauseScrollBehaviour()) pause->OnPauseScroll(!focused);
  _scrollInput->SetEnabled(focused);
  if (_eventSystem) _eventSystem->SetEnabled(focused);
}

void ColoringMainScroll::TapToPlatform(int platformId) {
  // Stored before the delay because ShowSections reads it when the pages open, and Init reads it
  // again to centre the row on the way back.
  UserPreferences::ColoringMenuScrollCurrentId = platformId;
  _scrollInput->SetEnabled(false);
  RecapPlatformAnimation(platformId, false);
  // This handle may still hold Init's timer. If the tap came before that fired, it would switch
  // the input back on while the row flies out.
  _delayTween.Kill();
  _delayTween = Tweens::DelayedCall(TweenDelayDuration, this, [this] {
    if (_mainMenuManager) _mainMenuManager->SwitchToSelectionPages();
  });
  Placements::Host().ShowCustomPlacementAsync("InterTrigger", DestroyToken(), "");
}

void ColoringMainScroll::Destroyed() {
  _delayTween.Kill();
  if (_scrollInput) StopDragListening();
}

void SelectionPagesController::ShowSections(int id) {
  // The back button is deaf until it has finished growing: 0.5 seconds of delay and 0.5 of bounce,
  // one second in all.
  _canTap = false;
  if (_sections.empty()) return;
  // With four sections a stored id of 7 opens section 3 and -1 opens section 0. The empty list has
  // to be turned away first, as its upper bound would be -1, below the lower one.
  _currentSectionId = std::clamp(id, 0, static_cast<int>(_sections.size()) - 1);
  for (int i = 0; i < std::ssize(_sections); ++i) {
    if (_sections[i]) _sections[i]->Object().SetActive(i == _currentSectionId);
  }
  Ref<SectionOfPages> section = _sections[_currentSectionId];
  if (!section) return;
  section->ShowChildTransforms();
  section->PaintBgObject(section->colorBgObjects);
  section->ToggleBgObject(1, ShowSeconds);
  if (_homeBackKey) _homeBackKey->SetEnabled(false);
  if (_camera) {
    Tweens::To(_camera, &Camera::Background, &Camera::SetBackground, section->color, ShowSeconds);
  }
  // Without a button there is no tween whose end could allow taps, so they are allowed here.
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
  // One tap counts per visit: _isTapped stays set until Init clears it when the pages open again.
  if (_isTapped || !_canTap) return;
  _isTapped = true;
  Ref<SectionOfPages> section = _sections.empty() ? nullptr : _sections[_currentSectionId];
  if (section) section->HideChildTransforms();
  if (_backButton) {
    Tweens::Kill(_backButton);
    Tweens::Scale(_backButton, {0, 0, 0}, 0.4f).Ease(Ease::InBack);
  }
  if (Ref<SoundController> sounds = SoundController::instance) sounds->OnDefaultTapSound();
  if (section) section->ToggleBgObject(0, _delayTime);
  // The section is captured, so the one switched off is the one that was showing at the tap. The
  // default 0.6 seconds leave room for the button's 0.4 second shrink.
  Tweens::DelayedCall(_delayTime, this, [this, section] {
    if (section) section->Object().SetActive(false);
    if (_mainMenuManager) _mainMenuManager->SwitchToMainMenu();
  });
}

void SelectionPagesController::ResetBackButton() {
  if (_homeBackKey) _homeBackKey->SetEnabled(true);
  if (!_backButton) return;
  Tweens::Kill(_backButton);
  _backButton->SetLocalScale({0, 0, 0});
  _backButton->SetActive(false);
}

void MainMenuManager::OnFirstFrame() {
  // Fetched before either switch, since the pages tint this camera and the row gives it back its
  // colour.
  _camera = Camera::Main();
  if (IsFromColoring) {
    SwitchToSelectionPages();
  } else {
    SwitchToMainMenu();
  }
}

void MainMenuManager::SwitchToSelectionPages() {
  // The flag is static and outlives the scene; left set, it would open the pages at the next start
  // of this menu too.
  IsFromColoring = false;
  if (_selectionPagesController) {
    _selectionPagesController->Object().SetActive(true);
    _selectionPagesController->Init(_camera);
    _selectionPagesController->ShowSections(UserPreferences::ColoringMenuScrollCurrentId);
  }
  if (_coloringMainScroll) _coloringMainScroll->Object().SetActive(false);
  if (_coloringUi) _coloringUi->SetActiveUi(false);
}

void MainMenuManager::SwitchToMainMenu() {
  if (_coloringMainScroll) {
    _coloringMainScroll->Object().SetActive(true);
    _coloringMainScroll->Init();
  }
  // ShowSections turned the background to the section's colour, so the row sets its own again.
  if (_camera) _camera->SetBackground(_mainMenuColor);
  if (_selectionPagesController) {
    _selectionPagesController->ResetBackButton();
    _selectionPagesController->Object().SetActive(false);
  }
  if (_coloringUi) _coloringUi->SetActiveUi(true);
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->SceneLoadCompleted({}, 0, true, "");
  }
}

void MainMenuManager::LoadMainScene() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // While the loading screen is up a tap does nothing at all: no event, no sound and no second
  // load.
  if (!scenes || !scenes->IsLoadingScreenHidden) return;
  AppTrackZolt::Current().SendEventTapOnHomeInMiniGame();
  UserPreferences::Instance()->IsFromMainMenu = false;
  if (Ref<SoundController> sounds = SoundController::instance) sounds->OnDefaultTapSound();
  scenes->LoadScene(_mainMenuScene.key);
}

}  // namespace ColoringBook
