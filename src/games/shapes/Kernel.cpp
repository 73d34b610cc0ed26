#include "games/shapes/Kernel.h"

#include "analytics/AppTrackZolt.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/render/view/Camera.h"
#include "games/shapes/SceneLoader.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

using Game::ScenesScript::GlobalSceneManager;
using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

namespace Shapes {

namespace Engine = ::GameBase;

bool GameManager::StartGame(const std::string& gameType) {
  mGameType = gameType;
  if (!mSceneLoader) mSceneLoader = Engine::IoC::Resolve<SceneLoader>();
  if (!mSceneLoader) return false;
  mSceneLoader->SwitchToScene(gameType == "Extra" ? Scenes::ExtraGame : Scenes::MainGame);
  return true;
}

void Kernel::OnCreate() {
  if (Singleton && Singleton.Get() != this) {
    Object().Destroy();
    return;
  }
  Singleton = this;
  Object().KeepAcrossScenes();
  if (!mConfig) mConfig = std::make_shared<Config>();

  _sceneLoader = GetComponent<SceneLoader>();
  if (_sceneLoader) {
    _sceneLoader->LoadEndEvent.Add(this, &Kernel::OnSceneLoaded);
    _sceneLoader->LoadBeginEvent.Add(this, &Kernel::OnSceneLoadBegin);
  }
  _routines = std::make_unique<Engine::RoutineManager>();
  // A loader never sent has not finished: the level downloads wait for theirs.
  _downloads = std::make_unique<Engine::DownloadManager>(
      Engine::DownloadOptions{.acceptEncoding = "deflate", .unsentIsDone = false});
  _statistics = std::make_unique<StatisticManager>();
  _rating = std::make_unique<RatingManager>(_statistics.get(), mConfig.get());
  _levelDownloader = std::make_unique<LevelDownloader>(*_routines, *_downloads, *mConfig);
  RegisterServices();
  PlaceLevels();
}

void Kernel::RegisterServices() {
  Engine::IoC& registry = Engine::IoC::Singleton();
  registry.Add(*this);
  if (_sceneLoader) registry.Add(*_sceneLoader);
  registry.Add(*_statistics);
  registry.Add(*_rating);
  registry.Add(*_routines);
  registry.Add(*_downloads);
  registry.Add(*mConfig);
  registry.Add(*_levelDownloader);
  // The form manager looks for the scene's event system; it stays with the game.
  for (SceneObject& object : engine::Scenes::Active().Roots()) {
    if (object.Name() == "EventSystem") {
      _eventSystem = &object;
      object.KeepAcrossScenes();
    }
  }
}

void Kernel::PlaceLevels() {
  auto checker = InternetChecker::Instance();
  if (mConfig->DownloadLevels && checker && checker->IsInternetAvailable()) {
    Log::Info("Download Levels Start");
    _levelDownloader->DownloadFiles().OnDone([this] {
      Log::Info("Download Levels Complete");
      LevelsRestorer::TryRestoreFiles();
      _routines->StartAction([this] { LoadAndStart(); });
    });
  } else {
    Log::Info("Restore levels from reserve");
    LevelsRestorer::RestoreFiles();
    _routines->StartAction([this] { LoadAndStart(); });
  }
}

void Kernel::LoadAndStart() {
  _statistics->Load();
  _statistics->IncValue(StatisticKey::Start);
  _statistics->Save();
  if (_sceneLoader && !_firstScene.empty()) _sceneLoader->SwitchToScene(_firstScene);
}

void Kernel::OnFrame() {
  if (_routines) _routines->Update(Time::Delta());
  if (_downloads) _downloads->Update(Time::Delta());
}

void Kernel::OnSceneLoadBegin() { Engine::IoC::RemoveInstance(typeid(Camera)); }

void Kernel::OnSceneLoaded() {
  if (Ref<Camera> camera = Camera::Main()) Engine::IoC::AddInstance(*camera);
}

void Kernel::DestroyAll() {
  for (const Engine::IoC::Item& item : Engine::IoC::Singleton().GetAllItem()) {
    if (item.component && &item.component->Object() != &Object()) {
      item.component->Object().Destroy();
    }
  }
  if (_eventSystem) _eventSystem->Destroy();
  Object().Destroy();
}

void Kernel::OnDestroy() {
  if (Singleton.Get() != this) return;
  // Downloads under way end with their manager, and no routine outlives the kernel.
  _routines.reset();
  _downloads.reset();
  Engine::IoC::RemoveInstance(this);
  Singleton = nullptr;
}

void BackToMenu::ToMenu() {
  std::string menu = GlobalSceneManager::MenuKey;
  if (Kernel::Singleton) {
    menu = Kernel::Singleton->Menu();
    Kernel::Singleton->DestroyAll();
  }
  Engine::IoC::Init();
  AppTrackZolt::Current().SendEventTapOnHomeInMiniGame();
  if (auto preferences = Utils::UserPrefs::UserPreferences::Instance()) {
    preferences->IsFromMainMenu = false;
  }
  if (GlobalSceneManager::Instance) GlobalSceneManager::Instance->LoadScene(menu);
}

}  // namespace Shapes
