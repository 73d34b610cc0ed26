// The colouring book's menu: a row of section platforms, and the pages of the section opened.
#pragma once

#include <vector>

#include "content/items/ColoringGamePlatform.h"
#include "engine/Engine.h"
#include "engine/render/view/Camera.h"
#include "games/coloring/book/PaintPage.h"
#include "ui/scroll/Scroll.h"

namespace ColoringBook {

class MainMenuManager;

// The row of sections. It centres the section chosen last, takes no drag for a moment after that,
// and opens a tapped centred section half a second later.
class ColoringMainScroll : public VelmoCore::Scroll::Scroll,
                           public Common::ContentPackDownload::IColoringMainScroll {
 public:
  void Init();
  void TapToPlatform(int platformId) override;

  static constexpr float ScrollDelayDuration = 0.6f;
  static constexpr float TweenDelayDuration = 0.5f;

 private:
  void Destroyed() override;
  void SetupPlatformsComponent();

  Ref<MainMenuManager> _mainMenuManager;
  std::vector<Ref<Common::ContentPackDownload::ColoringGamePlatform>> _gamePlatforms;
  Tween _delayTween;

  ENGINE_COMPONENT(ColoringMainScroll, VelmoCore::Scroll::Scroll, Fields(_mainMenuManager),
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
  Ref<Camera> _camera;
  float _delayTime = 0.6f;
  int _currentSectionId = 0;
  bool _canTap = false;
  bool _isTapped = false;

  ENGINE_COMPONENT(SelectionPagesController, Component,
                   Fields(_mainMenuManager, _sections, _backButton, (_delayTime, AtLeast(0))),
                   Operations(OnTapBackButton));
};

// Shows the row of sections, or, when the child comes back from a page, that page's section.
class MainMenuManager : public Component {
 public:
  void SwitchToSelectionPages();
  void SwitchToMainMenu();

  // Set while a page is open, so that the menu comes back at its section.
  static inline bool IsFromColoring = false;

 private:
  void OnFirstFrame() override;

  Ref<ColoringMainScroll> _coloringMainScroll;
  Ref<SelectionPagesController> _selectionPagesController;
  Color _mainMenuColor;
  Ref<Camera> _camera;

  ENGINE_COMPONENT(MainMenuManager, Component,
                   Fields(_coloringMainScroll, _selectionPagesController, _mainMenuColor));
};

}  // namespace ColoringBook
