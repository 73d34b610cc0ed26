// The heart of one visit to the shapes game. It lives on the entry scene's object from the ring's
// tap until the way home: it makes the game's services and files them in the registry, puts the
// level files in place, counts the start, opens the game's menu, and drives its routines and
// downloads each frame.
#pragma once

#include <memory>
#include <string>

#include "core/storage/Prefs.h"
#include "games/shapes/Config.h"
#include "games/shapes/Levels.h"
#include "games/shapes/Rating.h"
#include "games/shapes/Statistics.h"
#include "games/shapes/engine/Audio.h"
#include "games/shapes/engine/Forms.h"
#include "kit/gamebase/GameBase.h"

namespace Shapes {

class SceneLoader;

struct Scenes {
  static constexpr const char* MainMenu = "Game_Shapes_MainMenu";
  static constexpr const char* MainGame = "Game_Shapes_MainGame";
  static constexpr const char* ExtraGame = "Game_Shapes_ExtraGame";

  // The form that each scene shows, or empty.
  static std::string FormOf(const std::string& sceneName);
};

// The choice that the menu hands to the game scene. Its values last only while the app runs.
class GameManager : public ConfigAsset {
 public:
  const std::string& GameType() const { return mGameType; }
  int LevelId = 0;

  // "Extra" opens the endless game; any other type the level game.
  bool StartGame(const std::string& gameType);

 private:
  std::string mGameType;
  // Taken from the registry whenever none is held, since this asset outlives a visit.
  Ref<SceneLoader> mSceneLoader;

  ENGINE_TYPE(GameManager, ConfigAsset, Fields(LevelId), Operations(StartGame));
};

class Kernel : public Component {
 public:
  static inline Ref<Kernel> Singleton;

  // Counts the start and opens the game's menu.
  void LoadAndStart();
  // Destroys what the game made, the kernel's own object last.
  void DestroyAll();

  const std::string& Menu() const { return _menu; }
  StatisticManager& Statistics() { return *_statistics; }
  Engine::RoutineManager& Routines() { return *_routines; }
  Engine::DownloadManager& Downloads() { return *_downloads; }
  Engine::AssetBundleManager& Bundles() { return *_bundles; }
  const std::shared_ptr<Config>& GetConfig() const { return mConfig; }
  FormManager* Forms() const { return _formManager.get(); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void CreateAudioManagers();
  void RegisterServices();
  void PlaceLevels();
  void OnSceneLoadBegin();
  void OnSceneLoaded();

  // The app's menu, loaded on leaving.
  std::string _menu = "66eadf4b1ec524361b02fea48a1ac840";
  // Opened once the levels are in place; none stays in the scene that holds the kernel.
  std::string _firstScene = Scenes::MainMenu;
  std::shared_ptr<Config> mConfig;
  std::shared_ptr<FormSettings> mFormSettings;
  Ref<SceneObject> mSfxManagerTemplate, mVoiceManagerTemplate, mMusicManagerTemplate;
  Ref<AudioManager> mSfxManager, mVoiceManager, mMusicManager;
  std::shared_ptr<Prefs::Data> mUserPreferences;
  std::unique_ptr<FormManager> _formManager;
  Ref<SceneLoader> _sceneLoader;
  Ref<SceneObject> _eventSystem;
  std::unique_ptr<StatisticManager> _statistics;
  std::unique_ptr<RatingManager> _rating;
  std::unique_ptr<Engine::AssetBundleManager> _bundles;
  std::unique_ptr<Engine::RoutineManager> _routines;
  std::unique_ptr<Engine::DownloadManager> _downloads;
  std::unique_ptr<LevelDownloader> _levelDownloader;

  ENGINE_COMPONENT(Kernel, Component,
                   Fields(mConfig, mFormSettings, mSfxManagerTemplate, mVoiceManagerTemplate,
                          mMusicManagerTemplate, _firstScene),
                   Operations(LoadAndStart));
};

// Leaves the shapes game for the app's menu.
class BackToMenu : public Component {
 public:
  static inline Ref<BackToMenu> instance;
  static void ToMenu();
  void Leave() { ToMenu(); }

 private:
  void OnCreate() override { instance = this; }

  ENGINE_COMPONENT(BackToMenu, Component, Operations(Leave));
};

}  // namespace Shapes
