// The shapes game's popups: forms that fade their screen in while their panel slides up from below,
// play a sound, keep touches off while they move, and go away by their own buttons or, the last
// opened first, by the back key.
//
//   PopupForm::Show<MainGameMenuPopup>("MainGameMenu", {this, &Game::Fill}, {this, &Game::Apply});
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "games/shapes/engine/Audio.h"
#include "games/shapes/engine/Forms.h"

namespace Shapes {

class PopupForm : public Form {
 public:
  // Opens the form of that name through the game's form manager. None when there is no manager,
  // when that form is open already, or when it is no `T`.
  template <class T>
  static T* Show(const std::string& name, Handler before = {}, Handler after = {}) {
    FormManager* manager = Forms();
    return manager ? manager->Activate<T>(name, std::move(before), std::move(after)) : nullptr;
  }
  static PopupForm* Show(const std::string& name, Handler before = {}, Handler after = {}) {
    return Show<PopupForm>(name, std::move(before), std::move(after));
  }
  // For buttons: opens another popup over this one.
  void OpenPopup(const std::string& name) { Show(name); }

  void Show();
  void Hide();
  bool IsBackHidable() const { return isBackHidable; }
  void SetBackHidable(bool hidable) { isBackHidable = hidable; }
  // Whether any popup is sliding in or out.
  static bool IsAnyMoving() { return sMoving > 0; }

  // Once it has fully appeared.
  Event<PopupForm&> PopupReadyEvent;

 protected:
  void OnActivate() override { Show(); }
  void OnDeactivate() override { StopMoving(); }
  void OnExpose() override;
  void OnDispose() override;
  virtual void OnAppear();
  virtual void OnDisappear();

 private:
  void OnCreate() override;
  static FormManager* Forms();
  void Moving(bool started);
  void StopMoving();
  void PlaySound(const std::shared_ptr<AudioClip>& clip);

  static inline int sMoving = 0;
  // Kept while switched off, since a switched-off one cannot be found.
  static inline Ref<EventSystem> sSwitchedOff;

  Ref<CanvasGroup> _fadeScreen;
  Ref<RectTransform> _content;
  std::shared_ptr<AudioClip> _appearSound, _disappearSound;
  std::string _audioManagerName = "Sfx";
  float _fadeDuration = 0.3f;
  bool isBackHidable = true;
  Vec2 _hidePosition{0, -2048};
  // Where the panel lies in the template.
  Vec2 _showPosition;
  Tween _fade, _slide;
  Ref<AudioManager> _audioManager;
  bool _moving = false, _hiding = false;

  ENGINE_COMPONENT(PopupForm, Form,
                   Fields(_fadeScreen, _content, _appearSound, _disappearSound, _audioManagerName,
                          _fadeDuration, isBackHidable, _hidePosition),
                   Operations(OpenPopup, Hide));
};

// The scene's list of the popups that the back key may close, the last opened on top.
class PopupsContainer : public Component {
 public:
  static inline Ref<PopupsContainer> instance;

  static void AddPopup(PopupForm& popup);
  // Takes that popup's own entry, wherever it is in the list.
  static void RemovePopup(PopupForm& popup);
  // For the back key: hides the last entry. False when there is none.
  static bool HideActive();
  static bool Contains(const PopupForm& popup);
  // For the scene's buttons, which cannot reach the forms above the scene.
  void Open(const std::string& name) { PopupForm::Show(name); }

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }

  std::vector<Ref<PopupForm>> popupsAtScene;

  ENGINE_COMPONENT(PopupsContainer, Component, Operations(Open));
};

}  // namespace Shapes
