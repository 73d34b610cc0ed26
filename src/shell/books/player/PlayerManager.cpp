#include "shell/books/player/PlayerManager.h"

#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/resources/BookReadBack.h"
#include "content/zip/AssetsManager.h"
#include "core/storage/Prefs.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Worker.h"
#include "shell/books/language/LocaleManager.h"
#include "shell/books/player/ScenesManagerBrio.h"
#include "shell/books/popups/PopupManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "shell/services/scenes/OpenBook.h"

namespace Vezododod::ZoltGame::Legacy {

using BookPlayer::Player;
using BookPlayer::PlayerStoreBinding;
using BookPlayer::ReadBackBook;
using BookPlayer::ReadBackDepth;

namespace {

// A book that has come counts as downloaded only once the player could read it.
[[maybe_unused]] const bool readsBooksBack =
    (AssetsManager::ReadBack = [](const Path& folder) { return ReadBackBook(folder); }, true);

}  // namespace

void PlayerManager::OnEnable() {
  if (auto scenes = ScenesManagerBrio::Instance) {
    scenes->OnDoneLoadingScene.Remove(this, &PlayerManager::OnDoneLoadingScene);
    scenes->OnDoneLoadingScene.Add(this, &PlayerManager::OnDoneLoadingScene);
  }
}

void PlayerManager::OnDisable() {
  if (auto scenes = ScenesManagerBrio::Instance) scenes->OnDoneLoadingScene.RemoveAllOf(this);
}

void PlayerManager::Play(BookRef book, const std::string& menuScene) {
  if (!book || _opening || _currentPlayingBookData) return;
  currentMenuScene = menuScene;
  Play(book, 0.0f);
}

void PlayerManager::Play(BookRef book, float delay) {
  if (!book || _opening || _currentPlayingBookData) return;
  _opening = true;
  StartRoutine(Open(book, delay));
}

Task<> PlayerManager::Open(BookRef book, float delay) {
  if (delay > 0) co_await RealSeconds(delay);
  _opening = false;
  OnEnable();
  ScenesManagerBrio* scenes = ScenesManagerBrio::Instance.Get();
  Save();
  // The book counts as open only once its scene is on its way.
  if (_currentPlayingBookData || !scenes ||
      !scenes->LoadNextScene(std::string(Player::SceneName))) {
    co_return;
  }
  _currentPlayingBookData = book;
  if (LocaleManager::instance) LocaleManager::instance->SetLanguageCode(book->LocaleBook);
  if (auto assets = AssetsManager::instance) {
    assets->SetDownloadsInProgress(assets->DownloadsInProgress() + 1);
  }
}

void PlayerManager::OnDoneLoadingScene(const std::string& scene) {
  if (!_currentPlayingBookData) return;
  if (scene == Player::SceneName)
    return StartRoutine(LoadWhenReady(_currentPlayingBookData)), void();
  // The player's scene could not be loaded: the book was never open.
  Log::Warning("[PlayerManager] {} could not be opened", _currentPlayingBookData->ToString());
  _currentPlayingBookData = nullptr;
  if (auto assets = AssetsManager::instance) {
    assets->SetDownloadsInProgress(std::max(0, assets->DownloadsInProgress() - 1));
  }
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
}

Task<> PlayerManager::LoadWhenReady(BookRef book) {
  co_await Until([] { return Player::instance && PlayerStoreBinding::instance; });
  Player& player = *Player::instance;
  PlayerStoreBinding& binding = *PlayerStoreBinding::instance;
  binding.onSwitchBackToStore.Remove(this, &PlayerManager::Quit);
  binding.onSwitchBackToStore.Add(this, &PlayerManager::Quit);
  player.OnDoneSceneChange.Remove(this, &PlayerManager::OnDonePlayerSceneChange);
  player.OnDoneSceneChange.Add(this, &PlayerManager::OnDonePlayerSceneChange);
  player.OnStartSceneChange.Remove(this, &PlayerManager::OnStartPlayerSceneChange);
  player.OnStartSceneChange.Add(this, &PlayerManager::OnStartPlayerSceneChange);
  auto back = player.Object().AddComponent<BackButton>();
  back->isPlayerScene = true;
  // The penguin's book has its sticker album over its page index 1.
  if (IsNubo && Assets::Exists(Template::Kind, StickerPageTemplate)) {
    engine::Instantiate(StickerPageTemplate, Placement{});
  }

  player.locale =
      LocaleManager::instance ? LocaleManager::instance->LanguageCode() : book->LocaleBook;
  book->SetReadsCount(book->ReadsCount() + 1);
  Save();
  AssetsManager& assets = *AssetsManager::instance;
  Path folder = assets.GetBookPath(*book);
  bool downloaded = !folder.empty() && exists(folder) && assets.IsBookDownloaded(*book, false);
  if (!downloaded) {
    folder = assets.GetBookStreamingPath(*book);
    book->SetDownloadedVersion(book->Version);
  }
  // A book damaged on the device goes no further than this, and a copy that was downloaded is
  // deleted, so that its tile offers it again. A downloaded one has its files' headers read too,
  // since a picture that is no longer one would otherwise leave its page blank.
  ReadBackDepth depth = downloaded ? ReadBackDepth::Headers : ReadBackDepth::Listing;
  std::string problem =
      co_await RunOnWorker([folder, depth] { return ReadBackBook(folder, depth); });
  if (!problem.empty()) {
    Log::Warning("[PlayerManager] {} cannot be read: {}", book->ToString(), problem);
    if (downloaded && AssetsManager::instance) AssetsManager::instance->DeleteBook(*book);
    co_return Quit();
  }
  if (!Player::instance) co_return;
  auto fail = [this](BookPlayer::RedactorPlayerError error) {
    Log::Warning("Player load book error: {}", EnumName(error));
    Quit();
  };
  Player::instance->Load(std::to_string(book->ProjectID), folder.string(),
                         {this, [book] { book->SetIsReadBook(); }}, {this, fail});
}

void PlayerManager::OnStartPlayerSceneChange() {
  onStartPlayerSceneChange();
  ScenesManagerBrio* scenes = ScenesManagerBrio::Instance.Get();
  if (scenes && scenes->CurrentScene() == Player::SceneName && !IsTales) {
    if (pageCover) {
      pageCover->Show();
    } else {
      Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
    }
  }
}

void PlayerManager::OnDonePlayerSceneChange() {
  int page = Player::instance ? Player::instance->GetCurrentPageIndex() : -1;
  if (page == 1 && IsNubo) onStikcersSceneLoaded();
  if (page == 0) PopupManager::Hide();
  Signals::Get<OpenBook::PageSwitchedSignal>().Dispatch();
  if (pageCover) pageCover->Hide(HideLoadingSeconds);
  // The loading screen that brought the book in is still up after its first page.
  auto scenes = GlobalSceneManager::Instance;
  if (!pageCover || (scenes && !scenes->IsLoadingScreenHidden)) StartRoutine(HideLoadingLater());
}

Task<> PlayerManager::HideLoadingLater() {
  co_await RealSeconds(HideLoadingSeconds);
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
}

void PlayerManager::Quit() {
  if (!_currentPlayingBookData) return;
  Save();
  if (auto binding = PlayerStoreBinding::instance) binding->onSwitchBackToStore.RemoveAllOf(this);
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
  if (pageCover) pageCover->Hide(0);
  std::string scene = currentMenuScene;
  auto leave = [scene] {
    if (auto scenes = GlobalSceneManager::Instance) {
      scenes->LoadSceneWithSceneTransition(scene, {}, {}, 0, true, true);
    }
  };
  if (Player::instance) {
    Player::instance->Unload({this, leave});
  } else {
    leave();
  }
  if (auto assets = AssetsManager::instance) {
    assets->SetDownloadsInProgress(std::max(0, assets->DownloadsInProgress() - 1));
  }
  _currentPlayingBookData = nullptr;
  // The player was entered by the stack and is left by other means: forget it there.
  if (auto scenes = ScenesManagerBrio::Instance) scenes->PopScene();
}

void PlayerManager::Save() { Prefs::Save(); }

}  // namespace Vezododod::ZoltGame::Legacy
