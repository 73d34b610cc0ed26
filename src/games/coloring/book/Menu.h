// The colouring book's menu: a row of section platforms, and the pages of the section opened.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/items/ColoringGamePlatform.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pointers/EventSystem.h"
#include "engine/render/view/Camera.h"
#include "games/coloring/book/Backgrounds.h"
#include "games/coloring/book/PaintPage.h"
#include "shell/services/scenes/AndroidNativeBackButtonEventProvider.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "ui/scroll/Scroll.h"

namespace ColoringBook {

class MainMenuManager;

enum class AnimationOfDirection { Left, Right, Up, Down };

// A section platform's look: what floats bobs up and down, what grows breathes in and out, what
// turns keeps turning, its sparkles glitter, and its title leans away from the centre. It flies in
// from a side and out to one. Switched off, it settles and its sparkles stop coming; its animator
// hears "IsAnimationFinished" as the state and keeps its state while the platform is hidden.
class PlatformAnimation : public Component {
 public:
  void SetPlatformState(bool state);
  // Its decorations alone: they move again, or settle.
  void ChangeAnimationState(bool state);
  void StartAnimations();
  void StopAnimations(float returnDuration);
  // Entering, it comes from beyond that side to where it belongs; leaving, it goes beyond it.
  void AnimationPlatformToDirection(AnimationOfDirection side, bool enter, Callback<> onComplete);

 private:
  void OnCreate() override;
  void OnEnable() override { SetPlatformState(true); }
  void OnDisable() override { SetPlatformState(false); }
  void OnDestroy() override;
  void OnFrame() override;
  void AnimatePlatformTo(Vec3 target, Ease ease, Callback<> onComplete);
  void KillIdleTweens();

  static constexpr std::string_view IsAnimationFinished = "IsAnimationFinished";

  Ref<Animator> animator;
  std::vector<Ref<ParticleSystem>> particles;
  std::vector<float> _originalEmissionRates;
  Ref<SceneObject> title;
  std::vector<Ref<SceneObject>> flyingObjects;
  Vec2 offsetY{0.2f, 0.5f};
  Vec2 duration{2, 5};
  std::vector<Ref<SceneObject>> scalingObjects;
  float scaleCoefficient = 1.5f;
  Vec2 durationScale{1.5f, 2};
  std::vector<Ref<SceneObject>> rotatingObjects;
  Vec3 rotateAngle{0, 0, -360};
  float durationRotate = 10;
  float animationTime = 0.5f;
  float _outerBorderX = 15;
  float _outerBorderY = 10;
  float _zPosition = -0.1f;

  std::vector<Tween> _flyingTweens, _scalingTweens, _rotatingTweens;
  std::vector<Vec3> _originalPosition, _originalScale;
  Vec3 _homePosition;

  ENGINE_COMPONENT(PlatformAnimation, Component,
                   Fields(animator, particles, title, flyingObjects, offsetY, duration,
                          scalingObjects, scaleCoefficient, durationScale, rotatingObjects,
                          rotateAngle, (durationRotate, AtLeast(0.01f)),
                          (animationTime, AtLeast(0)), _outerBorderX, _outerBorderY, _zPosition),
                   Operations(ChangeAnimationState));
};

// The row of sections. It centres the section chosen last, takes no drag for a moment after that,
// and opens a tapped centred section half a second later.
class ColoringMainScroll : public VelmoCore::Scroll::Scroll,
                           public Common::ContentPackDownload::IColoringMainScroll {
 public:
  void Init();
  void TapToPlatform(int platformId) override;
  // The centred platform comes in from above or goes up, those before it from the left and those
  // after it from the right.
  void RecapPlatformAnimation(int platformId, bool enter);

  static constexpr float ScrollDelayDuration = 0.6f;
  static constexpr float TweenDelayDuration = 0.5f;
  // Screens narrower than this see a little more, with the sections further apart.
  static constexpr float TabletResolution = 1.4f;
  static constexpr float TabletCameraGrowth = 0.2f;
  static constexpr float TabletDistance = 8.3f;

 private:
  void Destroyed() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;
  void SetupPlatformsComponent();
  void FitCamera();
  void StopDragListening();
  void OnBeginDrag(Vec2 point);
  void OnDrag(Vec2 point) { _pointerX = point.x; }
  void OnEndDrag(Vec2 point);

  Ref<MainMenuManager> _mainMenuManager;
  Ref<EventSystem> _eventSystem;
  std::shared_ptr<AudioClip> shortSwipeSound, longSwipeSound;
  float _currentPosition = 0, _deltaPosition = 0, _lastPosition = 0, _pointerX = 0;
  bool _isDragging = false;
  bool _isSendEvent = false;
  // The camera's size before it grew, so that it grows once however often the row is shown.
  std::optional<float> _cameraSize;
  std::vector<Ref<Common::ContentPackDownload::ColoringGamePlatform>> _gamePlatforms;
  Tween _delayTween;

  ENGINE_COMPONENT(ColoringMainScroll, VelmoCore::Scroll::Scroll,
                   Fields(_mainMenuManager, _eventSystem, shortSwipeSound, longSwipeSound),
                   Operations(Init));
};

// The pages of one section at a time, with the way back to the row.
class SelectionPagesController : public Component {
 public:
  void ShowSections(int id);
  void OnTapBackButton();
  void ResetBackButton();
  void Init(Ref<Camera> camera) {
    _camera = camera;
    _isTapped = false;
  }

 private:
  static constexpr float BackButtonScale = 0.85f;
  static constexpr float ShowSeconds = 0.5f;

  Ref<MainMenuManager> _mainMenuManager;
  std::vector<Ref<SectionOfPages>> _sections;
  Ref<SceneObject> _backButton;
  // While the pages show, the back key leads to the row instead of home.
  Ref<AndroidNativeBackButtonEventProvider> _homeBackKey;
  Ref<Camera> _camera;
  float _delayTime = 0.6f;
  int _currentSectionId = 0;
  bool _canTap = false;
  bool _isTapped = false;

  ENGINE_COMPONENT(SelectionPagesController, Component,
                   Fields(_mainMenuManager, _sections, _backButton, _homeBackKey,
                          (_delayTime, AtLeast(0))),
                   Operations(OnTapBackButton));
};

// Shows the row of sections, or, when the child comes back from a page, that page's section.
class MainMenuManager : public Component {
 public:
  void SwitchToSelectionPages();
  void SwitchToMainMenu();
  // Home: back to the app's menu, which then plays its entrance.
  void LoadMainScene();

  // Set while a page is open, so that the menu comes back at its section.
  static inline bool IsFromColoring = false;

 private:
  void OnFirstFrame() override;

  Ref<ColoringMainScroll> _coloringMainScroll;
  Ref<SelectionPagesController> _selectionPagesController;
  Ref<ColoringControll> _coloringUi;
  Color _mainMenuColor;
  SceneKey _mainMenuScene{GlobalSceneManager::MenuKey};
  Ref<Camera> _camera;

  ENGINE_COMPONENT(MainMenuManager, Component,
                   Fields(_coloringMainScroll, _selectionPagesController, _coloringUi,
                          _mainMenuColor, _mainMenuScene),
                   Operations(LoadMainScene));
};

}  // namespace ColoringBook
