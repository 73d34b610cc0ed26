/*
 * Translates the name or key of a loading scene into static events, by exact comparison with known
 * keys. A scene without a match raises just the general event. The events are static, so their
 * listeners are dropped at the shutdown phase.
 */
#include "core/signals/SceneTransition.h"

#include "engine/tasks/Phase.h"

namespace {

constexpr std::string_view GarageKey = "Assets/Scenes/Boats/GarageBoats.orrin";
constexpr std::string_view VoyageKey = "Assets/Scenes/Boats/Boats.orrin";
constexpr std::string_view SelectionKey = "Assets/Scenes/Boats/BoatsSelectionMenu.orrin";

const FrameStep forgetListeners(Phase::Shutdown, [] {
  using Hub = SceneTransition;
  for (Event<>* event :
       {&Hub::OnSceneLoadStart, &Hub::OnMainMenuLoadStart, &Hub::OnMiniGameLoadStart,
        &Hub::OnBoatsLoaded, &Hub::OnBoatSelectionLoaded}) {
    event->RemoveAll();
  }
  // Handled apart because its argument gives it another type than the array's `Event<>*`.
  Hub::OnSceneLoaded.RemoveAll();
});

}  // namespace

void SceneTransition::OnSceneLoadBegin(std::string_view nameScene) {
  OnSceneLoadStart();
  if (nameScene == MenuSceneName || nameScene == MenuKey) OnMainMenuLoadStart();
  if (nameScene == GarageKey) OnMiniGameLoadStart();
}

void SceneTransition::OnSceneLoadEnd(std::string_view sceneToLoad) {
  OnSceneLoaded(std::string(sceneToLoad));
  if (sceneToLoad == VoyageKey) OnBoatsLoaded();
  if (sceneToLoad == SelectionKey) OnBoatSelectionLoaded();
}
