// The part of `Player` that moves the reader through the open book.
#include "bookplayer/Player.h"
#include "bookplayer/actions/BookActions.h"
#include "bookplayer/components/Roles.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/hud/HUD.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/navigation/Reported.h"
#include "bookplayer/navigation/SwitchEffects.h"
#include "shell/services/Placements.h"

namespace BookPlayer {

using Direction = SceneSwitch::Direction;

// A refused switch is dropped silently and `onComplete` is not called, so a caller must not wait
// for it unconditionally.
void Player::SwitchToScene(Ref<Scene> target, Callback<> onComplete, bool updatePages) {
  if (!project || !target || target == CurrentScene || loading || IsFlipping()) return;
  OnSceneChange(target->Object().Name());
  Placements::Host().ShowCustomPlacementAsync("InterTrigger", DestroyToken(), "");

  std::optional<std::string>& pending = ChangeLocaleAction::Locale;
  // A chosen language waits here until the reader goes to a page; a switch to a menu leaves it
  // pending. Taking it out with the exchange keeps the next switch from reloading again.
  if (pending && *pending != locale && project->PageIndex(target) >= 0 && !busy) {
    StartRoutine(ReloadInLocale(*std::exchange(pending, std::nullopt), target, onComplete));
    return;
  }
  auto placeOf = [this](const Ref<Scene>& each) {
    return std::ranges::find(project->scenes, each);
  };
  // Direction follows book order: going from the scene at 4 to the one at 2 is backward. A target
  // that is not in the list counts as past the end, and with no current scene the switch goes
  // forward.
  bool back = CurrentScene && placeOf(target) < placeOf(CurrentScene);
  StartRoutine(Switch(CurrentScene, target, back ? Direction::Backward : Direction::Forward,
                      updatePages, onComplete));
}

// `loading` stays true for the whole switch, which makes SwitchToScene, ShowPopup and HidePopup
// refuse calls meanwhile. `to` is null when the scene is being unloaded, and equals `from` when it
// starts over.
Task<> Player::Switch(Ref<Scene> from, Ref<Scene> to, Direction direction, bool updatePages,
                      Callback<> onComplete) {
  loading = true;
  OnStartSceneChange();
  if (project->hudScene) project->hudScene->HideHUDPanels();

  // A popup that starts over stays on its page; any other switch takes it away.
  bool ofPopup = to && to == CurrentPopup;
  // HidePopup would refuse here because `loading` is set, so the popup is closed directly. The
  // action that opened it is then neither completed nor stopped.
  if (CurrentPopup && !ofPopup) co_await ClosePopup();

  auto inTheMiddle = [=, this] {
    // When a popup starts over, CurrentScene must remain the page beneath it.
    if (!ofPopup) SetCurrentScene(to);
    if (updatePages) project->UpdatePages();
  };
  co_await Reported(sceneSwitch, &SceneSwitch::Switch, from, to, direction,
                    Callback<>(this, inTheMiddle));
  // Cleared before the callbacks, so that they can start another switch.
  loading = false;
  OnDoneSceneChange();
  onComplete();
}

// Fades out, unloads the book, loads it again in the new language at the same page position, and
// fades in.
Task<> Player::ReloadInLocale(std::string newLocale, Ref<Scene> page, Callback<> onComplete) {
  using SceneSwitchEffects::BaseEffect;
  // The index has to be taken now, since the page goes away with its project.
  int pageIndex = project->PageIndex(page);
  Ref<BaseEffect> fade = sceneSwitch->GetEffect<SceneSwitchEffects::ScreenFadeEffect>();
  fade->newScene = page;
  busy = loading = true;
  co_await Reported(fade, &BaseEffect::PreProcess);
  co_await Reported(fade, &BaseEffect::Process);
  busy = loading = false;

  // The book's id, the state and the disabled scenes are copied before Unload, so that Load can be
  // given them afterwards.
  std::string bookId = projectId;
  Bookmark bookmark{state};
  for (const Ref<Scene>& each : project->scenes) {
    if (!each->isEnabled) bookmark.disabledScenes.push_back(each->id);
  }
  co_await Reported([&](Callback<> done) { Unload(done); });

  locale = newLocale;
  // The page is carried over by position alone: index 3 stays 3, whatever that page is called in
  // the new language.
  bookmark.state.Set("current-page-index", pageIndex);
  bookmark.state.Remove("current-page-name");
  // The new language may have other pages, so the old list must not be imposed on it.
  bookmark.state.Remove("pages");
  CompletionSource<bool> opened;
  // Both callbacks hold copies of one source, so the wait below ends whether loading succeeds or
  // fails.
  Load(bookId, path, bookmark, {this, [opened] { opened.SetResult(true); }},
       {this, [opened] { opened.SetResult(false); }});
  bool isOpen = co_await opened.GetTask();

  // Runs after a failed load too, or the screen would stay covered.
  co_await Reported(fade, &BaseEffect::PostProcess);
  SetGlobalRaycasterScene(CurrentScene);
  // After a failure `onComplete` is not called; the reader is sent back to the store instead.
  if (isOpen) co_return onComplete();
  if (playerStoreBinding) playerStoreBinding->SwitchBackToStore();
}

void Player::SwitchToPage(int pageIndex, Callback<> onComplete) {
  // An index out of range is ignored, and `onComplete` is not called.
  if (project && pageIndex >= 0 && pageIndex < std::ssize(project->pages)) {
    SwitchToScene(project->pages[pageIndex], onComplete);
  }
}

Ref<Scene> Player::SwitchToPage(std::string_view name, Callback<> onComplete) {
  Ref<Scene> page = project ? project->FindPage(name) : nullptr;
  SwitchToScene(page, onComplete);
  // The page is returned even if the switch was refused, so a result does not mean that it is
  // being shown.
  return page;
}

void Player::SwitchToMainMenu(Callback<> onComplete) {
  if (project && project->mainMenuScene) return SwitchToScene(project->mainMenuScene, onComplete);
  if (playerStoreBinding) playerStoreBinding->SwitchBackToStore();
}

void Player::ResetScene() {
  Ref<Scene> shown = CurrentPopup ? CurrentPopup : CurrentScene;
  // SwitchToScene refuses the scene already shown, so starting over goes straight to Switch with
  // the same scene on both sides.
  if (shown && !loading && !busy) StartRoutine(Switch(shown, shown, Direction::Forward, true, {}));
}

void Player::UnloadScene(Callback<> onComplete) {
  // Unlike SwitchToScene, this calls `onComplete` even when it refuses, and the scene may then
  // still be there.
  if (!CurrentScene || loading || busy || IsFlipping()) return onComplete();
  StartRoutine(Switch(CurrentScene, nullptr, Direction::Backward, false, onComplete));
}

void Player::SetCurrentScene(Ref<Scene> current) {
  if (!project) return;
  // Must come first, because UpdateHudState and GetCurrentPageIndex both read it.
  CurrentScene = current;
  UpdateHudState();
  int index = GetCurrentPageIndex();
  if (playerStoreBinding) {
    playerStoreBinding->OpenScene(projectId, index, static_cast<int>(project->pages.size()));
  }
  // Scenes that are not pages leave the state alone, so it keeps the last page that was read.
  if (index < 0) return;

  state.Set("current-page-index", index);
  std::vector<int> read = ItemsOf<int>(state["read-pages"]);
  if (!std::ranges::count(read, current->id)) read.push_back(current->id);
  state.Set("read-pages", std::move(read));
}

int Player::GetCurrentPageIndex() const { return project ? project->PageIndex(CurrentScene) : -1; }

Ref<Scene> Player::GetCurrentPage() const {
  return GetCurrentPageIndex() < 0 ? nullptr : CurrentScene;
}

bool Player::IsLastPage() const {
  // With five pages only index 4 passes. A scene that is no page has -1 and fails, unless the list
  // is empty, when -1 >= -1 holds.
  return project && GetCurrentPageIndex() >= std::ssize(project->pages) - 1;
}

bool Player::IsFlipping() const { return flipBook && flipBook->IsProcessing(); }

void Player::ShowPopup(Ref<Scene> popupScene) {
  if (!project || loading || !popupScene || !popupScene->popup) return;
  auto pausePage = [this] {
    if (CurrentScene) CurrentScene->SetPaused(true);
  };
  auto opened = [this, popupScene] {
    // Set only once the popup is open; until then `loading` keeps HidePopup and other switches
    // out.
    CurrentPopup = popupScene;
    if (hud->popupButtons) hud->popupButtons->SetEnabled(popupScene->id);
    loading = false;
  };
  loading = true;
  sceneSwitch->ShowPopup(popupScene, {this, pausePage}, {this, opened});
}

void Player::HidePopup(Callback<> onComplete, bool complete) {
  if (CurrentPopup && !loading) StartRoutine(ClosePopupAndTell(onComplete, complete));
}

// CurrentPopup is cleared at the call itself, before the popup has finished hiding, so anything
// needed from it must be read beforehand.
Task<> Player::ClosePopup() {
  auto resumePage = [this] {
    if (CurrentScene) CurrentScene->SetPaused(false);
  };
  return Reported(sceneSwitch, &SceneSwitch::HidePopup, std::exchange(CurrentPopup, nullptr),
                  Callback<>(this, resumePage));
}

Task<> Player::ClosePopupAndTell(Callback<> onComplete, bool complete) {
  int popupId = CurrentPopup->id;
  loading = true;
  if (complete && hud->popupButtons) hud->popupButtons->SetPassed(popupId);
  co_await ClosePopup();
  loading = false;

  if (CurrentScene) {
    // Several actions may open the same popup, so only one that is active is told. `loading` is
    // already down, which lets its relations start a switch.
    Ref<PopupAction> opener = CurrentScene->FindAction<PopupAction>(
        [&](const PopupAction& action) { return action.sceneId == popupId && action.isActive; });
    if (opener) {
      complete ? opener->Complete() : opener->Stop();
      opener->InvokeRelations("Close");
    }
    SetGlobalRaycasterScene(CurrentScene);
  }
  onComplete();
}

// Runs the first active receiver of that name and reports whether there was one. An open popup is
// asked in place of the page beneath it, and the display is asked last.
bool Player::CallMethod(std::string_view method) {
  if (busy || loading || !Loaded()) return false;
  auto listens = [&](const MessageReceiverAction& action) {
    return action.Active() && action.Method() == method;
  };
  for (const Ref<Scene>& place : {CurrentPopup ? CurrentPopup : CurrentScene, project->hudScene}) {
    if (!place) continue;
    if (auto receiver = place->FindAction<MessageReceiverAction>(listens)) {
      receiver->Run();
      return true;
    }
  }
  return false;
}

void Player::UpdateHudState() {
  if (!project || !project->hudScene) return;
  Scene& display = *project->hudScene;
  bool shown = CurrentScene && CurrentScene->type != Scene::Type::MainMenu &&
               CurrentScene->type != Scene::Type::HUD;
  if (display.sceneCamera && display.sceneCamera->renderCamera) {
    // Switching off the camera hides the whole display without touching the visibility of its
    // nodes.
    display.sceneCamera->renderCamera->SetEnabled(shown);
  }
  if (!shown) return;

  for (const Ref<IPageButton>& button : display.Object().GetComponentsInChildren<IPageButton>()) {
    IPageButton::Step step = button->PageStep();
    if (step == IPageButton::Step::None) continue;
    // On the last page the button for the next one is hidden; buttons without a step were passed
    // over above and keep their visibility.
    bool leadsToPage = step == IPageButton::Step::Next ? !IsLastPage() : !IsFirstPage();
    button.As<BaseComponent>()->node->SetVisible(leadsToPage);
  }
}

void Player::SetGlobalRaycasterScene(Ref<Scene> target) {
  if (flipBook) flipBook->SetRaycasterScene(target);
}

}  // namespace BookPlayer
