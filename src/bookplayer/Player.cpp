// Opening and closing a book. Moving through it is in navigation/PlayerNavigation.cpp.
#include "bookplayer/Player.h"

#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/hud/HUD.h"
#include "bookplayer/hud/HUDPanel.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/navigation/Reported.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"
#include "bookplayer/resources/MaterialPool.h"
#include "bookplayer/resources/RenderOrderManager.h"
#include "core/extensions/NDebug.h"
#include "engine/device/Device.h"
#include "shell/services/Placements.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

constexpr float UnloadRetrySeconds = 1;

}  // namespace

// Sets up what lasts for the player's whole life. The audio and assets managers are fetched in
// Initialize instead, which runs again for each book.
void Player::OnCreate() {
  instance = this;
  sceneSwitch = Object().GetOrAddComponent<SceneSwitch>();
  sceneSwitch->player = this;
  renderOrderManager = Object().GetOrAddComponent<RenderOrderManager>();
  screenOrientationManager = Object().GetOrAddComponent<ScreenOrientationManager>();
  qualityManager = std::make_unique<QualityManager>(QualityManager::EngineShaderLevel,
                                                    Device::Info().graphicsDevice);
}

// Reports the first scene that is not a menu, waiting as long as there is none. "Forest(Scene2D)"
// is sent as "level: Forest", and a name with "Controls" in it as "level: FairyTale".
Task<> Player::ShowActivityPlacementAsync() {
  co_await Until(
      [this] { return CurrentScene && !Contains(CurrentScene->Object().Name(), "Menu"); });
  std::string name = ReplaceAll(CurrentScene->Object().Name(), "(Scene2D)", "");
  if (Contains(name, "Controls")) name = "FairyTale";
  Signals::Get<ActivityPlacementSignal>().Dispatch("level: " + name);
}

void Player::OnDestroyed() {
  if (project) {
    for (const Ref<Scene>& each : project->scenes) each->StopTweens();
  }
  Signals::Get<ActivityExitPlacementSignal>().Dispatch();
}

void Player::Initialize() {
  instance = player = this;
  CurrentScene = CurrentPopup = nullptr;
  _loaded = false;

  audioManager = Object().GetOrAddComponent<AudioManager>();
  audioManager->player = this;
  audioManager->Initialize();
  assetsManager = Object().GetOrAddComponent<AssetsManager>();
  assetsManager->player = this;
  SettingsBehaviour::Initialize();
}

void Player::Load(std::string bookId, std::string folder, Callback<> onComplete,
                  Callback<RedactorPlayerError> onFail, Hashtable readingState) {
  Load(std::move(bookId), std::move(folder), Bookmark{readingState}, onComplete, onFail);
}

void Player::Load(std::string bookId, std::string folder, Bookmark bookmark, Callback<> onComplete,
                  Callback<RedactorPlayerError> onFail) {
  // One book at a time: while one is open, or is still being loaded or unloaded, the call fails at
  // once and leaves the player's fields alone.
  if (project || busy) return onFail(RedactorPlayerError::FailedToLoad);
  projectId = std::move(bookId);
  path = std::move(folder);
  busy = true;
  Initialize();
  _initialScreenOrientation = screenOrientationManager->Orientation();

  auto open = [=, this](Hashtable book) { StartRoutine(Open(book, bookmark, onComplete, onFail)); };
  // No project exists yet at this point, so clearing the flag is all the cleanup there is. Left
  // set, it would refuse every later Load and keep Unload retrying.
  auto fail = [=, this] {
    busy = false;
    onFail(RedactorPlayerError::FailedToLoad);
  };
  assetsManager->Initialize(path, {this, open}, {this, fail});
}

// Second half of Load, run once the book's table has been read: builds the project, loads its
// assets, starts the display and switches to the first page. `busy` stays set until the assets are
// in, so an Unload in the meantime is put off.
Task<> Player::Open(Hashtable book, Bookmark bookmark, Callback<> onComplete,
                    Callback<RedactorPlayerError> onFail) {
  // Building the project overwrites the list of pages in the state.
  std::string pageName = bookmark.state.Get("current-page-name", "");
  // An earlier state counts only for the book it came from. With another "uuid" the reader starts
  // afresh, with a state that holds just the new book's id.
  bool resumes = bookmark.state && bookmark.state.Get("uuid", "") == book.Get("uuid", "");
  state = resumes ? bookmark.state : Hashtable{{"uuid", book["uuid"]}};
  Value enabledPages = state["pages"];

  if (Failure failure = BuildProject(book, bookmark)) {
    // Must come before Unload, which only retries while the flag is set; this routine would
    // otherwise wait for it forever.
    busy = false;
    co_await Reported([&](Callback<> done) { Unload(done); });
    co_return onFail(*failure);
  }
  // The display's actions may yet take every page away.
  Ref<Scene> firstPage = project->pages.front();
  CreateFlipBook();
  sceneSwitch->Initialize();
  hud->Initialize();

  // Its nodes come first, since some of them register pictures in the project's scope.
  Ref<Scene> display = project->hudScene;
  if (display) display->InitChildren();
  co_await Reported([&](Callback<> done) { assetsManager->Load(project, done); });
  co_await Reported([&](Callback<> done) { assetsManager->Load(display, done); });
  if (display) {
    display->PreparePlaying();
    display->Object().SetActive(true);
    UpdateHudState();
    display->StartPlaying();
  }

  _loaded = true;
  data = book;
  busy = false;
  AssetsManager::MemoryCleanup();
  // Such a book opens without a page: the caller is told directly, and the bookmark's page and
  // list of pages are not applied.
  if (project->IsAugmentedReality && !arDefaultPainting) co_return onComplete();

  // In order of preference: the bookmarked page, the main menu, the first page still enabled, and
  // last the page that was first before the display started.
  Ref<Scene> first = RestorePages(pageName, enabledPages);
  if (!first) first = project->mainMenuScene;
  if (!first) first = project->pages.empty() ? firstPage : project->pages.front();
  SwitchToScene(first, onComplete);
}

