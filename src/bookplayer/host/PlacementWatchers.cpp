/*
 * Waits for objects that appear late by looking for them at intervals in routines. One watcher
 * works in a single island and turns a press on the found button into a placement. The other
 * follows a chain after a change to a 2D scene: balloons must appear, then move, then the info
 * button's mesh must be enabled, and a flag records the end.
 */
#include "bookplayer/host/PlacementWatchers.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/controls/ButtonComponent.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "shell/services/Placements.h"

namespace BookPlayer {

void FTContentsButtonListenet::OnFirstFrame() {
  if (Placements::Host().CurrentIsland() != "FairyTailsGame") return;
  StartRoutine(FindButtonAsync());
}

// The book and its display are built after the player starts, and the display's buttons when it is
// first shown, so the button is looked for until it comes.
Task<> FTContentsButtonListenet::FindButtonAsync() {
  Ref<ButtonComponent> button;
  while (!(button = FindButton())) co_await Seconds(LookEverySeconds);
  button->OnPointerDownAction.Add(this, [this] {
    Placements::Host().ShowCustomPlacementAsync("InterTrigger", DestroyToken(), "");
  });
}

// The display lies in the book, which bears the book's name.
Ref<ButtonComponent> FTContentsButtonListenet::FindButton() const {
  for (SceneObject& book : Object().Children()) {
    // A missing display, button or component moves the search on to the next child; an empty
    // result makes the caller wait and look again.
    Ref<SceneObject> hud = book.Find(HudName);
    Ref<SceneObject> child = hud ? hud->Find(ButtonName) : nullptr;
    if (Ref<ButtonComponent> button = child ? child->GetComponent<ButtonComponent>() : nullptr)
      return button;
  }
  return {};
}

void DinoObjectsCatcher::OnFirstFrame() {
  StartRoutine(FindAsync("Close Scaner", &_closeScaner));
  StartRoutine(FindAsync("Info", &infoButton));
  if (Player::instance)
    Player::instance->OnSceneChange.Add(this, &DinoObjectsCatcher::OnSceneChange);
}

// The result goes straight into the component's field, where another routine can wait for it, as
// the balloon watch does for the info button.
Task<> DinoObjectsCatcher::FindAsync(std::string name, Ref<SceneObject>* into) {
  while (!(*into = FindObject(name))) co_await Seconds(LookEverySeconds);
}

void DinoObjectsCatcher::OnSceneChange(const std::string& sceneName) {
  if (sceneName.find(" (Scene2D)") == std::string::npos) return;
  // The former watch ends first, so two quick page changes leave one watch running.
  _balloons.Stop();
  _balloons = StartRoutine(WatchBalloonsAsync());
}

Task<> DinoObjectsCatcher::WatchBalloonsAsync() {
  auto findBalloons = [] {
    std::vector<Ref<SceneObject>> pending;
    for (const Ref<SceneObject>& root : Scenes::Roots()) pending.push_back(root);
    while (!pending.empty()) {
      Ref<SceneObject> object = pending.back();
      pending.pop_back();
      // An inactive object is passed over with all its children, so hidden balloons do not count
      // as found.
      if (!object || !object->IsActive()) continue;
      if (object->Name().find("Baloons") != std::string::npos) return object;
      for (SceneObject& child : object->Children()) pending.push_back(Ref<SceneObject>(&child));
    }
    return Ref<SceneObject>();
  };
  Ref<SceneObject> balloons;
  while (!(balloons = findBalloons())) co_await Seconds(BalloonEverySeconds);
  float height = balloons->LocalPosition().y;
  // The tolerance grows with the value: near 100 it is 0.0001, so a shift of 0.00005 still counts
  // as standing still.
  auto same = [](float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
  };
  // Each look compares with the height first found, not the last one, so a slow drift adds up
  // until it counts.
  do {
    co_await Seconds(BalloonEverySeconds);
    // A page that has gone takes its balloons with it.
    if (!balloons) co_return;
  } while (same(balloons->LocalPosition().y, height));
  while (!infoButton) co_await Seconds(LookEverySeconds);
  for (;;) {
    Ref<MeshRenderer> mesh = infoButton ? infoButton->GetComponent<MeshRenderer>() : nullptr;
    if (mesh && mesh->IsEnabled()) break;
    co_await Seconds(LookEverySeconds);
  }
  _infoShown = true;
}

}  // namespace BookPlayer
