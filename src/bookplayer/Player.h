#pragma once

#include <map>
#include <optional>
#include <string>

#include "bookplayer/model/SettingsBehaviour.h"
#include "bookplayer/navigation/SceneSwitch.h"
#include "bookplayer/resources/QualityManager.h"
#include "bookplayer/resources/ScreenOrientationManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/text/Font.h"

namespace BookPlayer {

class AssetsManager;
class AudioManager;
class BaseAddon;
class HUD;
class IFlipBook;
class MaterialPool;
class PlayerStoreBinding;
class PopupCanvas;
class RenderOrderManager;

enum class RedactorPlayerError { FailedToLoad, InvalidProject, UnsupportedVersion };

// Opens a book, moves the reader through it and closes it again. An operation that is not allowed
// just now does nothing, and does not call back.
class Player : public SettingsBehaviour {
 public:
  static constexpr std::string_view SceneName = "Plova_Player";
  static constexpr int SUPPORTED_CONVERTER_VERSIONS[] = {0, 1, 2};
  static inline Ref<Player> instance;

  // --- The book ---

  // Calls back once: when the first page is in, or with the reason why there will be none.
  // `readingState` is an earlier `state` to go on from.
  void Load(std::string id, std::string folder, Callback<> onComplete,
            Callback<RedactorPlayerError> onFail, Hashtable readingState = nullptr);
  // Lets what is under way finish first.
  void Unload(Callback<> onComplete = {});
  bool Loaded() const { return project && _loaded; }
  void Initialize() override;

  // --- Pages ---

  // With a language pending, a switch to a page reopens the book in that language.
  void SwitchToScene(Ref<Scene> target, Callback<> onComplete = {}, bool updatePages = false);
  void SwitchToPage(int pageIndex, Callback<> onComplete = {});
  Ref<Scene> SwitchToPage(std::string_view name, Callback<> onComplete = {});
  void NextPage() { SwitchToPage(GetCurrentPageIndex() + 1); }
  void PreviousPage() { SwitchToPage(GetCurrentPageIndex() - 1); }
  // Leaves a book that has none.
  void SwitchToMainMenu(Callback<> onComplete = {});
  // Starts the open popup over, or else the current scene.
  void ResetScene();
  // Leaves the book open with no scene shown. It calls back also when refused.
  void UnloadScene(Callback<> onComplete = {});
  // For whoever has carried out a switch.
  void SetCurrentScene(Ref<Scene> current);

  Ref<Scene> GetCurrentScene() const { return CurrentScene; }
  // -1, and none, when the current scene is not a page.
  int GetCurrentPageIndex() const;
  Ref<Scene> GetCurrentPage() const;
  bool IsFirstPage() const { return GetCurrentPageIndex() < 1; }
  bool IsLastPage() const;
  // Whether a page of the 3D book is turning.
  bool IsFlipping() const;

  // --- Popups, messages and the heads-up display ---

  void ShowPopup(Ref<Scene> popupScene);
  void HidePopup(Callback<> onComplete = {}, bool complete = false);
  Ref<Scene> GetCurrentPopup() const { return CurrentPopup; }

  // Runs the first active receiver of that method in the popup or else the page, or failing that in
  // the display, and tells whether there was one.
  bool CallMethod(std::string_view method);
  void UpdateHudState();
  // The scene that touches on the 3D book reach.
  void SetGlobalRaycasterScene(Ref<Scene> target);

  // The first comes with the name of the new scene's object.
  Event<const std::string&> OnSceneChange;
  Event<> OnStartSceneChange, OnDoneSceneChange;

  // --- Set in the player's scene ---

  // Whether a scene builds its nodes only when it is first shown.
  bool postInitializeScenes = false;
  bool readMyself = false;
  bool arDefaultPainting = false;
  Ref<MaterialPool> materialPool;
  // A template whose root has an `IFlipBook`. Without it a 3D book is played flat.
  Ref<SceneObject> flipBookPrefab;
  Ref<HUD> hud, popupHud;
  Ref<PopupCanvas> popupCanvas;
  SceneSwitch::Effect defaultSceneSwitchEffect = SceneSwitch::Effect::Fade;
  Ref<PlayerStoreBinding> playerStoreBinding;
  std::shared_ptr<AudioMixer> audioMixer;
  AudioMixerGroup sceneAudioGroup, popupAudioGroup;
  // By the names that books use.
  std::map<std::string, std::shared_ptr<Font>> fonts;
  // What a button of the heads-up display says when it is clicked.
  std::shared_ptr<AudioClip> clickSound;

  // --- The managers, which are added unless the scene has them ---

  Ref<SceneSwitch> sceneSwitch;
  Ref<AssetsManager> assetsManager;
  Ref<AudioManager> audioManager;
  Ref<RenderOrderManager> renderOrderManager;
  Ref<ScreenOrientationManager> screenOrientationManager;
  std::unique_ptr<QualityManager> qualityManager;

  // --- The open book ---

  std::string projectId, path;
  // The host sets it before `Load`, which makes it "default" unless the book lists it.
  std::string locale = "default";
  formats::DateTime builtTime;
  // The reader's progress: "uuid", "pages", "current-page-index" and "read-pages".
  Hashtable state = nullptr;
  std::vector<Ref<BaseAddon>> addons;
  Ref<IFlipBook> flipBook;
  Ref<Scene> CurrentScene, CurrentPopup;
  // A page, a popup or a reset is on its way; the book is being loaded or unloaded.
  bool loading = false, busy = false;

 private:
  using Failure = std::optional<RedactorPlayerError>;
  // What a load is to bring back.
  struct Bookmark {
    Hashtable state = nullptr;
    // Ids of scenes, for a change of language.
    std::vector<int> disabledScenes;
  };

  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(ShowActivityPlacementAsync()); }
  void OnDestroyed() override;
  Task<> ShowActivityPlacementAsync();

  void Load(std::string id, std::string folder, Bookmark bookmark, Callback<> onComplete,
            Callback<RedactorPlayerError> onFail);
  Task<> Open(Hashtable book, Bookmark bookmark, Callback<> onComplete,
              Callback<RedactorPlayerError> onFail);
  Failure BuildProject(const Hashtable& book, const Bookmark& bookmark);
  void CreateFlipBook();
  Ref<Scene> RestorePages(const std::string& pageName, const Value& enabledPages);
  Task<> Close(Callback<> onComplete);
  void TearDown();

  Task<> ReloadInLocale(std::string newLocale, Ref<Scene> page, Callback<> onComplete);
  Task<> Switch(Ref<Scene> from, Ref<Scene> to, SceneSwitch::Direction direction, bool updatePages,
                Callback<> onComplete);
  Task<> ClosePopup();
  Task<> ClosePopupAndTell(Callback<> onComplete, bool complete);

  bool _loaded = false;
  ScreenOrientationManager::ScreenOrientation _initialScreenOrientation{};

  ENGINE_COMPONENT(Player, SettingsBehaviour,
                   Fields(postInitializeScenes, readMyself, arDefaultPainting, materialPool,
                          flipBookPrefab, hud, popupHud, popupCanvas, defaultSceneSwitchEffect,
                          playerStoreBinding, audioMixer, sceneAudioGroup, popupAudioGroup, fonts,
                          clickSound),
                   Operations(NextPage, PreviousPage, ResetScene));
};

}  // namespace BookPlayer
