// Opens a downloaded or shipped book in the book player, and brings the child back to the scene
// that opened it when the book is left.
//
//   PlayerManager::instance->Play(book, GlobalSceneManager::Instance->CurrentSceneName());
#pragma once

#include "content/zip/BookData.h"
#include "engine/Engine.h"
#include "shell/books/player/PageCover.h"

namespace Vezododod::ZoltGame::Legacy {

class PlayerManager : public Component {
 public:
  static inline Ref<PlayerManager> instance;

  // A second call while a book opens or is open, or while the scene stack refuses, changes
  // nothing.
  void Play(BookRef book, const std::string& currentMenuScene);
  void Play(BookRef book, float delay);
  void Quit();
  void Save();

  const BookRef& CurrentPlayingBookData() const { return _currentPlayingBookData; }
  const std::string& CurrentMenuScene() const { return currentMenuScene; }

  Event<> onStikcersSceneLoaded, onStartPlayerSceneChange;
  bool IsNubo = false;
  // The fairy-tale shelf is shown: its books turn their pages with no cover at all.
  bool IsTales = false;
  // What covers a page switch; without it, the loading screen does.
  Ref<PageCover> pageCover;

 private:
  static constexpr std::string_view StickerPageTemplate = "StickerPage";
  // Seconds from the end of a page switch to hiding the loading screen.
  static constexpr float HideLoadingSeconds = 1;

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDoneLoadingScene(const std::string& scene);
  Task<> Open(BookRef book, float delay);
  Task<> LoadWhenReady(BookRef book);
  void OnStartPlayerSceneChange();
  void OnDonePlayerSceneChange();
  Task<> HideLoadingLater();

  BookRef _currentPlayingBookData;
  std::string currentMenuScene;
  bool _opening = false;

  ENGINE_COMPONENT(PlayerManager, Component, Fields(pageCover), Operations(Quit, Save));
};

}  // namespace Vezododod::ZoltGame::Legacy
