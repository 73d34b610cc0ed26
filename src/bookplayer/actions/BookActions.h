// The actions that the player itself looks for.
#pragma once

#include <optional>

#include "bookplayer/actions/BaseAction.h"

namespace BookPlayer {

// Fires "Start" when its scene, or any for -1, is switched to.
class SceneAction : public BaseAction {
 public:
  void OnSceneChange(const Scene& targetScene);

  void Initialize(const Hashtable& data) override;
  void Start() override {}

  int sceneId = -1;
};

// Chooses the language in which the next switch to a page reopens the book.
class ChangeLocaleAction : public BaseAction {
 public:
  static inline std::optional<std::string> Locale;

  void Initialize(const Hashtable& data) override;
  void Start() override;
  void ResetAction() override;

 private:
  std::optional<std::string> _locale;
};

// Opens a popup. When that closes, the player completes or stops this and fires its "Close".
class PopupAction : public BaseAction {
 public:
  void Initialize(const Hashtable& data) override;
  void Start() override;
  void Complete() override;
  void StopPlaying() override;
  void ResetAction() override;

  int sceneId = -1;
  bool isActive = false;
};

// While active, it completes when its popup's game is won, and the popup stays open.
class CustomCompleteAction : public BaseAction {
 public:
  void Start() override;
  void Stop() override;

  bool isActive = false;
};

// While active, it fires "Complete" whenever the host calls its method.
class MessageReceiverAction : public BaseAction {
 public:
  const std::string& Method() const { return _method; }
  bool Active() const { return _active; }
  void Run() { InvokeRelations("Complete"); }

  void Initialize(const Hashtable& data) override;
  void Start() override;
  void Stop() override;
  void ResetAction() override;

 private:
  std::string _method;
  bool _active = false;
};

}  // namespace BookPlayer
