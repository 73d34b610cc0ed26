// The back stack of the book shelves' dialogs, which the back key, the scene stack and the book
// launch consult, and `Popup`, the animated base of those dialogs.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/pointers/EventSystem.h"

namespace Vezododod::ZoltGame::Legacy {

class Popup;

class PopupManager : public Component {
 public:
  static inline Ref<PopupManager> instance;
  static inline Event<> OnAddToBackStack, OnBackStackIsEmpty;

  static void AddToBackStack(Popup* popup);
  // Takes the popup's own entry, wherever it stands; the top one when none is named.
  static void PopFromBackStack(Popup* popup = nullptr);
  static Popup* PeakFromBackStack();
  static int GetBakStackSize() { return static_cast<int>(_backStack.size()); }
  static void Hide();
  static void HideBack();
  static void HideAll() { _backStack.clear(); }

 private:
  void OnCreate() override { instance = this; }

  static inline std::vector<Ref<Popup>> _backStack;

  ENGINE_COMPONENT(PopupManager, Component);
};

enum class ShowType { ScaleAndFade, MoveBottom, Fade };

class Popup : public Component {
 public:
  // Calls back with whether it was shown: it is not while a book is open (unless it may show in
  // the player), while shown already, or while a scene of the stack loads.
  virtual void Show(Callback<bool> onComplete = {});
  virtual void Hide(Callback<> onComplete = {});
  virtual void OnBackButtonPressed() { Hide(); }
  void ShowPopup() { Show(); }
  void HidePopup() { Hide(); }
  bool IsShown() const { return windowIsActive; }

  bool canShowInPlayer = false;
  ShowType showType = ShowType::ScaleAndFade;
  Ref<CanvasGroup> fadeScreen, content;
  float animationTime = 0.5f;
  Ref<SceneObject> popupCanvas;
  Callback<> onClose;

 protected:
  virtual void OnHideEnd();
  void OnDisable() override;
  // Switches the scene's touches on or off; the one switched off is kept to switch on again.
  void EnableEventSystem(bool isEnable);

  bool windowIsActive = false;

 private:
  Task<> Animate(bool show, Callback<bool> onShown, Callback<> onHidden);

  Ref<EventSystem> _eventSystem;

  ENGINE_COMPONENT(Popup, Component,
                   Fields(canShowInPlayer, showType, fadeScreen, content, animationTime,
                          popupCanvas),
                   Operations(ShowPopup, HidePopup, OnBackButtonPressed));
};

}  // namespace Vezododod::ZoltGame::Legacy
