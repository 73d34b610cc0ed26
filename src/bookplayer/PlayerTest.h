#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Text.h"
#include "formats/Value.h"
#include "ui/lists/BuildDate.h"

namespace BookPlayer {

class Player;
class PlayerStoreBinding;
class Scene;

// The developers' screen that plays a book without the app around it: it loads the built book
// "out" or one of the build server's by id, lists the book's scenes as buttons that jump to them,
// and answers the book's questions to its host itself.
class PlayerTest : public Component {
 public:
  // The build server that keeps the books by id: the app's backend, which `--server` points at
  // the developers' own, so that by default nothing leaves the machine.
  static std::string BuildServer() { return Application::Launch().server; }

  // Lays the screen over the player's scene, which must be loaded; its built book "out" is in
  // `folder`.
  static void Open(const Path& folder);

  void SetLanguage(const std::string& value);
  void ToggleDefaultArPaint();
  void LoadDefault();
  void LoadBook();
  void UnloadBook();
  void ShowContents();
  void HideContents();
  // ", Book: " and the time at which a book was built, or nothing for a book that does not say.
  static std::string BuildSuffix(formats::DateTime builtTime);
  // The label of a scene's button, and its colour: HUDs red, popups yellow, others none.
  static std::pair<std::string, std::optional<Color>> LabelOf(const Scene& scene);
  // Only a web address goes to the desktop's opener; anything else is logged.
  static bool OpenAddress(const std::string& url);

  Ref<CanvasGroup> fadeScreen;
  Ref<Player> player;
  Ref<PlayerStoreBinding> playerStoreBinding;
  Ref<SceneObject> uiGo, uiBook, contents;
  Ref<TextField> inputField;
  Ref<SceneObject> contentsWrapper, contentsButton;
  // The app's build, and after it that of the book that plays.
  Ref<BuildDate> buildDate;
  // A toggle for each language, named by its locale; the one that is on plays the book in it.
  Ref<ToggleGroup> language;
  // The folder that holds the built book "out"; empty for the working folder.
  std::string streamingFolder;
  // The book's "-lowres" edition; the player's own picture for a colouring page of the camera;
  // more than one finger.
  Ref<Toggle> lowQuality, defaultArPaintToggle, multitouchToggle;
  std::string locale = "default";
  bool isRated = false;

 private:
  void OnFirstFrame() override;
  // The back key leaves the book, as the book's own home button does.
  void OnFrame() override;
  void Load(const std::string& id, const std::string& folder, bool backToStart);
  void OnLoaded(const std::string& id);
  void UpdateContents();
  void LoadPlayerStoreBinding();
  void UnloadPlayerStoreBinding();
  void Fade(bool in, Callback<> then);
  void Jump(Ref<Scene> scene);

  ENGINE_COMPONENT(PlayerTest, Component,
                   Fields(fadeScreen, player, playerStoreBinding, uiGo, uiBook, contents,
                          inputField, contentsWrapper, contentsButton, buildDate, language,
                          streamingFolder, lowQuality, defaultArPaintToggle, multitouchToggle),
                   Operations(LoadDefault, LoadBook, UnloadBook, ShowContents, HideContents,
                              ToggleDefaultArPaint));
};

}  // namespace BookPlayer
