#pragma once

#include "content/items/GameItemButtons.h"

namespace Common::ContentPackDownload {

// Base of every tile that stands for a pack. It shows the pack's state, also while it is disabled,
// and turns a tap into either opening the game or downloading it.
class BaseGameItem : public Component {
 public:
  GamesType GameType() const { return game.GamesType(); }
  bool GetIsDownloadingState() const { return _isDownloading; }

  virtual void UpdateItemState();
  virtual void OnClick();

 protected:
  virtual void OnStateChanged(const std::string& key, GameState state);
  virtual void SetCurrentState(GameState state, bool isDownloaded);
  virtual void UpdateProgressBar(const std::string& key, float fraction);

  // These stand for the engine's hooks.
  virtual void OnValidated() {}
  virtual void OnAwaken() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnStarted() {}
  virtual void OnDestroyed() {}

  // A tap calls the first, and then one of the next two.
  virtual void OnItemClicked() {}
  virtual void OnItemDownloaded() {}
  virtual void OnItemNotDownloaded() {}
  // Opens the game.
  virtual void OnSceneLoadInvoked() {}

  void AfterClick();
  // For a pack that ships with the app.
  void MarkDownloaded() const;
  // `SetCurrentState`, but for the downloading flag.
  void ShowState(GameState state, bool isDownloaded);

  DownloadableGame game;
  Ref<GameItemButtons> buttons;
  GameState currentState = GameState::Lock;

 private:
  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final { OnDisabled(); }
  void OnFirstFrame() final;
  void OnDestroy() final { OnDestroyed(); }
  void HandleCloseDiscSpaceAlertScreen();

  bool _isDownloading = false;

  ENGINE_COMPONENT(BaseGameItem, Component, Fields(game, buttons),
                   Operations(OnClick, UpdateItemState));
};

}  // namespace Common::ContentPackDownload