Player::Failure Player::BuildProject(const Hashtable& book, const Bookmark& bookmark) {
  // Checked before the project is created, so for a version such as 3 the Unload that follows
  // finds nothing to close and calls back at once.
  if (!std::ranges::count(SUPPORTED_CONVERTER_VERSIONS, NumberOf(book["converter_version"]))) {
    NDebug::LogError("Unsupported converter version");
    return RedactorPlayerError::UnsupportedVersion;
  }
  if (!std::ranges::count(ItemsOf<std::string>(book["locales"]), locale)) locale = "default";
  builtTime = book.Get("built_at", formats::DateTime());
  audioManager->Set("tips", false);

  CreateChild<Project>(book);
  // An empty list leaves the scenes as the book has them. Otherwise every flag is set anew, and
  // the pages are then updated from the flags; if none is left, the book counts as invalid.
  if (!bookmark.disabledScenes.empty()) {
    for (const Ref<Scene>& each : project->scenes) {
      each->isEnabled = !std::ranges::count(bookmark.disabledScenes, each->id);
    }
    project->UpdatePages();
  }
  if (project->pages.empty()) return RedactorPlayerError::InvalidProject;
  return std::nullopt;
}

void Player::CreateFlipBook() {
  if (!project->Is3D() || project->IsAugmentedReality || !flipBookPrefab) return;
  flipBook = Instantiate(flipBookPrefab, Object())->GetComponent<IFlipBook>();
  flipBook->SetPlayer(*this);
}

// The page to go on from, if any. Only then does the state's list of pages hold.
Ref<Scene> Player::RestorePages(const std::string& pageName, const Value& enabledPages) {
  Ref<Scene> named = pageName.empty() ? nullptr : project->FindPage(pageName);
  // The index is a fallback for a state without a page name. A name that is not found gives -1
  // here, so nothing is restored and the flags stay untouched.
  int index = pageName.empty() ? NumberOf(state["current-page-index"], -1) : -1;
  if (!named && index < 0) return {};

  auto enable = [this](auto isEnabled) {
    for (const Ref<Scene>& each : project->scenes) each->isEnabled = isEnabled(each->id);
    project->UpdatePages();
  };
  std::vector<int> ids = ItemsOf<int>(enabledPages);
  // Applied before the index is used, because the index counts within the enabled pages only.
  if (!ids.empty()) enable([&](int sceneId) { return std::ranges::count(ids, sceneId) > 0; });

  if (named) index = project->PageIndex(named);
  if (index >= 0 && index < std::ssize(project->pages)) return project->pages[index];
  // The saved list does not fit the page, so it is dropped and all scenes are enabled. With 3
  // pages left and a saved index of 3, the result is none and Open picks another page; a named
  // page that the list left out is still returned.
  if (!ids.empty()) enable([](int) { return true; });
  return named;
}

// While the player is busy this tries again every second, so `onComplete` may come much later.
// With no book open it is called straight away.
void Player::Unload(Callback<> onComplete) {
  if (busy) {
    TweenUI::Delay(UnloadRetrySeconds, this, [=, this] { Unload(onComplete); })->Start();
  } else if (project) {
    StartRoutine(Close(onComplete));
  } else {
    onComplete();
  }
}

Task<> Player::Close(Callback<> onComplete) {
  busy = true;
  // The call may have come from inside the book, which must not vanish under it.
  co_await NextFrame();
  // A page or popup still on its way would go on using scenes that TearDown destroys.
  co_await Until([this] { return !loading; });
  if (CurrentPopup) CurrentPopup->StopPlaying();
  // This may close the page's popup.
  if (CurrentScene) CurrentScene->StopPlaying();
  co_await Until([this] { return !loading; });

  TearDown();
  busy = false;
  onComplete();
}

// Needs an open project with nothing playing, which Close sees to. Work that goes through the
// project or its scenes, such as stopping tweens, stands before the project's destruction; what
// outlives the book is reset after it.
void Player::TearDown() {
  project->Object().SetActive(false);
  screenOrientationManager->SetOrientation(_initialScreenOrientation);
  TweenUI::Stop(HUDPanel::TweenTag);
  for (const Ref<Scene>& each : project->scenes) each->StopTweens();

  renderOrderManager->RemoveAll();
  materialPool->RemoveAll();
  audioManager->RemoveAll();
  audioManager->RemoveEvents();
  assetsManager->UnloadAll();

  project->Object().DestroyNow();
  if (flipBook) flipBook->BookObject().DestroyNow();
  hud->Unload();
  UnloadSettings();

  popupCanvas->canvas->SetCamera(nullptr);
  popupCanvas->canvas->Object().SetActive(false);
  popupCanvas->fadeCanvas->Object().SetActive(false);

  _loaded = false;
  projectId.clear();
  addons.clear();
  // The reader's progress goes with the book, so a host that wants to resume later has to take
  // `state` before it unloads.
  state = nullptr;
  MeshComponent::ClearCache();
  AssetsManager::MemoryCleanup();
}

}  // namespace BookPlayer
