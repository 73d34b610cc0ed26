// Small helpers that the shell's scenes wire: a relay of the hide-active-screen signal, a follower,
// and the lookup that turns a service's error text into a term for parents.
#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/localization/LocalizedString.h"
#include "shell/books/popups/PopupManager.h"
#include "ui/screens/ScreenSignals.h"

class HideActiveScreenSignalDispatcher : public Component {
 public:
  void Dispatch() { Signals::Get<HideActiveScreenSignal>().Dispatch(); }

 private:
  void OnFirstFrame() override {
    Signals::Get<HideActiveScreenSignal>().AddListener(this, [this] { _onHidden(); });
  }
  void OnDestroy() override { Signals::Get<HideActiveScreenSignal>().RemoveListenersOf(this); }

  Event<> _onHidden;

  ENGINE_COMPONENT(HideActiveScreenSignalDispatcher, Component, Fields(_onHidden),
                   Operations(Dispatch));
};

class TransformFollower : public Component {
  void OnFrame() override {
    if (_transformToFollow) Object().SetPosition(_transformToFollow->Position());
  }

  Ref<SceneObject> _transformToFollow;

  ENGINE_COMPONENT(TransformFollower, Component, Fields(_transformToFollow));
};

// One error text and the term that explains it.
struct ErrorTerm {
  std::string _findText;
  LocalizedString _term;

  // The term when `text` starts with the words of `_findText`, whatever their case and whether
  // underscores or blanks part them; else empty.
  std::string GetTerm(const std::string& text) const;

  ENGINE_RECORD(ErrorTerm, Fields(_findText, _term));
};

// Opens the older popups of the book shelves.
class PopupsController : public Component {
 public:
  using Popup = Vezododod::ZoltGame::Legacy::Popup;

  static inline Ref<PopupsController> instance;

  // Without the gate, a moment later; with it, once a parent has passed the sum gate of the older
  // popups.
  void ShowSettings(bool useParentGate);
  void ShowSettings();
  // The no-connection alert, titled by the error's own term when one matches `findError`.
  static void ShowConnectionErrorWithFindText(Callback<> actionOK, Callback<> actionCancel,
                                              const std::string& findError,
                                              const std::string& okTerm);

  // The translation of the first term that matches, or the text itself.
  std::string TranslateError(const std::string& text) const;
  // The same, but the term itself.
  std::string TranslateErrorKey(const std::string& text) const;

 private:
  void OnCreate() override { instance = Ref(this); }
  void OnDestroy() override {
    if (instance.Get() == this) instance = {};
  }

  static constexpr float SettingsDelay = 0.2f, SettingsAfterGateDelay = 0.5f;

  Ref<Popup> downloadPopup, settingsView, alertMessage, restorePasswordMessage, ratePopup;
  std::vector<ErrorTerm> errorTerms;

  ENGINE_COMPONENT(PopupsController, Component,
                   Fields(downloadPopup, settingsView, alertMessage, restorePasswordMessage,
                          ratePopup, errorTerms));
};
