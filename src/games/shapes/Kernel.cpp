/*
 * Builds the services of the game when the kernel is created, files them in the registry and then
 * places the level files, after which the first scene opens. From then on each frame drives
 * bundles, routines and downloads, and the scene loader's events swap the registered camera and
 * the active form. Leaving runs the other way: forms go first, then the registered objects and the
 * kernel, and last the app's menu loads.
 */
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

std::string Scenes::FormOf(const std::string& sceneName) {
  static const std::pair<const char*, const char*> forms[] = {
      {MainMenu, "MainMenu"}, {MainGame, "MainGame"}, {ExtraGame, "ExtraGame"}};
  for (auto [scene, form] : forms) {
    // The comparison is by text, since the string is on the left. A scene that is not listed
    // yields an empty name, which OnSceneLoaded takes as "leave the forms as they are".
    if (sceneName == scene) return form;
  }
  return "";
}

bool GameManager::StartGame(const std::string& gameType) {
  // Stored before the loader is looked up, so the type is kept even when the call answers false.
  mGameType = gameType;
  if (!mSceneLoader) mSceneLoader = Engine::IoC::Resolve<SceneLoader>();
  if (!mSceneLoader) return false;
  mSceneLoader->SwitchToScene(gameType == "Extra" ? Scenes::ExtraGame : Scenes::MainGame);
  return true;
}

void Kernel::OnCreate() {
  // A second kernel gives way to the first and returns before it makes any service.
  if (Singleton && Singleton.Get() != this) {
    Object().Destroy();
    return;
  }
  Singleton = this;
  Object().KeepAcrossScenes();
  // The rating and the level downloader take the config below, so one with default values stands
  // in where none is set.
  if (!mConfig) mConfig = std::make_shared<Config>();

  _sceneLoader = GetComponent<SceneLoader>();
  if (_sceneLoader) {
    _sceneLoader->LoadEndEvent.Add(this, &Kernel::OnSceneLoaded);
    _sceneLoader->LoadBeginEvent.Add(this, &Kernel::OnSceneLoadBegin);
  }
  CreateAudioManagers();
  _bundles = std::make_unique<Engine::AssetBundleManager>();
  _routines = std::make_unique<Engine::RoutineManager>();
  // A loader never sent has not finished: the level downloads wait for theirs.
  _downloads = std::make_unique<Engine::DownloadManager>(
      Engine::DownloadOptions{.acceptEncoding = "deflate", .unsentIsDone = false});
  _statistics = std::make_unique<StatisticManager>();
  _rating = std::make_unique<RatingManager>(_statistics.get(), mConfig.get());
  // Holds on to managers made above, so the routines and downloads must exist by now.
  // RegisterServices dereferences all of these services and therefore follows them, and
  // PlaceLevels comes last because it can lead to the first scene switch.
  _levelDownloader = std::make_unique<LevelDownloader>(*_routines, *_downloads, *mConfig);
  mUserPreferences = Prefs::Load("user");
  RegisterServices();
  PlaceLevels();
}

void Kernel::CreateAudioManagers() {
  // A template that is missing, or that has no manager, leaves its channel silent.
  auto create = [](const Ref<SceneObject>& original) -> Ref<AudioManager> {
    if (!original) return nullptr;
    Ref<SceneObject> object = Instantiate(original);
    Ref<AudioManager> manager = object->GetComponent<AudioManager>();
    if (!manager) {
      // Without a manager the fresh copy has no use, and it would otherwise stay in the scene.
      object->Destroy();
      return nullptr;
    }
    object->KeepAcrossScenes();
    return manager;
  };
  mSfxManager = create(mSfxManagerTemplate);
  mVoiceManager = create(mVoiceManagerTemplate);
  mMusicManager = create(mMusicManagerTemplate);
}

void Kernel::RegisterServices() {
  // The form manager looks for the scene's event system; it stays with the game.
  for (SceneObject& object : engine::Scenes::Active().Roots()) {
    if (object.Name() == "EventSystem") {
      _eventSystem = &object;
      object.KeepAcrossScenes();
    }
  }
  _formManager = FormManager::GetInstance(
      _eventSystem ? _eventSystem->GetComponent<EventSystem>() : nullptr, mFormSettings);
  Engine::IoC& registry = Engine::IoC::Singleton();
  registry.Add(*this);
  registry.Add(*_formManager);
  if (_sceneLoader) registry.Add(*_sceneLoader);
  // The three channels share one type, so each is filed under its own key. A silent channel is not
  // filed at all.
  if (mSfxManager) registry.Add(*mSfxManager, "Sfx");
  if (mMusicManager) registry.Add(*mMusicManager, "Music");
  if (mVoiceManager) registry.Add(*mVoiceManager, "Voice");
  registry.Add(*_statistics);
  registry.Add(*_bundles);
  registry.Add(*_routines);
  registry.Add(*_downloads);
  registry.Add(*mConfig);
  registry.Add(*_rating);
  registry.Add(*_levelDownloader);
  registry.Add(*mUserPreferences);
}

