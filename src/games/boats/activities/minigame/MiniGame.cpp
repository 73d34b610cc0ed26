/*
 * Connects a mini-game island's landing to its icon and its tap to a scene change, and prepares
 * the penguin scene once that starts. The chosen boat's data carries the state between the scenes.
 */
#include "games/boats/activities/minigame/MiniGame.h"

#include "games/boats/ConstantsBoat.h"
#include "games/boats/activities/minigame/Penguins.h"
#include "games/boats/selection/BoatData.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Boats {

void MiniGame::OnCreate() {
  _onClick = Object().GetComponentInChildren<OnObjectClick>(Search::All);
  onBoatDetected = Object().GetComponentInChildren<OnBoatDetected>(Search::All);
}

void MiniGame::Handle() {
  HandleIcon();
  if (_onClick) _onClick->AddClickEvent({this, &MiniGame::LoadMiniGame});
}

void MiniGame::HandleIcon() {
  // The icon has to be set before this runs, or nothing is wired.
  if (!miniGameIcon || !onBoatDetected) return;
  onBoatDetected->OnEnter().Add(this, [this] {
    if (!miniGameIcon) return;
    // An icon already showing on arrival stays on after the boat leaves, and a hidden one is
    // hidden again.
    _iconWasShown = miniGameIcon->IsActiveSelf();
    miniGameIcon->SetActive(true);
  });
  // The voyage shows its spray button away from the islands: passing this one must not lose it.
  onBoatDetected->OnExit().Add(this, [this] {
    if (miniGameIcon) miniGameIcon->SetActive(_iconWasShown);
  });
}

void MiniGame::LoadMiniGame() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!scenes) return;
  // Marked before the load starts, so that the flag is in place when the scene changes.
  if (Ref<BoatData> data = BoatData::instance) data->FromMiniGame = true;
  scenes->LoadSceneWithSceneTransition(ConstantsBoat::GetScenePathByName(_sceneToLoad), {}, {}, 0,
                                       true, true);
}

void PenguinBay::OnFirstFrame() {
  if (Ref<BoatData> data = BoatData::instance) data->HideBoat();
  for (const Ref<PenguinDrop>& place : FindComponents<PenguinDrop>()) {
    place->DropInDefaultPenguin();
  }
}

}  // namespace Boats
