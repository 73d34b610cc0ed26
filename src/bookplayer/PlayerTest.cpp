/*
 * A developers' screen for opening a book, jumping between its scenes and leaving it again.
 * LoadDefault and LoadBook work out a folder and pass it to Load, which attaches the host
 * callbacks and starts the player; OnLoaded then fills the contents list and fades the cover away.
 * UnloadBook runs the other way: it detaches the callbacks, fades the cover in and only then
 * unloads the book. Most widgets are optional, so a template may lack them.
 */
#include "bookplayer/PlayerTest.h"

#include <fmt/chrono.h>

#include "bookplayer/Player.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace BookPlayer {
namespace {

constexpr float FadeSeconds = 0.5f;
// A screen for developers needs no more.
constexpr int TestFrameRate = 30;

// A missing toggle reads as off.
bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }

void ShowOn(const Ref<Toggle>& toggle, bool on) {
  if (toggle) toggle->SetOnSilently(on);
}

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// For "  ab " the first kept index is 2 and the last 3, so 3 - 2 + 1 = 2 characters remain. Blank
// text gives an empty string, which LoadBook takes as no id.
std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Player::instance must already be set, since its store binding is read here. The fields are
// filled in before OnFirstFrame uses them.
void PlayerTest::Open(const Path& folder) {
  Ref<SceneObject> object = Instantiate("PlayerTest", {});
  Ref<PlayerTest> screen = object->GetComponent<PlayerTest>();
  screen->player = Player::instance;
  screen->playerStoreBinding = Player::instance->playerStoreBinding;
  screen->streamingFolder = folder.string();
  screen->locale = "en";
}

bool PlayerTest::OpenAddress(const std::string& url) {
  std::string address = Trimmed(url);
  // Without a colon, find gives npos and npos + 1 wraps to 0, so the scheme is empty and the
  // address is refused. "HTTPS:" is lowered and passes this test, but with nothing after it the
  // size check refuses it.
  std::string scheme = ToLower(address.substr(0, address.find(':') + 1));
  bool web = (scheme == "http:" || scheme == "https:") && address.size() > scheme.size();
  if (!web) {
    Log::Warning("Not opening '{}': only web addresses are opened", address);
    return false;
  }
  Links::Open(address);
  return true;
}

// No colour means that the button keeps the one its template has.
std::pair<std::string, std::optional<Color>> PlayerTest::LabelOf(const Scene& scene) {
  const std::string& name = scene.Object().Name();
  switch (scene.type) {
    case Scene::Type::HUD:
    case Scene::Type::HUDPopup:
      return {name, Color(1, 0, 0)};
    case Scene::Type::Popup:
      return {name, Color(0.75f, 0.75f, 0)};
    default:
      return {name, std::nullopt};
  }
}

std::string PlayerTest::BuildSuffix(formats::DateTime builtTime) {
  // A zero time stands for a book without a build date. One second later would give ", Book: Jan
  // 01 00:00:01 1970", as the time is written in UTC.
  if (builtTime.time_since_epoch().count() == 0) return {};
  std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(builtTime));
  return fmt::format(", Book: {:%b %d %H:%M:%S %Y}", fmt::gmtime(seconds));
}

void PlayerTest::OnFirstFrame() {
  Application::SetFrameRate(TestFrameRate);
  Input::SetMultiTouchEnabled(false);
  Show(contents, false);
  Show(uiBook, false);
  Show(uiGo, true);
  if (fadeScreen) {
    fadeScreen->Object().SetActive(true);
    fadeScreen->SetAlpha(1);
  }
  if (player) player->locale = locale;
  ShowOn(defaultArPaintToggle, player && player->arDefaultPainting);
  ShowOn(multitouchToggle, Input::IsMultiTouchEnabled());
  if (language) {
    for (Ref<Toggle> toggle : language->Object().GetComponentsInChildren<Toggle>()) {
      toggle->SetGroup(language);
      // The name of each toggle's object is the language code it selects, so renaming one in the
      // template changes the locale that is set.
      std::string code = toggle->Object().Name();
      toggle->SetOnSilently(code == locale);
      toggle->ValueChanged.Add(this, [this, code](bool on) {
        // Only the toggle that goes on sets the language; the one going off is ignored.
        if (on) SetLanguage(code);
      });
    }
  }
  if (playerStoreBinding) {
    playerStoreBinding->onScreenshot = {
        this, [](const std::string& path) { Log::Info("Screenshot {}", path); }};
  }
}