void Kernel::PlaceLevels() {
  auto checker = InternetChecker::Instance();
  // A missing checker counts as being offline. Both branches end in the same LoadAndStart, handed
  // to the routine manager once the files have been dealt with.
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
  // The stored statistics are loaded before the count goes up, so the start adds to earlier
  // visits, and they are saved before the scene changes.
  _statistics->Load();
  _statistics->IncValue(StatisticKey::Start);
  _statistics->Save();
  if (_sceneLoader && !_firstScene.empty()) _sceneLoader->SwitchToScene(_firstScene);
}

void Kernel::OnFrame() {
  // The checks matter for a kernel that gave way in OnCreate, as it has none of these managers.
  if (_bundles) _bundles->Update();
  if (_routines) _routines->Update(Time::Delta());
  if (_downloads) _downloads->Update(Time::Delta());
}

// The camera belongs to the scene being left, so its entry goes before the load, and OnSceneLoaded
// files the new scene's main camera if there is one.
void Kernel::OnSceneLoadBegin() { Engine::IoC::RemoveInstance(typeid(Camera)); }

void Kernel::OnSceneLoaded() {
  if (Ref<Camera> camera = Camera::Main()) Engine::IoC::AddInstance(*camera);
  if (!_formManager || !_sceneLoader) return;
  _formManager->ClearPool();
  std::string form = Scenes::FormOf(_sceneLoader->SceneName());
  if (form.empty()) return;
  // Forms of the previous scene are switched off first, so that the new scene's form does not open
  // beside them.
  _formManager->DeactivateAll();
  _formManager->Activate(form);
}

void Kernel::DestroyAll() {
  mFormSettings = nullptr;
  // The sounds stop at once.
  for (Ref<AudioManager>* manager : {&mSfxManager, &mVoiceManager, &mMusicManager}) {
    if (*manager) (*manager)->Object().DestroyNow();
  }
  for (const Engine::IoC::Item& item : Engine::IoC::Singleton().GetAllItem()) {
    // Objects are compared, not components: the scene loader sits on the kernel's own object and
    // must be passed over along with the kernel, whose object goes last.
    if (item.component && &item.component->Object() != &Object()) {
      item.component->Object().Destroy();
    }
  }
  if (_eventSystem) _eventSystem->Destroy();
  Object().Destroy();
}

void Kernel::OnDestroy() {
  // A kernel that gave way must not clear the registry entry or the Singleton of the one still
  // running.
  if (Singleton.Get() != this) return;
  // Downloads under way end with their manager, and no routine outlives the kernel.
  _routines.reset();
  _downloads.reset();
  _bundles.reset();
  Engine::IoC::RemoveInstance(this);
  // The entry is removed while the form manager still exists, since its address is the key for the
  // removal.
  if (_formManager) Engine::IoC::RemoveInstance(_formManager.get());
  _formManager.reset();
  Singleton = nullptr;
}

void BackToMenu::ToMenu() {
  std::string menu = GlobalSceneManager::MenuKey;
  if (Kernel::Singleton) {
    // Copied out now, because the kernel that holds the name is destroyed below. With no kernel
    // the default menu key stays in use.
    menu = Kernel::Singleton->Menu();
    if (FormManager* forms = Kernel::Singleton->Forms()) {
      forms->ClearPool();
      forms->DestroyAll();
    }
    Kernel::Singleton->DestroyAll();
  }
  // DestroyAll walks the registry to find what to destroy, so the registry is initialised only
  // after it.
  Engine::IoC::Init();
  AppTrackZolt::Current().SendEventTapOnHomeInMiniGame();
  if (auto preferences = Utils::UserPrefs::UserPreferences::Instance()) {
    preferences->IsFromMainMenu = false;
  }
  if (GlobalSceneManager::Instance) GlobalSceneManager::Instance->LoadScene(menu);
}

}  // namespace Shapes
