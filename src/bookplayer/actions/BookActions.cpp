/*
 * Defines the actions by which a book steers its player between scenes, popups and languages. Most
 * take their settings in Initialize and act in Start, but some replace Start without calling the
 * base, and then the exit "Start" does not fire. State reaches beyond the single action in two
 * places: the static Locale, and the project's currentPopupAction, which tells which action opened
 * the popup. The order of setting a flag and firing an exit matters throughout, because relations
 * run at once.
 */
#include "bookplayer/actions/BookActions.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "engine/tasks/Phase.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Goes to a scene, opens it if it is a popup, or turns the page if there is no such scene.
class ChangeSceneAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _sceneId = data.Get("scene", -1);
  }

  void Start() override { project->StartRoutine(ChangeWhenFree()); }

  Task<> ChangeWhenFree() {
    co_await Until([this] { return !player->loading && !player->busy && !player->IsFlipping(); });
    // Looked up only after the wait, so the target is judged by how the project stands when the
    // player is free.
    Ref<Scene> target = project->FindScene(_sceneId);
    if (!target) co_return player->NextPage();
    if (target->type == Scene::Type::Popup) co_return player->ShowPopup(target);
    player->SwitchToScene(target);
  }

  int _sceneId = -1;
};

class ResetSceneAction : public BaseAction {
  // Not before the graph that asked has come to rest.
  void Start() override {
    constexpr float MomentSeconds = 0.001f;
    // The closure holds the player and not this action, so it needs nothing of the action when it
    // runs.
    TweenUI::Delay(MomentSeconds, project.Get(), [player = player] {
      player->ResetScene();
    })->Start();
  }
};

// Leaves the book only the pages that "objects" names, and those about rating it.
class ScenarioAction : public BaseAction {
  void Start() override {
    // Without "objects" the pages stay as they are, and only the exit fires.
    if (!targetObjectIds.empty()) {
      for (const Ref<Scene>& each : project->scenes) {
        if (each->filter != Scene::Filter::RateBefore && each->filter != Scene::Filter::RateAfter) {
          each->isEnabled = false;
        }
      }
      // These ids name scenes, not nodes, hence targetObjectIds and not targetNodes. With scenes
      // 1, 2, 3 and a rating scene 9, the list [2] turns off 1 and 3, turns on 2 and leaves 9 as
      // it was.
      for (int sceneId : targetObjectIds) {
        if (Ref<Scene> listed = project->Find<Scene>(sceneId)) listed->isEnabled = true;
      }
      project->UpdatePages();
    }
    BaseAction::Start();
  }
};

// Closes the open popup: as won through the entry "Complete", as given up through "Close".
class PopupCompleteAction : public BaseAction {
  void InvokeMethod(std::string_view name) override {
    if (name == "Complete" || name == "Close") return player->HidePopup({}, name == "Complete");
    // "Start" gets here too: it fires its exit and closes nothing.
    BaseAction::InvokeMethod(name);
  }
};

namespace {

const ActionKind<SceneAction> sceneAction("SceneAction");
const ActionKind<ChangeSceneAction> changeScene("ChangeScene");
const ActionKind<ChangeLocaleAction> changeLanguage("ChangeLanguage");
const ActionKind<ResetSceneAction> resetScene("ResetScene");
const ActionKind<ScenarioAction> scenario("Scenario");
const ActionKind<PopupAction> popup("Popup");
const ActionKind<PopupCompleteAction> popupComplete("PopupComplete");
const ActionKind<CustomCompleteAction> customComplete("CustomComplete");
const ActionKind<MessageReceiverAction> receiver("ReceiverMessage");

const FrameStep forget(Phase::Shutdown, [] { ChangeLocaleAction::Locale.reset(); });

}  // namespace

void SceneAction::Initialize(const Hashtable& data) {
  BaseAction::Initialize(data);
  sceneId = data.Get("scene", -1);
}

void SceneAction::OnSceneChange(const Scene& targetScene) {
  // Calls the base by name because this kind's own Start is empty, which keeps entries and
  // automatic starts from firing the exit.
  if (sceneId < 0 || sceneId == targetScene.id) BaseAction::Start();
}

void ChangeLocaleAction::Initialize(const Hashtable& data) {
  BaseAction::Initialize(data);
  Locale.reset();
  // Without a text here _locale stays empty, and starting the action then clears the choice.
  if (data["locale"].Is<std::string>()) _locale = data.Get("locale", "");
}

void ChangeLocaleAction::Start() {
  BaseAction::Start();
  // Set between the two exits: what "Start" leads to still sees the earlier choice, what
  // "Complete" leads to sees this one.
  Locale = _locale;
  Complete();
}

void ChangeLocaleAction::ResetAction() {
  BaseAction::ResetAction();
  // The choice is shared, so resetting one such action also drops what another has chosen.
  Locale.reset();
}

void PopupAction::Initialize(const Hashtable& data) {
  BaseAction::Initialize(data);
  sceneId = data.Get("scene", -1);
}

void PopupAction::Start() {
  isActive = true;
  if (sceneId >= 0) {
    // Set before the popup opens, so that a stop arriving during the opening already finds this
    // action as its owner.
    project->currentPopupAction = this;
    player->ShowPopup(project->Find<Scene>(sceneId));
  }
  BaseAction::Start();
}

void PopupAction::Complete() {
  // Cleared before the base stops playing, which may close the popup: by then this action no
  // longer counts as active.
  isActive = false;
  BaseAction::Complete();
}

void PopupAction::StopPlaying() {
  const Ref<Scene>& open = player->CurrentPopup;
  // Another action may have opened the same scene, so matching the scene is not enough; only the
  // one that opened it may close it.
  if (!open || open->id != sceneId || project->currentPopupAction != this) return;
  // Forgotten before the closing, so that a second call arriving from HidePopup ends at the test
  // above.
  project->currentPopupAction = nullptr;
  player->HidePopup();
}

void PopupAction::ResetAction() {
  // First, so that a popup which closes at once finds nobody to tell.
  isActive = false;
  BaseAction::ResetAction();
}

void CustomCompleteAction::Start() {
  BaseAction::Start();
  // Set after the exit has fired, so relations of "Start" still find it inactive.
  isActive = true;
}

void CustomCompleteAction::Stop() {
  BaseAction::Stop();
  isActive = false;
}

void MessageReceiverAction::Initialize(const Hashtable& data) {
  BaseAction::Initialize(data);
  _method = data.Get("method", "");
}

void MessageReceiverAction::Start() {
  BaseAction::Start();
  Log::Warning("Action with method {} set active!", _method);
  _active = true;
}

void MessageReceiverAction::Stop() {
  BaseAction::Stop();
  Log::Warning("Action with method {} set disabled! Stop", _method);
  _active = false;
}

void MessageReceiverAction::ResetAction() {
  BaseAction::ResetAction();
  // Unlike Stop, this switches the receiver off without firing an exit.
  _active = false;
  Log::Warning("Action with method {} set disable Resetd!", _method);
}

}  // namespace BookPlayer