void PlayerTest::OnFrame() {
  if (!Input::WasKeyPressed(Key::Back) || !playerStoreBinding) return;
  if (player && player->Loaded()) playerStoreBinding->SwitchBackToStore();
}

void PlayerTest::SetLanguage(const std::string& value) {
  locale = value;
  if (player) player->locale = value;
}

void PlayerTest::ToggleDefaultArPaint() {
  if (player) player->arDefaultPainting = IsOn(defaultArPaintToggle);
}

void PlayerTest::LoadDefault() {
  Show(contents, false);
  Show(uiBook, false);
  Show(uiGo, false);
  // Set again for each load, because opening a book that does not list the locale turns the
  // player's copy into "default".
  if (player) player->locale = locale;
  // With no streaming folder this is "./out", or "./out-lowres" in low quality.
  std::string folder = (streamingFolder.empty() ? std::string(".") : streamingFolder) + "/out";
  if (IsOn(lowQuality)) folder += "-lowres";
  Load("out", folder, true);
}

void PlayerTest::LoadBook() {
  std::string id = inputField ? Trimmed(inputField->GetText()) : "";
  if (id.empty()) return LoadDefault();
  std::string folder = BuildServer() + "/builds/out/" + id;
  if (IsOn(lowQuality)) folder += "-lowres";
  Show(uiGo, false);
  Load(id, folder, false);
}

void PlayerTest::Load(const std::string& id, const std::string& folder, bool backToStart) {
  if (!player) return;
  Input::SetMultiTouchEnabled(IsOn(multitouchToggle));
  // Attached before the load begins, because the book's display starts playing before the player
  // calls back.
  LoadPlayerStoreBinding();
  player->Load(id, folder, {this, [this, id] { OnLoaded(id); }},
               {this, [this, backToStart](RedactorPlayerError) {
                  // Also right when no project was built: the player's Unload then calls back at
                  // once, and the start controls return.
                  UnloadBook();
                  if (!backToStart) return;
                  Show(uiGo, true);
                  if (fadeScreen) fadeScreen->Object().SetActive(true);
                }});
}

void PlayerTest::OnLoaded(const std::string& id) {
  if (player->state) player->state.Set("id", id);
  UpdateContents();
  if (buildDate) buildDate->SetSuffix(BuildSuffix(player->builtTime));
  Fade(false, {this, [this] { Show(uiBook, true); }});
}

void PlayerTest::Fade(bool in, Callback<> then) {
  if (!fadeScreen) return then();
  Ref<CanvasGroup> screen = fadeScreen;
  screen->Object().SetActive(true);
  screen->SetAlpha(in ? 0.f : 1.f);
  Tweens::Value<float>(this, 0.f, 1.f, FadeSeconds, [screen, in](float t) {
    screen->SetAlpha(in ? t : 1 - t);
  }).OnComplete(this, [screen, in, then] {
    if (!in) screen->Object().SetActive(false);
    then();
  });
}

// Unloading waits for the cover, so the book is not seen coming apart. The contents are rebuilt
// after the player has finished, when the old book's scenes must no longer be offered.
void PlayerTest::UnloadBook() {
  Show(uiBook, false);
  UnloadPlayerStoreBinding();
  Fade(true, {this, [this] {
                if (!player) return;
                player->Unload({this, [this] {
                                  ShowOn(defaultArPaintToggle, player->arDefaultPainting);
                                  UpdateContents();
                                  Show(uiGo, true);
                                  if (inputField) inputField->SetText("");
                                }});
              }});
}

