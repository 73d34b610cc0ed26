#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/view/Camera.h"
#include "ui/screens/BaseScreen.h"

namespace VelmoCore::UI {

// Owns a scene's popups and the stack of the open ones, and answers the screen signals and the
// back key. On the way to a screen it checks the connection and puts the parental gate in front,
// as that screen asks. Requests are queued: one frame hides, the next shows.
class ScreenController : public Component {
 public:
  Ref<BaseScreen> GetScreen(int id) const;
  // The processing screen does not count.
  int GetActiveScreensCount() const { return static_cast<int>(_activeScreens.size()); }

  // Builds the screens of that set. Of two with one id, the first stays.
  void SetScreenSetName(const std::string& name);
  // For a screen that brings screens of its own, such as the pages of a settings popup.
  void AddScreenSet(const ScreenSet& set) { Build(set); }
  // At once, without connection check or gate.
  void ShowScreen(Ref<BaseScreen> screen);
  // For what is not a screen: opens the gate, and tells once it has closed whether it was passed.
  Task<bool> PassParentalGate();

  // The signals' handlers.
  void Show(int id);
  void HideLastActive();
  void HideAllScreens();
  void SetCanShowScreens(bool canShow) { _canShowScreens = canShow; }
  void OnShowProcessingSignal(bool show);
  void OnRateSignal();
  void OnParentalGatePassed(bool passed);
  void ResetCurrentScreenType() { _currentScreenType = 0; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { StartRoutine(ShowHideScreensUpdate()); }
  void OnFrame() override;
  void OnDestroy() override;

  template <class Visit>
  static void ForEachSignal(Visit visit);
  void Build(const ScreenSet& set);
  Ref<SceneObject> LayerFor(SortingLayer sortingLayer);
  Task<> ShowHideScreensUpdate();
  Task<> ShowScreenRoutine(int id);
  // Tells in the log when the last screen that a pass opened has left the stack.
  void ForgetClosedParentsScreens();

  ScreenInternalID _parentalGateScreenID, _androidRatePopupID, _connectionAlertScreenID,
      _exitScreenID, _processingScreenID;
  bool _processBackButtonPress = true;
  bool _initilizeSelf = false;
  // Whether the back key, with nothing open, offers to quit.
  bool _isOnMainScene = false;
  Ref<SceneObject> _screensLayerTemplate;
  Ref<Camera> _renderingCamera;
  std::shared_ptr<ScreenConfiguration> _config;
  // Screens of this scene alone. They are built first, so they can replace shared ones.
  std::vector<std::shared_ptr<ScreenSet>> _sceneSets;

  // In the order of their registration.
  std::vector<std::pair<int, Ref<BaseScreen>>> _screens;
  std::map<SortingLayer, Ref<SceneObject>> _screensLayers;
  std::vector<Ref<BaseScreen>> _activeScreens;
  std::deque<int> _screensToShowQueue;
  std::deque<Ref<BaseScreen>> _screensToHideQueue;
  Task<> _screenShowRoutine;
  // The screen that waits behind the gate.
  int _currentScreenType = 0;
  // Screens that a pass opened and that are still open: the parents' area.
  std::vector<Ref<BaseScreen>> _parentsScreens;
  bool _canShowScreens = true;
  bool _enableBackButtonProcessing = true;

  ENGINE_COMPONENT(ScreenController, Component,
                   Fields(_parentalGateScreenID, _androidRatePopupID, _connectionAlertScreenID,
                          _exitScreenID, _processingScreenID, _processBackButtonPress,
                          _initilizeSelf, _isOnMainScene, _screensLayerTemplate, _renderingCamera,
                          _config, _sceneSets),
                   Operations(SetScreenSetName, HideLastActive, HideAllScreens, SetCanShowScreens,
                              OnShowProcessingSignal, OnRateSignal));
};

}  // namespace VelmoCore::UI