void PlayerTest::LoadPlayerStoreBinding() {
  if (!playerStoreBinding) return;
  isRated = false;
  PlayerStoreBinding& binding = *playerStoreBinding;
  // The answer goes back through the reference: false after each load, true once onRate has been
  // called.
  binding.isRated = {this, [this](bool& rated) { rated = isRated; }};
  binding.onRate = {this, [this](Callback<> onComplete) {
                      isRated = true;
                      if (onComplete) onComplete();
                    }};
  binding.onOpenSocialPage = {this, [](const std::string& url, Callback<> onComplete) {
                                OpenAddress(url);
                                if (onComplete) onComplete();
                              }};
  binding.onOpenUrl = {this, [](const std::string& url) { OpenAddress(url); }};
  // The book's own way out leads back to this screen's start.
  binding.onSwitchBackToStore.Add(this, &PlayerTest::UnloadBook);
}

void PlayerTest::UnloadPlayerStoreBinding() {
  if (!playerStoreBinding) return;
  PlayerStoreBinding& binding = *playerStoreBinding;
  binding.isRated = {};
  binding.onRate = {};
  binding.onOpenSocialPage = {};
  binding.onOpenUrl = {};
  // Takes away this screen's listeners only, as the event can have others; the callbacks above
  // hold one receiver each and are simply emptied.
  binding.onSwitchBackToStore.RemoveAllOf(this);
}

void PlayerTest::UpdateContents() {
  if (!contentsWrapper || !contentsButton) return;
  // The button is the template for the copies and lives among them, so it is hidden and spared by
  // the loop below. Each copy has to be activated on its own.
  contentsButton->SetActive(false);
  for (SceneObject& child : contentsWrapper->Children()) {
    if (&child != contentsButton.Get()) child.Destroy();
  }
  if (!player || !player->project) return;
  for (const Ref<Scene>& scene : player->project->scenes) {
    if (!scene) continue;
    Ref<SceneObject> button = Instantiate(contentsButton, {contentsWrapper});
    // ShowContents finds the scene again by this name, so it must remain the plain number.
    button->SetName(fmt::format("{}", scene->id));
    button->SetLocalScale(Vec3(1, 1, 1));
    button->SetLocalPosition(Vec3(0, 0, 0));
    button->SetActive(true);
    auto [label, color] = LabelOf(*scene);
    if (Ref<Text> text = button->GetComponentInChildren<Text>()) {
      text->SetText(label);
      if (color) text->SetColor(*color);
    }
    if (Ref<Button> press = button->GetComponent<Button>()) {
      press->Clicked.Add(this, [this, scene] { Jump(scene); });
    }
  }
}

void PlayerTest::Jump(Ref<Scene> scene) {
  Show(contents, false);
  if (!player || !scene) return;
  // With a fullscreen popup open, the press only closes it; the chosen scene takes another press.
  if (Ref<Scene> popup = player->CurrentPopup; popup && popup->fullscreen)
    return player->HidePopup();
  if (scene->type == Scene::Type::Popup) return player->ShowPopup(scene);
  player->SwitchToScene(scene, {}, false);
}

void PlayerTest::ShowContents() {
  Show(contents, true);
  if (!contentsWrapper || !player || !player->project) return;
  for (SceneObject& child : contentsWrapper->Children()) {
    if (&child == contentsButton.Get()) continue;
    auto current = [&](const Ref<Scene>& scene) {
      return scene && fmt::format("{}", scene->id) == child.Name();
    };
    if (Ref<Button> press = child.GetComponent<Button>()) {
      press->SetInteractable(!current(player->CurrentScene) && !current(player->CurrentPopup));
    }
    std::vector<Ref<Text>> texts = child.GetComponentsInChildren<Text>();
    // The second text is the status label; a button without one shows no status.
    if (texts.size() < 2) continue;
    // std::stoi throws on a name that is not a number, so the wrapper may hold only the template
    // and buttons made by UpdateContents.
    Ref<Scene> scene = player->project->Find<Scene>(std::stoi(child.Name()));
    bool disabled = scene && !scene->isEnabled &&
                    (scene->type == Scene::Type::Scene2D || scene->type == Scene::Type::Scene3D);
    // Cleared as well as set, since a scene's flag can change between two showings of the list.
    texts[1]->SetText(disabled ? "disabled" : "");
  }
}

void PlayerTest::HideContents() { Show(contents, false); }

}  // namespace BookPlayer
